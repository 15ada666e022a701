/*
 * Keeps the latest log lines in memory, opens a popup on a key press or a touch gesture, and saves
 * the lines to a file. The log listener and the component share one history behind a mutex.
 * Developer mode and the saved event are global, so they work without a component.
 */
#include "game/services/console/LogConsole.h"

#include "engine/core/Global.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Files.h"
#include "engine/storage/Folders.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Input.h"
#include "engine/ui/Popup.h"

#include <deque>
#include <mutex>

namespace Tamberlo::Game {

ENGINE_COMPONENT(LogConsole);

namespace {

constexpr char PopupName[] = "PopupLogConsole";
constexpr char FirebaseDebugKey[] = "FirebaseDebugEnabled";
constexpr std::size_t OpeningFingers = 3;

struct Shared {
    bool devMode = false;
    Engine::Event<> logSaved;
};

// Looks for the popup first because Update calls this on every frame while the fingers stay down.
void Open() {
    if (!Engine::Popup::Find(PopupName)) {
        Engine::Popup::Show(PopupName);
    }
}

} // namespace

// Held by shared pointer so that the listener can own it too and never depends on the component
// being alive.
struct LogConsole::History {
    std::mutex mutex;
    std::deque<Engine::LogLine> lines;
};

bool LogConsole::DevMode() {
    return Engine::Global<Shared>().devMode;
}

void LogConsole::SetDevMode(bool on) {
    Engine::Global<Shared>().devMode = on;
}

Engine::Event<>& LogConsole::LogSaved() {
    return Engine::Global<Shared>().logSaved;
}

bool LogConsole::FirebaseDebugEnabled() {
    return Engine::Prefs::GetInt(FirebaseDebugKey) == 1;
}

void LogConsole::SetFirebaseDebugEnabled(bool enabled) {
    Engine::Prefs::SetInt(FirebaseDebugKey, enabled ? 1 : 0);
    Engine::Log::Write(Engine::LogType::Log, enabled ? "<color=green>FIREBASE Debug mode enabled</color>"
                                                     : "<color=red>FIREBASE Debug mode disabled</color>");
}

// Copies the stored choice into the two Firebase keys. SetFirebaseDebugEnabled doesn't write them,
// so a changed choice reaches them only when this is called.
void LogConsole::SetFirebaseDebug() {
    for (const char* key : {"/google/firebase/debug_mode", "/google/measurement/debug_mode"}) {
        Engine::Prefs::SetString(key, FirebaseDebugEnabled() ? "True" : "False");
    }
}

// Returns a copy made under the lock, so the caller can take its time without holding up logging.
// Awake must have created the history.
std::vector<Engine::LogLine> LogConsole::Lines() const {
    const std::lock_guard lock(_history->mutex);
    return {_history->lines.begin(), _history->lines.end()};
}

bool LogConsole::Save() const {
    std::string text;
    for (const Engine::LogLine& line : Lines()) {
        text += line.text + '\n';
        text += line.stackTrace.empty() ? "" : line.stackTrace + '\n';
    }
    if (!Engine::Files::Replace(Engine::Folders::Persistent() / "console.txt", text)) {
        return false;
    }
    // Raised only after the file has been written; a failed write returns false and raises
    // nothing.
    LogSaved().RaiseGuarded();
    return true;
}

void LogConsole::Awake() {
    Object().KeepAcrossLoads();
    _history = std::make_shared<History>();
    _listener = Engine::Log::AddListener([history = _history](const Engine::LogLine& line) {
        const std::lock_guard lock(history->mutex);
        history->lines.push_back(line);
        // One line comes in and at most one goes out, so the history never stays above Capacity
        // and the oldest line is dropped first.
        if (history->lines.size() > Capacity) {
            history->lines.pop_front();
        }
    });
    Engine::Input::KeyPressed().Add(this, [](int key) {
        if (key == '`') {
            Open();
        }
    });
}

void LogConsole::Update() {
    // Needs exactly three touches, so four don't open it. The key in Awake works outside developer
    // mode too.
    if (DevMode() && Engine::Input::Touches().size() == OpeningFingers) {
        Open();
    }
}

void LogConsole::OnDestroy() {
    Engine::Log::RemoveListener(_listener);
}

} // namespace Tamberlo::Game
