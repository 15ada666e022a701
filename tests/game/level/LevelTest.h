#pragma once

#include "game/level/flow/ChooseType.h"
#include "server/site/Site.h"
#include "tests/game/GameTest.h"

#include <atomic>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Tamberlo::Game {

/// The game with a content server of its own, and no other. Level N plays the bundle 2000 + N,
/// and every bundle holds the same small story of two stages.
class LevelTest : public Testing::GameTest {
protected:
    static constexpr int LevelsServed = 14;

    LevelTest();
    ~LevelTest() override;

    /// Launches into the lobby for a player who has come as far as `level`, and lets the downloads finish.
    void StartAt(int level);

    /// The same, and opens that level from there.
    void Play(int level);

    void Choose(ChooseType type);

    /// Makes the correct choices up to the win popup.
    void Win();

    [[nodiscard]] bool WaitForLevel(int level);
    void WaitForDownloads();

    std::filesystem::path SavedTable() const { return DataFolder() / "levels1000.json"; }
    static std::string TableOf(int levelCount);

    /// Replace the table on the device, and the one on the server. At first both have `LevelsServed` levels.
    void SaveTable(std::string_view table);
    void ServeTable(std::string table);

    /// The levels whose bundles the server was asked for, in order.
    std::vector<int> Requested();

    /// The game events since the last call.
    std::vector<std::string> TakeEvents() { return std::exchange(_events, {}); }

    std::atomic<int> _refusedLevel = 0;

private:
    LocalServer::WebResponse Serve(const std::string& path);

    std::mutex _mutex;
    std::string _table = TableOf(LevelsServed);
    std::vector<int> _requested;
    std::vector<std::string> _events;
    Testing::TempFolder _siteFolder;
    LocalServer::Site _site{_siteFolder.Path()};
};

} // namespace Tamberlo::Game
