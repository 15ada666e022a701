/*
 * Exercises the two ways a MonoSingleton comes to exist: created by the first Instance() call, or
 * placed in the scene by hand. Keeper uses the inherited Awake, while SelfStarter overrides it, so
 * the two together cover objects that registered themselves and objects that must be searched for.
 * Both count their set-ups, which must stay at one.
 */
#include "game/core/MonoSingleton.h"

#include "tests/support/EngineTest.h"

namespace Tamberlo::Game {
namespace {

using MonoSingletonTest = Testing::EngineTest;

struct Keeper : MonoSingleton<Keeper> {
    void InitSingleton() override {
        ++setUps;
        // Instance() called during set-up must already give this object, so it has to be stored
        // before InitSingleton runs.
        reachedItself = &Instance() == this;
    }

    int setUps = 0;
    bool reachedItself = false;
};

struct SelfStarter : MonoSingleton<SelfStarter> {
    // Replaces the inherited Awake with nothing, so adding the component stores no instance and
    // Instance() has to find it.
    void Awake() override {}
    void InitSingleton() override { ++setUps; }

    int setUps = 0;
};

TEST_F(MonoSingletonTest, IsMadeOnDemandAndSetUpOnce) {
    EXPECT_EQ(Keeper::Existing(), nullptr);

    Keeper& keeper = Keeper::Instance();

    EXPECT_EQ(keeper.Object().Name(), "Keeper");
    EXPECT_EQ(keeper.setUps, 1);
    EXPECT_TRUE(keeper.reachedItself);
}

TEST_F(MonoSingletonTest, FindsAnObjectThatHasNotStoredItself) {
    auto& placed = Engine::GameObject::Create("Placed").Add<SelfStarter>();

    EXPECT_EQ(&SelfStarter::Instance(), &placed);
    EXPECT_EQ(SelfStarter::Instance().setUps, 1);
}

TEST_F(MonoSingletonTest, ADuplicateIsDisabledAndItsEndLeavesTheInstanceAlone) {
    auto& first = Engine::GameObject::Create("First").Add<Keeper>();
    auto& second = Engine::GameObject::Create("Second").Add<Keeper>();
    EXPECT_FALSE(second.IsEnabled());
    EXPECT_TRUE(Logged().Contains("There is more than one objects of singletone type 'Keeper on the scene'"));

    // The destroyed duplicate must not clear the stored pointer on its way out; the Step lets the
    // destruction take effect before Existing() is read.
    second.Object().Destroy();
    Step();
    EXPECT_EQ(Keeper::Existing(), &first);

    first.Object().Destroy();
    Step();
    EXPECT_EQ(Keeper::Existing(), nullptr);
}

} // namespace
} // namespace Tamberlo::Game
