#pragma once

#include "engine/scene/Component.h"
#include "game/core/LevelEndState.h"

#include <optional>
#include <vector>

namespace Engine {
class Scene;
}

namespace Tamberlo::Game {

/// Runs what comes between the end of a level and the next level, its repeat or the lobby: offers, the close of a
/// chapter, the visit to the market, and the end of the content.
class LevelEnder : public Engine::Component {
public:
    /// Whether an offer that starts at `firstLevel` follows `playedLevel`. It comes back every `repeat` levels; never
    /// with 0, and after each level with -1.
    static bool IsOfferDue(int playedLevel, int firstLevel, int repeat);

    void Describe(Engine::Fields& fields) override;
    void Start() override;

private:
    /// What has happened since the player asked to leave the level.
    struct Ending {
        bool isOfferShown = false;
        bool isPremiumOfferShown = false;
        bool isStoryCompleteShown = false;
        bool isOfferPurchased = false;
    };

    void BeginEnding(LevelEndState state);
    void OnRepeatLevelClick(bool fromEndOfLevel);
    void OnPopupClosed(std::string_view message);
    void OnSceneUnloaded(Engine::Scene& scene);

    /// Goes on up to the next popup, whose closing calls this again.
    void RunNextStep();
    void RunNextLevelStep();
    void ExitToLobby();

    bool TryShowPopup();
    std::optional<int> FindChapterToClose() const;
    std::optional<int> FindEndedChapter() const;
    bool CanAutoExit() const;

    std::vector<int> _storyCompleteLevels; ///< The last level of each chapter.
    LevelEndState _levelEndState = LevelEndState::NEXT;
    Ending _ending;
};

} // namespace Tamberlo::Game
