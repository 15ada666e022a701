#pragma once

#include "engine/core/Fields.h"
#include "game/core/MonoSingleton.h"
#include "game/core/UserData.h"

#include <optional>
#include <string>
#include <vector>

namespace Tamberlo::Game {

/// What the stories consist of.
struct PremiumData {
    /// The item that each story grants.
    std::vector<int> Rewards;
    /// The bundle ids of all episodes, story after story.
    std::vector<int> Levels;
    /// The number of episodes of each story.
    std::vector<int> LevelsCounts;

    void Describe(Engine::Fields& fields) {
        fields("rewards", Rewards)("levels", Levels)("levelsCounts", LevelsCounts);
    }
};

/// The premium stories: short chains of levels beside the main line, each ending in an item. It keeps their progress,
/// and the story mode, which lasts from the start of an episode until the player is back in the lobby.
class PremiumStoryController : public MonoSingleton<PremiumStoryController> {
public:
    static constexpr int STORY_COUNT = 5;

    /// Shows the video that pays for an episode, then starts it.
    static void PlayForVideo(int storyIndex, const std::string& location);

    void Describe(Engine::Fields& fields) override { fields("data", _data); }

    bool IsInitialized() const { return _isInitialized; }
    bool IsPremiumStoryAllowed() const;
    bool IsItemPremium(int id) const;
    bool IsItemReceived(int id) const;
    /// The episodes won, and the episodes in all; each is -1 for an unknown story.
    int GetStoryProgress(int index) const;
    int GetStoryMaxProgress(int index) const;
    std::string GetStoryPrizeSprite(int storyIndex) const;
    /// Goes round the stories, from the first.
    int GetNextStoryForOffer();

    bool IsInStoryMode() const { return _play.has_value(); }
    /// -1 outside story mode.
    int CurrentStory() const { return _play ? _play->story : -1; }
    /// The running episode was restarted from its win popup, so winning it counts for nothing.
    bool IsLevelReplay() const { return _play && _play->isLevelReplay; }
    bool IsStoryJustFinished() const { return _play && _play->isJustFinished; }
    /// How far the replay of a finished story has come; none while no story is replayed.
    std::optional<int> StoryReplayProgress() const { return _play ? _play->replayProgress : std::nullopt; }
    /// Whether starting the story at that progress replays it.
    bool IsStoryReplay(int index, int progress) const;

    /// Where the story begins among all episodes.
    int GetStoryFirstLevel(int index) const;
    /// The level of the story's episode at that position; none when there is no such level to select.
    std::optional<int> GetLevelToStart(int index, int position) const;

protected:
    void InitSingleton() override;

private:
    /// One stay in story mode.
    struct Play {
        /// The main line's current level, which comes back afterwards.
        int mainLevel = 1;
        int story = 0;
        std::optional<int> replayProgress;
        bool isLevelReplay = false;
        bool isJustFinished = false;
    };

    void Init();
    void OnUserDataUpdated(const UserData& data);
    void OnPlayStoryPressed(int index, const std::string& location);
    void OnLevelCompleted();
    void FinishStory();
    void OnRestartLevelPressed(bool fromWinPopup);
    void OnLevelExitPressed();
    void OnSceneLoaded(const std::string& name);
    void EndStoryMode();

    PremiumData _data;
    std::vector<int> _progress;
    std::vector<int> _completionFlags;
    std::optional<Play> _play;
    int _currentOfferStory = -1;
    bool _isInitialized = false;
};

} // namespace Tamberlo::Game
