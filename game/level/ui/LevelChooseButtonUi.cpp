/*
 * Runs one answer button of a decision point. `SetChooseType` gives it its role and look, and a
 * press becomes a tap event for the level, directly for a correct or wrong answer and by way of a
 * rewarded video for an ad answer. The calls for a click and for the end of a choice then colour
 * the background and reveal the result.
 */
#include "game/level/ui/LevelChooseButtonUi.h"

#include "engine/ui/Button.h"
#include "engine/ui/GameEvents.h"
#include "engine/ui/Image.h"
#include "game/core/MainMessageBus.h"
#include "game/level/flow/LevelController.h"
#include "game/level/flow/LevelEvents.h"
#include "game/level/popups/WinPopup.h"
#include "game/services/ads/AdController.h"

namespace Tamberlo::Game {

ENGINE_COMPONENT(LevelChooseButtonUi);

namespace {

constexpr Engine::Color Green{0, 1, 0, 1};
constexpr Engine::Color Red{1, 0, 0, 1};

} // namespace

void LevelChooseButtonUi::Describe(Engine::Fields& fields) {
    fields.Required("image", _image).Required("background", _background).Required("button", _button);
    fields.Required("resultImage", _resultImage)("adIcon", _adIcon);
    fields("clickedColor", _clickedColor)("defaultColor", _defaultColor);
    fields("goodResult", _goodResult)("badResult", _badResult);
}

void LevelChooseButtonUi::SetChooseType(ChooseType type, Engine::Picture picture) {
    _chooseType = type;
    _image->SetPicture(std::move(picture));
    _background->SetColor(_defaultColor);
    _button->SetAction(this, &LevelChooseButtonUi::OnPressed);

    const bool isWrong = type == ChooseType::WRONG;
    // The result is prepared here but stays hidden until `OnChooseEventEnd`, so it does not give
    // the answer away. An AD choice gets the good picture in green, like a correct one.
    _resultImage->SetEnabled(false);
    _resultImage->SetPicture(isWrong ? _badResult : _goodResult);
    _resultImage->SetColor(isWrong ? Red : Green);
    // The icon is optional, and shows only while a press would still lead to a video.
    if (_adIcon) {
        _adIcon->SetActive(type == ChooseType::AD && !LevelController::HasVariantUsed());
    }
}

void LevelChooseButtonUi::OnChooseClicked(ChooseType type) {
    // The type is compared here, so a call meant for another kind of button has no effect.
    if (type == _chooseType) {
        _background->SetColor(_clickedColor);
    }
}

void LevelChooseButtonUi::OnChooseEventEnd(ChooseType type) {
    if (type == _chooseType) {
        _resultImage->SetEnabled(true);
    }
}

void LevelChooseButtonUi::OnPressed() {
    if (_chooseType != ChooseType::AD) {
        Engine::GameEvents::Send(_chooseType == ChooseType::CORRECT ? LevelEvents::CorrectTap : LevelEvents::WrongTap);
    } else if (LevelController::HasVariantUsed()) {
        // Once the ad variant has been used, the choice is taken at once with no further video.
        OnAdVariantUse();
    } else {
        AdController::ShowRewardedVideo("SubLevelAction", Guard(&LevelChooseButtonUi::OnAdCompeted));
    }
}

void LevelChooseButtonUi::OnAdCompeted(bool success) {
    if (!success) {
        return;
    }
    // Noted before the check below, so a video watched to its end counts even if the choice can no
    // longer be taken.
    WinPopup::NoteRewardedWatched();
    // Another choice may have been taken before the video came up; a stage counts once.
    if (_button->IsInteractable()) {
        OnAdVariantUse();
    }
}

void LevelChooseButtonUi::OnAdVariantUse() {
    Bus().OnAdVariantUsed.Send();
    Engine::GameEvents::Send(LevelEvents::AdTap);
}

} // namespace Tamberlo::Game
