/*
 * Tests the consent form, the time scale it freezes, the gate for the tracking permission and the
 * popup that explains it. Most tests ask a service, answer through a sheet and look at the
 * callbacks and the tracked statuses, for which the fixture is the tracker. The tests with several
 * runs restart the engine between two services, so a second one can learn the answer only from
 * what was stored. Waiting callers are released on failure as well as on success.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"
#include "framework/services/consent/ATTInitializer.h"
#include "framework/services/consent/AdTimeScaleController.h"
#include "framework/services/consent/ConsentService.h"
#include "tests/framework/services/ServicesTest.h"

namespace Corvane::Framework {
namespace {

using testing::ElementsAre;
namespace Time = Engine::Time;

class ConsentTest : public Testing::ServicesTest, public IConsentTracker, public Engine::Owner {
protected:
    void TrackConsentStatus(ConsentStatus status) override { tracked.push_back(status); }

    std::vector<ConsentStatus> tracked;
};

TEST_F(ConsentTest, TheFormFreezesTheGameAndIsAskedOnceWhateverTheAnswer) {
    for (const auto& [button, status] : {std::pair{"SheetConsent/Accept", ConsentStatus::Obtained},
                                         std::pair{"SheetConsent/Decline", ConsentStatus::Required}}) {
        tracked.clear();
        // The SDK's folder holds the answer of the round before. It is deleted before the restart
        // so that the form appears again for the second button.
        std::filesystem::remove_all(DataFolder() / "desktop");
        Restart();
        {
            // The block ends this service before the engine restarts under it.
            ConsentService consent(this);
            std::string calls;
            consent.RequestConsentInformation(this, [&] { calls += 'a'; });
            consent.RequestConsentInformation(this, [&] { calls += 'b'; });
            RunFor(1s);
            EXPECT_EQ(Time::Scale(), 0);
            Tap(button);
            EXPECT_EQ(Time::Scale(), 1);
            // Both callers wait for the same form and are called in the order in which they asked.
            EXPECT_EQ(calls, "ab");
        }
        Restart();
        ConsentService nextRun(this);
        nextRun.RequestConsentInformation();
        // Nothing is tapped in the second run: the stored answer must be enough. It is tracked
        // once in each run, hence the status twice.
        RunFor(1s);
        EXPECT_THAT(tracked, ElementsAre(status, status));
        EXPECT_EQ(nextRun.ConsentGranted(), status == ConsentStatus::Obtained);
    }
}

TEST_F(ConsentTest, AFailedRequestEndsTheWaitAndCanBeRepeated) {
    ConsentService consent(this);
    Select("consent.update", "fail");
    consent.RequestConsentInformation();
    RunFor(1s);
    // A failed update also counts as ready, otherwise everything that waits for the consent would
    // wait for ever.
    EXPECT_TRUE(consent.ConsentStatusReady());

    Select("consent.update", "ok");
    Select("consent.load", "fail");
    bool called = false;
    consent.RequestConsentInformation(this, [&] { called = true; });
    // The status is ready from the first request, so the callback runs inside the call, before the
    // repeated request has ended.
    EXPECT_TRUE(called);
    RunFor(1s);
    // With the update working but the form not loading, the status goes from Unknown to Required,
    // and the game is not left frozen.
    EXPECT_THAT(tracked, ElementsAre(ConsentStatus::Unknown, ConsentStatus::Required));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ConsentTest, ASecondFreezeKeepsTheFirstTimeScale) {
    Time::SetScale(0);
    // With no freeze to undo, Restore sets the scale to 1 even from 0.
    AdTimeScaleController::Restore();
    EXPECT_EQ(Time::Scale(), 1);

    Time::SetScale(2);
    AdTimeScaleController::Zero();
    // The second Zero must not take the current 0 for the scale to return to, or the game would
    // stand still afterwards. Disabling gives back 2, and a Zero while disabled does nothing.
    AdTimeScaleController::Zero();
    AdTimeScaleController::SetEnabled(false);
    AdTimeScaleController::Zero();
    EXPECT_EQ(Time::Scale(), 2);
}

TEST_F(ConsentTest, TheGateOpensEvenOnAnUnknownAnswer) {
    struct Undecided : IATTService {
        Engine::Task<ATTStatus> RequestStatus() override { co_return ATTStatus::Unknown; }
    };
    int calls = 0;
    // There is no initializer yet, so the callback is kept until one has its answer.
    ATTInitializer::RunOnAttReady(*this, [&] { ++calls; });
    Step();
    EXPECT_EQ(calls, 0);

    Engine::GameObject::Create("Gate").Add<ATTInitializer>(std::make_unique<Undecided>());
    // An Unknown answer is turned into Denied, so callers see a definite status.
    EXPECT_EQ(ATTInitializer::Status(), ATTStatus::Denied);
    Step();
    // The gate is open by now, and this callback runs at once without another step, which makes
    // the count 2.
    ATTInitializer::RunOnAttReady(*this, [&] { ++calls; });
    EXPECT_EQ(calls, 2);
}

TEST_F(ConsentTest, TheTrackingPopupAnswersItsLatestCallerAndEndsWithItsService) {
    // The object starts inactive; showing the popup is what brings its button on the screen for
    // Tap.
    Engine::GameObject& object = Engine::InstantiateDescribed(Engine::Json::parse(R"({
        "name": "Tracking", "active": false, "components": {"Canvas": {}, "ATTPopup": {"button": "Ok"}},
        "children": [{"name": "Ok", "components": {"Button": {}}}]})"));
    std::vector<int> answered;
    {
        ATTPopupService service(object.Get<ATTPopup>());
        service.ShowPopup([&] { answered.push_back(1); });
        // The later call replaces the callback of the first, which is never run.
        service.ShowPopup([&] { answered.push_back(2); });
        Tap("Tracking/Ok");
    }
    Step();
    EXPECT_THAT(answered, ElementsAre(2));
    // The search includes inactive objects to prove that the popup was destroyed with its service
    // and not just hidden.
    EXPECT_FALSE(Engine::Scenes::FindObject("Tracking", Engine::Search::IncludeInactive));
}

} // namespace
} // namespace Corvane::Framework
