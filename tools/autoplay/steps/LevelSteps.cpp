// The steps that play levels.

#include "engine/scene/Scenes.h"
#include "engine/ui/Popup.h"
#include "game/level/flow/LevelScene.h"
#include "game/level/ui/LevelChooseButtonUi.h"
#include "game/services/ads/AdController.h"
#include "tools/autoplay/Gestures.h"
#include "tools/autoplay/Step.h"

#include <span>

namespace Autoplay {

using namespace Engine;
using namespace Tamberlo::Game;

namespace {

using Paths = std::span<const std::string_view>;

/// The buttons that get a player past what may come up at any time.
constexpr std::string_view Prompts[] = {
    "SheetAd/Close",           "SheetConsent/Accept", "SheetReview/Close", "SheetNotifications/Dismiss",
    "PopupStoreReview/Cancel", "PopupPolicy/Accept",  "PopupNoSpace/Retry"};

/// The buttons that lead from a won level or the lobby into the next level, declining every offer.
constexpr std::string_view WayOn[] = {
    "PopupReceivePrize/Skip",
    "PopupReceiveSecretCollectionItem/Ok",
    "PopupSecretCollection/Close",
    "PopupOffer/Close",
    "PopupStoryOffer/Reject",
    "PopupStoryComplete/Exit",
    "PopupWin/Continue",
    "PopupWin/ContinueNew",
    "PopupWinStory/Play",
    "PopupWinStory/TakeCoins",
    "LobbyView/Play",
};

// Earlier paths win, so the order of a list is its priority. A button that exists but has
// something in its way is passed over at once in favour of the next path, and null means that none
// can be tapped just now.
GameObject* FindInReach(Paths paths) {
    for (const std::string_view path : paths) {
        if (GameObject* button = Scenes::FindObject(path); button && !Obstacle(*button)) {
            return button;
        }
    }
    return nullptr;
}

// Looks through the choices present for one of this type that nothing covers. Null covers both no
// such choice and one that cannot be tapped yet, so callers can poll it.
GameObject* FindChoice(ChooseType type) {
    for (LevelChooseButtonUi* button : Scenes::FindComponents<LevelChooseButtonUi>()) {
        if (button->GetChooseType() == type && !Obstacle(button->Object())) {
            return &button->Object();
        }
    }
    return nullptr;
}

/// Taps the prompts, and whatever `findButton` gives, until the goal is reached.
void TapUntil(Player& player, const std::function<bool()>& goal, std::string_view what,
              const std::function<GameObject*()>& findButton = {}) {
    // Limits taps rather than time: a popup that came back after each tap would otherwise keep the
    // loop going for ever.
    constexpr int MostTaps = 50;
    for (int taps = 0; taps < MostTaps; ++taps) {
        GameObject* button = nullptr;
        // Besides answering, this leaves its find in `button` for the tap below. Prompts are
        // looked for first, so whatever covers the game is cleared before `findButton` is asked.
        const auto canGoOn = [&] {
            button = FindInReach(Prompts);
            button = button || !findButton ? button : findButton();
            return button || goal();
        };
        player.RunUntil(canGoOn, what);
        // The goal is asked again because a button may have ended the wait while the goal holds
        // too. The goal then wins and nothing more is tapped. Past this point the wait can only
        // have ended through a button, so `button` is not null.
        if (goal()) {
            return;
        }
        Tap(player, *button);
    }
    throw std::runtime_error(fmt::format("no {} after {} taps", what, MostTaps));
}

void Choose(Player& player, ChooseType type) {
    TapUntil(player, [type] { return FindChoice(type) != nullptr; }, "such choice");
    // No frame runs between the goal holding and this second look, so the choice is still there.
    Tap(player, *FindChoice(type));
}

// Taps correct choices, stage after stage, until either win popup is shown. Merely finding the
// popup is not enough.
void Win(Player& player, const Arguments&) {
    const auto isWon = [] {
        const Popup* popup = Popup::Find("PopupWin") ? Popup::Find("PopupWin") : Popup::Find("PopupWinStory");
        return popup && popup->IsShown();
    };
    TapUntil(player, isWon, "win popup", [] { return FindChoice(ChooseType::CORRECT); });
}

void Next(Player& player, const Arguments&) {
    const Ref<Scene> before = FindLevelScene();
    // The level that the step began in must be gone before another counts. If there was none at
    // the start, `before` is empty at once and the first level found will do, provided that the
    // shutter has gone too.
    const auto isInNextLevel = [&] { return !before && FindLevelScene() && !Popup::Find("PopupShutter"); };
    TapUntil(player, isInNextLevel, "next level", [] { return FindInReach(WayOn); });
}

void Again(Player& player, const Arguments&) {
    const Ref<Scene> before = FindLevelScene();
    const auto findButton = [] {
        constexpr std::string_view WayBack[] = {"PopupReceivePrize/Skip", "PopupReceiveSecretCollectionItem/Ok",
                                                "PopupSecretCollection/Close", "PopupWin/Restart"};
        // Takes prizes as WayOn does, but then restarts, since Continue would lead to another
        // level.
        return FindInReach(WayBack);
    };
    TapUntil(player, [&] { return !before && FindLevelScene(); }, "replay", findButton);
}

// Ends as soon as the popup exists, shown or not. As TapUntil asks the goal before it taps,
// "onward PopupOffer" leaves that offer open although WayOn has its Close button.
void Onward(Player& player, const Arguments& arguments) {
    TapUntil(
        player, [&] { return Popup::Find(arguments[0]) != nullptr; }, "such popup", [] { return FindInReach(WayOn); });
}

// Ends at once if a correct choice is already in reach, as it does not ask for a new level.
void OnwardToChoice(Player& player, const Arguments&) {
    const auto canChoose = [] { return FindChoice(ChooseType::CORRECT) != nullptr; };
    TapUntil(player, canChoose, "choice", [] { return FindInReach(WayOn); });
}

// A path that is itself a prompt, such as "SheetAd/Close", is tapped once: the goal holds before
// TapUntil would tap it, and the tap here follows.
void Reach(Player& player, const Arguments& arguments) {
    const std::string_view path[] = {arguments[0]};
    TapUntil(player, [&] { return FindInReach(path) != nullptr; }, path[0]);
    Tap(player, *FindInReach(path));
}

void WatchVideo(Player& player, const Arguments& arguments) {
    // Waits for a video before reaching for the button, so that the tap on it finds one ready. The
    // same arguments then serve Reach, whose path is the first.
    TapUntil(player, AdController::RewardedVideoIsReady, "video");
    Reach(player, arguments);
    Tap(player, WaitUntilInReach(player, "SheetAd/Close"));
}

const StepTable Steps = {
    {"reach PATH", Reach},
    {"video PATH", WatchVideo},
    {"choose correct", [](Player& player, const Arguments&) { Choose(player, ChooseType::CORRECT); }},
    {"choose wrong", [](Player& player, const Arguments&) { Choose(player, ChooseType::WRONG); }},
    {"choose ad", [](Player& player, const Arguments&) { Choose(player, ChooseType::AD); }},
    {"win", Win},
    {"next", Next},
    {"again", Again},
    {"onward POPUP", Onward},
    {"onward to a choice", OnwardToChoice},
};

} // namespace

} // namespace Autoplay
