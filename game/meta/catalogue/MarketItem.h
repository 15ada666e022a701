#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Tamberlo::Game {

/// How the player obtains an item. The catalogue file holds the numbers.
enum class DistributionMethod { Coins, StartItem, Ads, SecretCollection, Daily, PremiumStory };

/// The places an item can take, on the hero or in the room. One item of each group is worn.
namespace ItemGroups {

inline constexpr std::string_view Head = "skinHead";
inline constexpr std::string_view Body = "skinBody";
inline constexpr std::string_view Legs = "skinLegs";
inline constexpr std::string_view Window = "roomWindow";
inline constexpr std::string_view Wall = "roomWall";
inline constexpr std::string_view Floor = "roomFloor";
inline constexpr std::string_view Chair = "roomChair";
inline constexpr std::string_view Lamp = "roomLamp";
inline constexpr std::string_view Table = "roomTable";

inline constexpr std::array Skins = {Head, Body, Legs};
inline constexpr std::array Furniture = {Window, Wall, Floor, Chair, Lamp, Table};

} // namespace ItemGroups

/// One record of the catalogue: a skin or a piece of furniture.
struct MarketItem {
    int id = 0;
    std::string groupID;
    /// The price after the secret collection's discount.
    int moddedPrice = 0;
    /// Above 0, the item's place among the level-streak prizes.
    int rewardID = 0;
    /// Above 0, the item's place among the heist prizes.
    int heistRewardID = 0;
    int price = 0;
    DistributionMethod distributionMethod = DistributionMethod::Coins;
};

/// Records of the catalogue, which keeps them for the whole run; all holders see a price change.
using ItemList = std::vector<MarketItem*>;

/// What an item's picture, room variant, sprite label and skin are called.
inline std::string ItemName(std::string_view group, int id) {
    return std::string(group) + "_" + std::to_string(id);
}

} // namespace Tamberlo::Game
