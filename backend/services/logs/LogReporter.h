#pragma once

#include "engine/core/Owner.h"
#include "engine/core/Ref.h"

namespace Corvane::Quorin {

class QuorinContext;

/// A context's way to upload the application's log. The first one starts the process's LogCapture, and disposing any
/// ends it. For the main thread.
class LogReporter final : public Engine::Owner {
public:
    LogReporter();

    void SetQuorinContext(QuorinContext& context);

    /// Uploads what has been logged since the last call, and gives whether all of it arrived.
    Engine::Task<bool> SendAsync();

    void Dispose();

private:
    Engine::Ref<QuorinContext> _quorinContext;
};

} // namespace Corvane::Quorin
