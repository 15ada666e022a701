/*
 * Switches a box between closed, received and skipped, and fills the bubble that shows its prize.
 * `Init` must come first, as the other steps show the prize it stores.
 */
#include "game/meta/heist/PrizeBt.h"

#include "game/meta/catalogue/Market.h"

namespace Tamberlo::Game {

ENGINE_COMPONENT(PrizeBt);

void HeistPrizeBubble::Describe(Engine::Fields& fields) {
    fields("bubble", bubble)("currency", currency)("currencyCountText", currencyCountText)("item", item);
}

void HeistPrizeBubble::Show(HeistPrize prize) const {
    const bool isMoney = prize.type == HeistPrizeType::Money;
    if (isMoney) {
        currencyCountText->SetText(std::to_string(prize.value));
    } else {
        item->SetPicture(Engine::Picture::Find(Market::Instance().GetItemSpriteById(prize.value)));
    }
    // Both are set each time, because the same bubble may have shown the other kind in an earlier
    // heist.
    currency->SetActive(isMoney);
    item->Object().SetActive(!isMoney);
    // Last, so that the content is in place when the bubble appears and its animation plays.
    bubble->SetActive(true);
}

void PrizeBt::Describe(Engine::Fields& fields) {
    fields("button", _button)("adIcon", _adIcon)("full", _full)("ps", _ps);
    fields("activatedBubble", _activatedBubble)("skippedBubble", _skippedBubble);
}

void PrizeBt::Init(HeistPrize prize) {
    _prize = prize;
    _received = false;
    _activatedBubble.bubble->SetActive(false);
    _skippedBubble.bubble->SetActive(false);
    SetClosed(true);
}

void PrizeBt::ShowPrize() {
    // Keeps a later `ShowSkipped` from putting a second bubble on this box.
    _received = true;
    SetClosed(false);
    _ps->Play();
    _skippedBubble.bubble->SetActive(false);
    _activatedBubble.Show(_prize);
}

void PrizeBt::ShowSkipped() {
    if (!_received) {
        SetClosed(false);
        _skippedBubble.Show(_prize);
    }
}

void PrizeBt::SetClosed(bool closed) {
    // An open box takes no taps, so it cannot be picked twice.
    _button->SetInteractable(closed);
    _full->SetActive(closed);
    _adIcon->SetActive(false);
}

} // namespace Tamberlo::Game
