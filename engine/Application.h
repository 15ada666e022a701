#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Device.h"
#include "engine/storage/FolderLock.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace Engine {

struct ApplicationOptions {
    AppInfo info;
    std::filesystem::path dataFolder;
    std::filesystem::path packedFolder; ///< Empty for that of the installation.
    std::shared_ptr<Clock> clock;       ///< Null for the device's.
    std::optional<std::uint64_t> seed;
    bool offline = false;
    /// Lays the program's own settings over the packed ones, and may throw to refuse them. It runs before anything in
    /// the data folder changes.
    std::function<void()> settings;
};

/// The engine from start to quit; a process has one at a time. Starting claims the data folder, reads the settings and
/// opens the prefs, or throws an error fit to show. The log turns over with the first frame, so that a start that the
/// program refuses after this, such as for want of a window, leaves the last run's log as it was. The destructor quits
/// in good order.
class Application {
public:
    explicit Application(ApplicationOptions options);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    /// Waits until the next frame is due, and runs it. See Loop for its steps.
    void Step();

    /// Makes SIGINT and SIGTERM request a quit.
    static void QuitOnSignals();

private:
    /// Ends whatever has been started, also when the constructor throws.
    struct Cleanup {
        ~Cleanup();
    };

    void RunFrame();

    FolderLock _folderLock;
    std::shared_ptr<Clock> _clock;
    Cleanup _cleanup;
    Seconds _fixedTime{};
    bool _logOpen = false;
};

} // namespace Engine
