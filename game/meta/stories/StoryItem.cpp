/*
 * Shows one story's progress and prize, read from the controller at the moment of Init, and ties
 * its button to the video for that story. Later progress does not reach the entry until Init runs
 * again.
 */
#include "game/meta/stories/StoryItem.h"

#include "game/meta/stories/PremiumStoryController.h"

namespace Tamberlo::Game {

ENGINE_COMPONENT(StoryItem);

void StoryItem::Describe(Engine::Fields& fields) {
    fields("button", _button)("progressor", _progressor)("rewardedIcon", _rewardedIcon);
    fields("completeIcon", _completeIcon)("incompleteIcon", _incompleteIcon);
}

void StoryItem::Init(int index) {
    const PremiumStoryController& stories = PremiumStoryController::Instance();
    const int progress = stories.GetStoryProgress(index);
    const int episodeCount = stories.GetStoryMaxProgress(index);
    _progressor->SetRange(0, static_cast<float>(episodeCount));
    _progressor->SetValueAtOnce(static_cast<float>(progress));
    // Exactly one of the two icons shows: at 3 of 4 it is the incomplete one, which carries the
    // prize's picture, and at 4 of 4 the complete one.
    _completeIcon->SetActive(progress >= episodeCount);
    _incompleteIcon->Object().SetActive(progress < episodeCount);
    _incompleteIcon->SetPicture(Engine::Picture::Find(stories.GetStoryPrizeSprite(index)));
    _button->SetAction(this, [index] { PremiumStoryController::PlayForVideo(index, "StoryItem"); });
}

void StoryItem::SetInteractable(bool interactable) {
    _button->SetInteractable(interactable);
    _rewardedIcon->SetActive(interactable);
}

} // namespace Tamberlo::Game
