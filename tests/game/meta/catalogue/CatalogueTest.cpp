/*
 * Checks the item catalogue against the systems that hand its items out, and the loader against
 * bad input. The catalogue tests launch the lobby, then compare each item with the quests, the
 * daily bonus, the premium stories and the room's objects. The loader test starts from an empty
 * pack instead, so the text it packs itself is the catalogue that gets read.
 */
#include "engine/animation/SkeletonAnimation.h"
#include "game/core/GameFlags.h"
#include "game/meta/catalogue/Market.h"
#include "game/meta/catalogue/MarketItemsLoader.h"
#include "game/meta/collection/Quests.h"
#include "game/meta/daily/DailyController.h"
#include "game/meta/stories/PremiumStoryController.h"
#include "tests/game/meta/MetaTest.h"

#include <set>

namespace Tamberlo::Game {

namespace {

using CatalogueTest = MetaTest;

TEST_F(CatalogueTest, EveryItemHasAPictureAndAWayToGetIt) {
    LaunchIntoLobby();
    const Market& market = Market::Instance();
    const Engine::SkeletonData& hero = Object("Lobby/Room/Hero").Get<Engine::SkeletonAnimation>()->GetSkeleton().Data();
    std::set<int> ids;
    std::set<std::string> startGroups;
    std::set<int> questItems;
    for (const int quest : Quests::All) {
        questItems.insert(Quests::RewardItemId(quest));
    }
    for (const MarketItem* item : market.GetAllItems()) {
        SCOPED_TRACE(item->id);
        const DistributionMethod method = item->distributionMethod;
        EXPECT_TRUE(ids.insert(item->id).second);
        EXPECT_NE(market.GetItemSpriteById(item->id), "");
        EXPECT_EQ(item->price > 0, method == DistributionMethod::Coins);
        // The erase both tests the item and strikes it off, so what is left in the set after the
        // loop is a quest reward that the catalogue lacks.
        EXPECT_EQ(questItems.erase(item->id) > 0, method == DistributionMethod::SecretCollection);
        EXPECT_EQ(DailyController::Instance().IsItemDaily(item->id), method == DistributionMethod::Daily);
        EXPECT_EQ(PremiumStoryController::Instance().IsItemPremium(item->id),
                  method == DistributionMethod::PremiumStory);
        // Room items need an object in the lobby, the others a skin on the hero. A start item may
        // lack its skin, since the skeleton's default shows in its place.
        if (!Market::IsItemGroupSking(item->groupID)) {
            EXPECT_NO_THROW(Object("Lobby/Room/" + ItemName(item->groupID, item->id)));
        } else if (method != DistributionMethod::StartItem) {
            const std::string name = ItemName(item->groupID, item->id);
            EXPECT_TRUE(hero.FindSkin("head/" + name) || hero.FindSkin("body/" + name) ||
                        hero.FindSkin("foot/" + name));
        }
        if (method == DistributionMethod::StartItem) {
            EXPECT_TRUE(startGroups.insert(item->groupID).second);
        }
    }
    EXPECT_THAT(questItems, testing::IsEmpty());
    EXPECT_EQ(std::ssize(startGroups), Market::DEFAULT_ITEMS_COUNT);
}

TEST_F(CatalogueTest, PrizesHaveNoGapsAndTheMarketAloneCanFinishItsQuests) {
    LaunchIntoLobby();
    std::set<int> places;
    int forSale = 0;
    int prices = 0;
    for (const MarketItem* item : Market::Instance().GetAllItems()) {
        EXPECT_TRUE(item->rewardID == 0 || places.insert(item->rewardID).second);
        forSale += item->price > 0 || item->distributionMethod == DistributionMethod::Ads;
        prices += item->price;
    }
    // With distinct places counted from 1, the highest equals their number only if there is no
    // gap: 1, 2, 4 gives 4 against 3 and fails.
    EXPECT_EQ(*places.rbegin(), std::ssize(places));
    EXPECT_GE(forSale, Flags().SpecialQuests[Quests::ItemsReceived - 1]);
    // Half the sum must still reach the target, because a collection discount can halve what the
    // player pays. Quest numbers start at 1 and the flag's list at 0, hence the subtraction.
    EXPECT_GE(prices / 2, Flags().SpecialQuests[Quests::CoinsSpent - 1]);
}

struct CatalogueFileTest : Testing::EngineTest {
    CatalogueFileTest() : EngineTest(Packed::Empty) {}
};

TEST_F(CatalogueFileTest, AMissingOrMalformedFileLoadsNothing) {
    EXPECT_FALSE(MarketItemsLoader::Load());
    // In turn: broken JSON, an object in place of the list, an entry that is no object, and an id
    // of the wrong type.
    for (std::string_view text : {"[{", "{}", "[1]", R"([{"id": "one"}])"}) {
        Pack("items.json", text);
        Logged().Clear();
        EXPECT_FALSE(MarketItemsLoader::Load()) << text;
        EXPECT_TRUE(Logged().Contains("items.json")) << text;
    }
}

} // namespace

} // namespace Tamberlo::Game
