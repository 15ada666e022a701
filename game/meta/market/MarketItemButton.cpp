/*
 * Turns one catalogue item into the look of a market tile. Init stores the item and calls
 * UpdateUI, which combines the item's distribution method with what the player owns to settle
 * visibility, picture, worn mark, price area and place in the row. Between those full updates a
 * change of currency just recolours the price. A click sends the item over the message bus; buying
 * and wearing are left to whoever receives it.
 */
#include "game/meta/market/MarketItemButton.h"

#include "game/core/Currency.h"
#include "game/core/GameFlags.h"
#include "game/core/MainMessageBus.h"
#include "game/core/localization/LocalizationController.h"
#include "game/meta/catalogue/Market.h"
#include "game/meta/daily/DailyController.h"
#include "game/meta/inventory/VisualItems.h"
#include "game/meta/stories/PremiumStoryController.h"

namespace Tamberlo::Game {

ENGINE_COMPONENT(MarketItemButton);

namespace {

using enum DistributionMethod;

constexpr char ADS_PRICE_LOCALE[] = "HOUSING_ITEM_PRICE_FREE";
constexpr char SECRET_PRICE_LOCALE[] = "SPECIAL_BTN_OPEN";

// Premium story items are looked up with the story controller, the rest in the inventory, so both
// sources must be asked through this function.
bool IsOwned(const MarketItem& item) {
    return item.distributionMethod == PremiumStory ? PremiumStoryController::Instance().IsItemReceived(item.id)
                                                   : VisualItems::Instance().IsItemBought(item.id);
}

bool IsListed(const MarketItem& item) {
    switch (item.distributionMethod) {
    case SecretCollection: return Flags().AbSpecial;
    case Daily: {
        // The daily bonus ends with its list, but what it gave can still be worn.
        const DailyController& daily = DailyController::Instance();
        return IsOwned(item) || (daily.IsDailyAllowed() && daily.IsItemDaily(item.id));
    }
    case PremiumStory: {
        const PremiumStoryController& stories = PremiumStoryController::Instance();
        return stories.IsPremiumStoryAllowed() && stories.IsItemPremium(item.id);
    }
    default: return true;
    }
}

// Kinds whose picture is kept secret until the player owns the item.
bool IsSurprise(DistributionMethod method) {
    return method == SecretCollection || method == Daily || method == PremiumStory;
}

} // namespace

void MarketItemButton::Describe(Engine::Fields& fields) {
    fields("button", _button)("image", _image)("progressor", _progressor)("equipedIcon", _equipedIcon);
    fields("priceObject", _priceObject)("price", _price)("coinIcon", _coinIcon)("adIcon", _adIcon);
    fields("dailyPriceObject", _dailyPriceObject)("premiumPriceObject", _premiumPriceObject);
    fields("enoughMoneyColor", _enoughMoneyColor)("notEnoughMoneyColor", _notEnoughMoneyColor);
}

void MarketItemButton::OnEnable() {
    // OnDisable removes this listener, so a tile that is switched off and on again does not
    // collect a second one.
    Bus().OnCurrencyCountChanged.Receive.Add(this, [this](int) { UpdatePriceColor(); });
}

void MarketItemButton::Start() {
    // The item is read at the moment of the click, so a tile that was given another item sends the
    // new one. Init must have run by then.
    _button->Clicked.Add(this, [this] { Bus().OnMarketItemClick.Send(*_itemData); });
}

void MarketItemButton::OnDisable() {
    Bus().OnCurrencyCountChanged.Receive.Remove(this);
}

void MarketItemButton::Init(const MarketItem& itemData) {
    // The address is kept, not a copy, so the record has to outlive its use by this tile.
    _itemData = &itemData;
    Object().SetName(ItemName(itemData.groupID, itemData.id));
    UpdateUI();
}

void MarketItemButton::UpdateUI() {
    const MarketItem& item = *_itemData;
    SetActive(IsListed(item));

    const bool owned = IsOwned(item);
    const bool worn = owned && VisualItems::Instance().IsItemEquiped(item.id);
    // An unowned daily item, for example, shows the secret picture, and the same item shows its
    // own picture once it is owned.
    const bool hidden = !owned && IsSurprise(item.distributionMethod);
    _image->SetPicture(
        Engine::Picture::Find(hidden ? Market::SecretItemSprite : Market::Instance().GetItemSpriteById(item.id)));
    _progressor->SetValueAtOnce(worn ? 1 : 0);
    _equipedIcon->SetActive(worn);
    UpdatePrice(owned);

    const bool comesFirst = !owned && item.distributionMethod == SecretCollection;
    // In a row of 12 tiles the last index is 11. Tiles updated one after another each move to the
    // end, which leaves them in the order of the calls, while an unowned secret item jumps to the
    // front.
    Object().SetSiblingIndex(comesFirst ? 0 : static_cast<int>(Object().Parent()->Children().size()) - 1);
}

void MarketItemButton::UpdatePrice(bool owned) {
    // An owned item asks for nothing, like one of the start.
    const DistributionMethod method = owned ? StartItem : _itemData->distributionMethod;
    // For an owned item the method is StartItem, which matches none of these five tests, so the
    // whole price area goes dark.
    _priceObject->SetActive(method == Coins || method == Ads || method == SecretCollection);
    _coinIcon->SetActive(method == Coins);
    _adIcon->SetActive(method == Ads);
    _dailyPriceObject->SetActive(method == Daily);
    _premiumPriceObject->SetActive(method == PremiumStory);

    if (method == Coins) {
        _price->SetText(std::to_string(_itemData->moddedPrice));
    } else {
        _price->SetText(LocalizationController::GetString(method == Ads ? ADS_PRICE_LOCALE : SECRET_PRICE_LOCALE));
    }
    UpdatePriceColor();
}

void MarketItemButton::UpdatePriceColor() {
    // A currency message can arrive before Init has supplied an item.
    if (_itemData) {
        _price->SetColor(Currency::Instance().IsEnough(_itemData->moddedPrice) ? _enoughMoneyColor
                                                                               : _notEnoughMoneyColor);
    }
}

} // namespace Tamberlo::Game
