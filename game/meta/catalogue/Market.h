#pragma once

#include "game/core/MonoSingleton.h"
#include "game/meta/catalogue/MarketItem.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Tamberlo::Game {

enum class MarketType { SKIN, ROOM };

/// The catalogue of cosmetic items, with their pictures and prices, and what a tap on one of them does. Every list it
/// gives is in catalogue order, and empty until the catalogue has been read.
class Market : public MonoSingleton<Market> {
public:
    /// A new player owns and wears this many items.
    static constexpr int DEFAULT_ITEMS_COUNT = 9;
    /// Stands in for an item that is still a surprise.
    static constexpr char SecretItemSprite[] = "art/meta/secret.svg";

    /// The kind of section that the market screen opened last.
    static MarketType GetMarketType();
    static void SetMarketType(MarketType type);

    static bool IsItemGroupSking(std::string_view groupID);
    /// Sets the prices of the list by the secret collection's discounts. The first item decides for all of them.
    static void ApplyCollectionBuff(const ItemList& items);

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    bool HasLoaded() const { return _hasLoaded; }
    const ItemList& GetAllItems() const { return _items; }
    /// Null for an unknown id.
    const MarketItem* GetItemById(int itemId) const;
    /// An unknown id is logged and gives empty text.
    std::string GetGroupIdById(int id) const;
    /// The items whose group contains the text, so "room" gives all furniture.
    ItemList GetItemsByGroup(std::string_view groupId) const;
    std::vector<int> GetDefaultItemsArray() const;
    ItemList GetRewardableItems() const;
    ItemList GetHeistableItems() const;
    /// The path of the item's picture; empty when it has none.
    std::string GetItemSpriteById(int id) const;

    void ApplyCollectionBuff() const { ApplyCollectionBuff(_items); }
    /// The group of the first item of that kind that the player could buy now; empty when there is none.
    std::string IsAvaliabeItemInSkins() const { return FindAffordableGroup(MarketType::SKIN); }
    std::string IsAvaliabeItemInHousing() const { return FindAffordableGroup(MarketType::ROOM); }
    /// What the offer would grant now.
    ItemList GetOfferSkins() const { return FirstUnownedCoinItems(ItemGroups::Skins, 2); }
    ItemList GetOfferFurniture() const { return FirstUnownedCoinItems(ItemGroups::Furniture, 1); }

    /// Tells analytics that the player has got the item.
    static void ReportBought(const MarketItem& item);

private:
    void OnItemsLoaded(std::vector<MarketItem> items);
    ItemList Select(const std::function<bool(const MarketItem&)>& wanted) const;
    std::string FindAffordableGroup(MarketType kind) const;
    ItemList FirstUnownedCoinItems(std::span<const std::string_view> groups, std::size_t perGroup) const;

    void OnMarketItemClick(const MarketItem& item);
    void Obtain(const MarketItem& item);
    void BuyForCoins(const MarketItem& item);
    void OnRewardAdComplete(const MarketItem& item, bool result);

    std::vector<MarketItem> _records;
    ItemList _items;
    std::unordered_map<int, std::string> _itemVisualSprites;
    bool _hasLoaded = false;
};

} // namespace Tamberlo::Game
