/*
 * Offers a rewarded video or a plain exit at the end of a chapter. Both ways meet in Finish, which
 * sends the closing message and hides the popup, while a video without a reward leaves it open.
 */
#include "game/level/popups/StoryCompletePopup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Popup.h"
#include "engine/ui/Text.h"
#include "game/core/Currency.h"
#include "game/core/MainMessageBus.h"
#include "game/core/localization/LocalizationController.h"
#include "game/services/ads/AdController.h"

namespace Tamberlo::Game {

ENGINE_COMPONENT(StoryCompletePopup);

namespace {

constexpr int VideoReward = 400;

} // namespace

void StoryCompletePopup::Describe(Engine::Fields& fields) {
    fields.Required("title", _title);
    fields.Required("adButton", _adButton).Required("exitButton", _exitButton);
}

void StoryCompletePopup::SetStageIndText(int stage) {
    // The index counts from 0, so stage 0 is shown as 1.
    _title->SetText(LocalizationController::GetString("POPUP_STORY_COMPLETE_TITLE", fmt::to_string(stage + 1)));
}

void StoryCompletePopup::Start() {
    _adButton->SetAction(this, &StoryCompletePopup::OnAdClick);
    _exitButton->SetAction(this, [this] {
        Currency::Instance().UpdateUi();
        Finish();
    });
}

void StoryCompletePopup::OnAdClick() {
    // The popup may be gone when the video ends, so the callback holds a Ref and pays the coins
    // before it tests that Ref.
    AdController::ShowRewardedVideo("ChapterComplete", [self = Engine::Ref(this)](bool rewarded) {
        if (!rewarded) {
            return;
        }
        Engine::Log::Info("[StoryCompletePopup] OnRewardedAdComplete");
        AdController::DisableTriggerOnAppUnpaused();
        Currency::Instance().Add(VideoReward, "LevelWinAdvert");
        if (self) {
            self->_adButton->Object().SetActive(false);
            self->Finish();
        }
    });
}

void StoryCompletePopup::Finish() {
    // Keeps the message from going out again when the popup is already hiding.
    if (!GetPopup().IsHiding()) {
        Bus().OnStoryEndClosed.Send();
        GetPopup().Hide();
    }
}

} // namespace Tamberlo::Game
