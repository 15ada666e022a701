/*
 * Exercises the market's sheet: buying, wearing, the order and choice of tiles, and the
 * collection's discounts. The balance is saved before the launch, because it decides the hint and
 * the section that opens first. Tiles are read from the sheet as the player sees them, so a
 * feature or an item that is switched off shows up as a missing name.
 */
#include "game/meta/catalogue/Market.h"

#include "tests/game/meta/MetaTest.h"
#include "tests/support/TrackerRecords.h"

namespace Tamberlo::Game {

namespace {

using testing::ElementsAre;

struct MarketTest : MetaTest {
    void LaunchWith(int coins) {
        PlayerPrefsHelper::SetInt("softCurrencyCount", coins);
        LaunchIntoLobby();
    }

    static std::vector<std::string> Tiles() {
        std::vector<std::string> names;
        for (const auto& tile : Object("Sheet/Items").Children()) {
            // Tiles can exist while hidden, so only the active ones count, in the order of the
            // sheet.
            if (tile->IsActive()) {
                names.push_back(tile->Name());
            }
        }
        return names;
    }
};

TEST_F(MarketTest, CoinsBuyAnItemOnceAndPutItOn) {
    LaunchWith(300);
    EXPECT_TRUE(IsActive("Outfits/Mark") && IsActive("Market/Hint"));
    Tap("Outfits");
    Tap("Sheet/skinHead_10");
    // The item costs the whole 300. A later tap on it only puts it on again, since nothing is left
    // to pay with.
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(Wears(10) && IsActive("Sheet/skinHead_10/Worn"));
    EXPECT_FALSE(IsActive("Outfits/Mark") || IsActive("Market/Hint"));

    Tap("Sheet/skinHead_1");
    EXPECT_FALSE(Wears(10));
    Tap("Sheet/skinHead_10");
    EXPECT_TRUE(Wears(10));

    Tap("Sheet/skinHead_11");
    WaitForPopup("PopupNoMoney");
    EXPECT_FALSE(Owns(11));
    EXPECT_EQ(Coins(), 0);
    // One event in total: neither putting on an owned item nor the purchase that failed may be
    // reported as a sale.
    EXPECT_THAT(Testing::ProductEvents("Skin bought"),
                ElementsAre(Testing::Has(R"({"id": "10", "groupId": "skinHead", "price": 300, "level": 20})")));
}

TEST_F(MarketTest, OpensAtTheFirstAffordableSectionWithTheSecretItemInFront) {
    LaunchWith(300);
    Tap("Furniture");
    // Lamps open first since 300 coins can buy something there; with no coins the same button
    // opens at the windows. The secret item comes even before the start lamp, number 8.
    EXPECT_THAT(Tiles(), ElementsAre("roomLamp_75", "roomLamp_8", "roomLamp_31", "roomLamp_32", "roomLamp_38"));
    EXPECT_EQ(PlayerPrefsHelper::GetInt("autoExit"), 1);

    Tap("Sheet/roomLamp_38");
    WaitForPopup("PopupStory");
    // This item leads to its story instead of a sale, and the sheet has to close to make way for
    // it.
    EXPECT_FALSE(IsActive("Sheet"));

    Relaunch();
    EXPECT_FALSE(IsActive("Market/Hint"));
}

TEST_F(MarketTest, ItemsOfAFeatureThatIsOffShowOnlyWhenTheDailyBonusGaveThem) {
    SetRemoteConfig({{"abSpecial", false}, {"premiumEnabled", false}});
    // The bonus has run past the day of item 40 and the item is owned, so its tile stays although
    // its feature is off.
    PlayerPrefsHelper::SetInt("dailyBonusDay", 14);
    PlayerPrefsHelper::SetString("boughtItems", "[1,2,3,4,5,6,7,8,9,40]");
    LaunchWith(0);
    Tap("Furniture");
    EXPECT_THAT(Tiles(), ElementsAre("roomWindow_4", "roomWindow_23", "roomWindow_24", "roomWindow_40"));
    Tap("RoomTabs/Chairs");
    EXPECT_THAT(Tiles(), ElementsAre("roomChair_7", "roomChair_29", "roomChair_30"));
}

TEST_F(MarketTest, TheFirstItemOfAListDecidesItsDiscount) {
    struct Case {
        int quest;
        std::string_view firstGroup;
        int price;
    };
    // Quest 3 halves the prices of a list that begins with clothes, quest 4 those of one that
    // begins with room items. The half is rounded down: 75 becomes 37.
    for (const auto [quest, firstGroup, price] :
         {Case{3, "skinLegs", 37}, {3, "roomWall", 75}, {4, "skinLegs", 75}, {4, "roomWall", 37}}) {
        // Both flags are written for every row, or the flag from an earlier row would give its
        // discount too.
        PlayerPrefsHelper::SetBool("specialQuest3Completed", quest == 3);
        PlayerPrefsHelper::SetBool("specialQuest4Completed", quest == 4);
        Relaunch();
        MarketItem first{.groupID = std::string(firstGroup)};
        // Always a lamp, so the first row shows that a room item gets the clothes discount if the
        // list begins with clothes.
        MarketItem second{.groupID = "roomLamp", .price = 75};
        Market::ApplyCollectionBuff({&first, &second});
        EXPECT_EQ(second.moddedPrice, price) << quest << firstGroup;
    }
}

TEST_F(MarketTest, ADiscountWonInAnOpenSectionShowsThere) {
    SetRemoteConfig({{"special_quest4", 1000}});
    LaunchWith(0);
    Tap("Furniture");
    UserData profile = Profile();
    profile.specialQuest4Value = 1000;
    Receive(profile);
    // The refresh must show the new price without leaving the section that is open.
    Bus().OnInventoryUpdated.Send();
    EXPECT_EQ(TextOf("Sheet/roomWindow_23/Price"), "225");
    EXPECT_THAT(Tiles(), testing::Each(testing::StartsWith("roomWindow")));
}

} // namespace

} // namespace Tamberlo::Game
