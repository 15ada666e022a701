#pragma once

#include "engine/core/Future.h"
#include "engine/core/Owner.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace Corvane::Quorin {

/// Copies every line of the engine's log into a temporary file, from its first use until it is disposed or fails. The
/// process has one. For the main thread; the file is written on the pool.
class LogCapture final : public Engine::Owner {
public:
    static LogCapture& Instance();

    LogCapture();
    ~LogCapture() override;

    /// Goes on in a new file, and gives the finished one; nothing once the capture has ended.
    Engine::Future<std::optional<std::filesystem::path>> SwitchFile();

    /// Ends the capture for good, and deletes the current file.
    void Dispose();

private:
    class Writer;
    std::shared_ptr<Writer> _writer;
};

} // namespace Corvane::Quorin
