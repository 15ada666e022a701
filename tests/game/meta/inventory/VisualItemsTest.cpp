/*
 * Checks which items the player owns and wears, and how that reaches the saved lists, the room and
 * the characters. Granting and wearing go through one call, which adds to the bought list and
 * replaces the worn item of the same group. It works on the catalogue, so grants made before that
 * is ready are held back. The skin tests build small dolls from packed descriptions, because they
 * need skins and parts chosen for each case.
 */
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SpriteResolver.h"
#include "game/meta/catalogue/Market.h"
#include "game/meta/offers/OfferController.h"
#include "platform/desktop/DesktopSdks.h"
#include "tests/game/meta/MetaTest.h"

namespace Tamberlo::Game {

namespace {

using VisualItemsTest = MetaTest;

TEST_F(VisualItemsTest, WearingReplacesTheItemOfItsGroupAndSurvivesARestart) {
    LaunchIntoLobby();
    // The list stays empty until something is granted; the first grant writes the nine start items
    // along with the new one.
    EXPECT_EQ(PlayerPrefsHelper::GetString("boughtItems"), "");
    EXPECT_TRUE(IsActive("Lobby/Room/roomWall_5"));

    VisualItems::GrantAndWear(25);
    EXPECT_FALSE(IsActive("Lobby/Room/roomWall_5"));
    EXPECT_EQ(PlayerPrefsHelper::GetString("boughtItems"), "[1,2,3,4,5,6,7,8,9,25]");
    // Item 5 is the start wall, so 25 takes its place and the number of worn items stays at nine.
    EXPECT_EQ(PlayerPrefsHelper::GetString("equipedItems"), "[1,2,3,4,6,7,8,9,25]");

    Relaunch();
    EXPECT_TRUE(IsActive("Lobby/Room/roomWall_25"));
    // Start items do not count as received: ten are owned and one was received.
    EXPECT_EQ(VisualItems::Instance().GetReceivedItemsCount(), 1);
}

TEST_F(VisualItemsTest, EmptyOrDamagedListsMeanTheStartItems) {
    // A list that cannot be read to its end is dropped whole, and an empty worn list counts as
    // none, so both fall back to the start items.
    PlayerPrefsHelper::SetString("boughtItems", "[1,2,oops");
    PlayerPrefsHelper::SetString("equipedItems", "[]");
    LaunchIntoLobby();
    EXPECT_TRUE(Owns(9) && Wears(9));

    UserData profile = Profile();
    // Both 26 and 25 are walls, and the later one in the list stays on. Wearing an item does not
    // make it owned: 25 does not enter the bought list.
    profile.equippedItems = {{999, 26, 25}};
    Receive(profile);
    EXPECT_EQ(PlayerPrefsHelper::GetString("boughtItems"), "[1,2,3,4,5,6,7,8,9]");
    EXPECT_TRUE(IsActive("Lobby/Room/roomWall_25"));
    EXPECT_FALSE(IsActive("Lobby/Room/roomWall_26"));
}

TEST_F(VisualItemsTest, GrantsBeforeTheCatalogueWaitForItAndLoseNothing) {
    Platform::InstallDesktopSdks();
    PlayerPrefsHelper::SetString("boughtItems", "[1,2,3,4,5,6,7,8,9,10]");
    // A disabled market holds the catalogue back. The two controllers are created by hand because
    // no lobby is launched here, and they must exist before the signal below.
    Market::Instance().SetEnabled(false);
    VisualItems::Instance();
    OfferController::Instance();
    Step(3);

    VisualItems::GrantAndWear(13);
    Bus().OnOfferPurchased.Send("");
    // Coins need no catalogue and arrive at once, while the items wait.
    EXPECT_EQ(Coins(), 8000);
    EXPECT_EQ(PlayerPrefsHelper::GetString("boughtItems"), "[1,2,3,4,5,6,7,8,9,10]");

    Market::Instance().SetEnabled(true);
    Step(3);
    // The waiting grants are applied in the order they came: 13 first, then the offer's items.
    // Neither 10, owned before, nor 13 is added a second time.
    EXPECT_EQ(PlayerPrefsHelper::GetString("boughtItems"),
              "[1,2,3,4,5,6,7,8,9,10,13,11,12,15,16,19,20,23,25,27,29,31,33]");
    EXPECT_TRUE(Wears(13));
}

struct WornSkinsTest : Testing::EngineTest {
    WornSkinsTest() : EngineTest(Packed::Empty) {}
};

TEST_F(WornSkinsTest, ASkeletonWearsTheSkinsItHasAndKeepsItsDefaultForTheRest) {
    // Item 1 is worn from the start and has no skin on the doll below, while item 2 has one.
    Pack("items.json",
         R"([{"id": 1, "groupID": "skinHead", "distributionMethod": 1}, {"id": 2, "groupID": "skinHead"}])");
    Pack("dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="1" height="1"/>)");
    // The two skins differ only in the size of the hat, so its width tells which one is shown: 1
    // for the default, 2 for item 2.
    Pack("doll.json", R"({"bones": {"root": {}}, "slots": {"hat": {"bone": "root", "attachment": "worn"}}, "skins": {
        "default": {"hat": {"worn": {"picture": "dot.svg", "size": [1, 1]}}},
        "head/skinHead_2": {"hat": {"worn": {"picture": "dot.svg", "size": [2, 2]}}}}})");
    Engine::GameObject& doll = Engine::InstantiateDescribed(Engine::Json::parse(
        R"({"components": {"SkeletonAnimation": {"skeleton": "doll.json"}, "SpineSkinsHandler": {}}})"));
    const auto hatWidth = [&] {
        const Engine::Rect area = doll.Get<Engine::SkeletonAnimation>()->GetSkeleton().ShownAttachment(0)->area;
        return area.max.x - area.min.x;
    };
    Step(4);
    VisualItems::GrantAndWear(2);
    EXPECT_EQ(hatWidth(), 2);
    VisualItems::GrantAndWear(1);
    // With no skin for item 1, the doll must return to its default and not keep the hat of item 2.
    EXPECT_EQ(hatWidth(), 1);
}

TEST_F(WornSkinsTest, ACharacterOfSpritesWearsItsBodySkinDownToTheShins) {
    Pack("items.json", R"([{"id": 1, "groupID": "skinHead", "distributionMethod": 1},
        {"id": 2, "groupID": "skinBody", "distributionMethod": 1},
        {"id": 3, "groupID": "skinLegs", "distributionMethod": 1}, {"id": 4, "groupID": "skinBody"}])");
    Engine::Json described = Engine::Json::parse(R"({"components": {"CharacterVisualHandler": {"parts": "."}}})");
    for (const char* part : {"head", "torso", "lArm", "rArm", "lForearm", "rForearm", "lLeg", "rLeg", "lShin", "rShin",
                             "lFoot", "rFoot"}) {
        // Each part is mapped to a child of the same name, and that child carries the resolver
        // that the test reads.
        described["components"]["SpriteHelper"][part] = part;
        described["children"].push_back({{"name", part}, {"components", {{"SpriteResolver", Engine::Json::object()}}}});
    }
    Engine::GameObject& doll = Engine::InstantiateDescribed(described);
    const auto wornOn = [&](std::string_view part) {
        const auto* sprite = doll.Find(part)->Get<Engine::SpriteResolver>();
        return sprite->Category() + " " + sprite->Label();
    };
    Step(4);
    EXPECT_EQ(wornOn("torso"), "Torso skinBody_2");
    VisualItems::GrantAndWear(4);
    EXPECT_EQ(wornOn("head"), "Head skinHead_1");
    // The body item dresses the shins as well as the torso, while the feet follow the legs item.
    // Changing the body must leave the head and the feet as they were.
    EXPECT_EQ(wornOn("lShin"), "LeftShin skinBody_4");
    EXPECT_EQ(wornOn("rFoot"), "RightFoot skinLegs_3");
}

} // namespace

} // namespace Tamberlo::Game
