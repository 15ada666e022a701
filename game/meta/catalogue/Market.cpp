/*
 * Keeps the item catalogue and turns a tap on an item into a purchase, a video, a popup or a
 * change of what is worn. Start reads the records; the lists handed out hold pointers into them,
 * so a price set by ApplyCollectionBuff shows in every list. Taps arrive over the message bus.
 * What the player owns and wears is asked of VisualItems, and changes to it are announced as
 * messages rather than made here.
 */
#include "game/meta/catalogue/Market.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Content.h"
#include "engine/ui/Popup.h"
#include "game/core/Currency.h"
#include "game/core/GameState.h"
#include "game/core/MainMessageBus.h"
#include "game/core/PlayerPrefsHelper.h"
#include "game/meta/catalogue/MarketItemsLoader.h"
#include "game/meta/collection/SecretCollectionController.h"
#include "game/meta/inventory/VisualItems.h"
#include "game/services/ads/AdController.h"
#include "game/services/analytics/AnalyticCore.h"

#include <algorithm>

namespace Tamberlo::Game {

ENGINE_COMPONENT(Market);

MarketType Market::GetMarketType() {
    return Engine::Global<MarketType>();
}

void Market::SetMarketType(MarketType type) {
    Engine::Global<MarketType>() = type;
}

bool Market::IsItemGroupSking(std::string_view groupID) {
    // Needs the exact group name, unlike GetItemsByGroup, which also accepts a part of one.
    return std::ranges::count(ItemGroups::Skins, groupID) > 0;
}

void Market::OnEnable() {
    Bus().OnMarketItemClick.Receive.Add(this, &Market::OnMarketItemClick);
}

void Market::Start() {
    // The object has to outlive scene changes, because the lists it gives out point into its
    // records.
    Object().KeepAcrossLoads();
    if (auto items = MarketItemsLoader::Load()) {
        OnItemsLoaded(std::move(*items));
    }
}

void Market::OnDisable() {
    Bus().OnMarketItemClick.Receive.Remove(this);
}

void Market::OnItemsLoaded(std::vector<MarketItem> items) {
    // The records must be in their final place before their addresses are taken below. From then
    // on _records may not grow, shrink or be reordered, or the pointers in _items would go stale.
    _records = std::move(items);
    for (MarketItem& item : _records) {
        _items.push_back(&item);
        // Group skinHead with id 12 gives art/items/skinHead_12.svg. An item without such a file
        // gets no entry, which GetItemSpriteById answers with empty text.
        if (std::string path = "art/items/" + ItemName(item.groupID, item.id) + ".svg"; Engine::Content::Exists(path)) {
            _itemVisualSprites.emplace(item.id, std::move(path));
        }
    }
    _hasLoaded = true;
}

const MarketItem* Market::GetItemById(int itemId) const {
    const auto found = std::ranges::find(_records, itemId, &MarketItem::id);
    return found == _records.end() ? nullptr : &*found;
}

std::string Market::GetGroupIdById(int id) const {
    if (const MarketItem* item = GetItemById(id)) {
        return item->groupID;
    }
    Engine::Log::Error("No item found with id = {}", id);
    return {};
}

ItemList Market::Select(const std::function<bool(const MarketItem&)>& wanted) const {
    // Copies the pointers, not the items, and then drops the unwanted ones. The rest keep their
    // order.
    ItemList items = _items;
    std::erase_if(items, [&](const MarketItem* item) { return !wanted(*item); });
    return items;
}

ItemList Market::GetItemsByGroup(std::string_view groupId) const {
    return Select([&](const MarketItem& item) { return Engine::Contains(item.groupID, groupId); });
}

std::vector<int> Market::GetDefaultItemsArray() const {
    std::vector<int> ids;
    for (const MarketItem& item : _records) {
        if (item.distributionMethod == DistributionMethod::StartItem) {
            ids.push_back(item.id);
        }
    }
    return ids;
}

ItemList Market::GetRewardableItems() const {
    return Select([](const MarketItem& item) { return item.rewardID > 0; });
}

ItemList Market::GetHeistableItems() const {
    return Select([](const MarketItem& item) { return item.heistRewardID > 0; });
}

std::string Market::GetItemSpriteById(int id) const {
    const auto found = _itemVisualSprites.find(id);
    return found == _itemVisualSprites.end() ? std::string() : found->second;
}

void Market::ApplyCollectionBuff(const ItemList& items) {
    if (items.empty()) {
        return;
    }
    const int quest = IsItemGroupSking(items.front()->groupID) ? Quests::LevelsOpened : Quests::PlayTime;
    const bool halved = SecretCollectionController::Instance().IsCompleted(quest);
    for (MarketItem* item : items) {
        // Starts from price and not from the last moddedPrice, so repeated calls do not halve
        // twice. The division drops the remainder: 75 becomes 37.
        item->moddedPrice = halved ? item->price / 2 : item->price;
    }
}

std::string Market::FindAffordableGroup(MarketType kind) const {
    // Any group that is not a skin counts as ROOM here, and the last test leaves out items that
    // cost nothing.
    const auto found = std::ranges::find_if(_records, [kind](const MarketItem& item) {
        return !VisualItems::Instance().IsItemBought(item.id) && Currency::Instance().IsEnough(item.moddedPrice) &&
               IsItemGroupSking(item.groupID) == (kind == MarketType::SKIN) && item.moddedPrice >= 1;
    });
    return found == _records.end() ? std::string() : found->groupID;
}

ItemList Market::FirstUnownedCoinItems(std::span<const std::string_view> groups, std::size_t perGroup) const {
    ItemList items;
    for (const std::string_view group : groups) {
        // The limit is set anew for each group from what is already in the list, so a group that
        // falls short does not leave its places to the next. With perGroup 2 and groups that yield
        // 2, 1 and 2 items, the limits are 2, 4 and 5.
        const std::size_t limit = items.size() + perGroup;
        for (MarketItem* item : GetItemsByGroup(group)) {
            if (items.size() < limit && item->distributionMethod == DistributionMethod::Coins &&
                !VisualItems::Instance().IsItemBought(item->id)) {
                items.push_back(item);
            }
        }
    }
    return items;
}

void Market::ReportBought(const MarketItem& item) {
    AnalyticCore::Instance().CastItemBought(std::to_string(item.id), item.groupID, item.moddedPrice,
                                            GameState::Instance().LastOpenedLevel());
}

void Market::OnMarketItemClick(const MarketItem& item) {
    const VisualItems& inventory = VisualItems::Instance();
    if (!inventory.IsItemBought(item.id)) {
        // An item not yet owned goes through its own way of being obtained. One that is owned and
        // already worn matches neither branch, and only the update below is sent.
        Obtain(item);
    } else if (!inventory.IsItemEquiped(item.id)) {
        Bus().OnItemEquipped.Send(item.id);
    }
    Bus().OnInventoryUpdated.Send();
}

void Market::Obtain(const MarketItem& item) {
    switch (item.distributionMethod) {
    case DistributionMethod::Coins: BuyForCoins(item); break;
    case DistributionMethod::Ads:
        // The callback holds its own copy of the item, so it does not depend on the reference
        // passed in here once the video ends.
        AdController::ShowRewardedVideo("OpenItem",
                                        Guard([this, item](bool result) { OnRewardAdComplete(item, result); }));
        break;
    case DistributionMethod::SecretCollection: Engine::Popup::Show("PopupSecretCollection"); break;
    case DistributionMethod::Daily:
        Bus().OnDailyItemPressed.Send();
        Engine::Popup::Show("PopupDailyReward");
        break;
    case DistributionMethod::PremiumStory:
        Bus().OnPremiumItemClick.Send();
        Engine::Popup::Show("PopupStory");
        break;
    case DistributionMethod::StartItem: break;
    }
}

void Market::BuyForCoins(const MarketItem& item) {
    // Held in a local so that the check and the charge use the same sum, even if a listener to the
    // messages below changes moddedPrice.
    const int price = item.moddedPrice;
    if (!Currency::Instance().IsEnough(price)) {
        Engine::Popup::Show("PopupNoMoney");
        return;
    }
    // Grant, charge and equip belong to one save. The purchase is sent before the equip message,
    // so that the item is owned by the time it is worn.
    PlayerPrefsHelper::SaveTogether([&] {
        Bus().OnItemPurchased.Send(item.id);
        ReportBought(item);
        Currency::Instance().Remove(price, GetMarketType() == MarketType::SKIN ? "MenuSkins" : "MenuRoom");
        Bus().OnItemEquipped.Send(item.id);
    });
    Bus().OnInventoryUpdated.Send();
}

void Market::OnRewardAdComplete(const MarketItem& item, bool result) {
    if (!result) {
        return;
    }
    Engine::Log::Info("[Market] OnRewardedAdComplete");
    Bus().OnItemPurchased.Send(item.id);
    Bus().OnInventoryUpdated.Send();
    // Runs the tap again to put the item on. This relies on the purchase message having made it
    // owned; otherwise the tap would lead back to Obtain and another video.
    OnMarketItemClick(item);
}

} // namespace Tamberlo::Game
