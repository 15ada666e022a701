/*
 * Fixes the prize when the popup starts, spends the streak on it, and hands the item over if the
 * player watches a video to the end.
 */
#include "game/meta/prize/ReceivePrizePopup.h"

#include "engine/core/Log.h"
#include "game/core/MainMessageBus.h"
#include "game/level/popups/WinPopup.h"
#include "game/meta/catalogue/Market.h"
#include "game/meta/inventory/VisualItems.h"
#include "game/meta/prize/PrizeController.h"
#include "game/services/ads/AdController.h"

namespace Tamberlo::Game {

ENGINE_COMPONENT(ReceivePrizePopup);

void ReceivePrizePopup::Describe(Engine::Fields& fields) {
    fields("popup", _popup)("itemImage", _itemImage)("getPrizeButton", _getPrizeButton)("skipButton", _skipButton);
}

void ReceivePrizePopup::Start() {
    _prizeItemInd = PrizeController::Instance().GetPrizeInd();
    _itemImage->SetPicture(Engine::Picture::Find(Market::Instance().GetItemSpriteById(_prizeItemInd)));
    _getPrizeButton->SetAction(this, &ReceivePrizePopup::OnAdButtonClick);
    _skipButton->SetAction(this, &PrizeController::SkipPrize);
    // The streak starts over as soon as the prize is offered, whether or not the player takes it.
    PrizeController::Instance().ResetStreak();
    // Tied to the hiding itself, so the message goes out whichever way the popup is closed.
    _popup->HideStarted.Add(this, [] { Bus().OnPrizePopupClosed.Send(); });
}

void ReceivePrizePopup::OnAdButtonClick() {
    // The callback carries its own copies and not this object, since the popup may be gone when
    // the video ends. The item is granted before the popup is tested, so the player gets it in
    // either case.
    AdController::ShowRewardedVideo("GiftItemGet", [popup = _popup, item = _prizeItemInd](bool success) {
        if (!success) {
            return;
        }
        WinPopup::NoteRewardedWatched();
        Engine::Log::Info("[ReceivePrizePopup] OnRewardedAdComplete");
        VisualItems::GrantAndWear(item);
        if (popup) {
            popup->Hide();
        }
    });
}

} // namespace Tamberlo::Game
