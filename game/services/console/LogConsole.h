#pragma once

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace Tamberlo::Game {

/// The in-game log viewer. It keeps the latest lines of the log, and shows them in "PopupLogConsole" at the back-quote
/// key or, in development mode, at a touch with three fingers.
class LogConsole : public Engine::Component {
public:
    static constexpr std::size_t Capacity = 1000;

    static bool DevMode();
    static void SetDevMode(bool on);

    /// Raised after the lines have been written to the device.
    static Engine::Event<>& LogSaved();

    /// The switch takes effect at the next start, when `SetFirebaseDebug` copies it to where Firebase looks.
    static bool FirebaseDebugEnabled();
    static void SetFirebaseDebugEnabled(bool enabled);
    static void SetFirebaseDebug();

    /// Oldest first.
    std::vector<Engine::LogLine> Lines() const;
    /// Writes the lines to "console.txt" in the data folder. False when that failed.
    bool Save() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct History;

    std::shared_ptr<History> _history; ///< Shared with the log's listener, which any thread may be in.
    int _listener = 0;
};

} // namespace Tamberlo::Game
