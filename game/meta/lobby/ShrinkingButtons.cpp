#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/services/purchases/IAPService.h"
#include "platform/ISocialSdk.h"
#include "platform/Sdk.h"

namespace Tamberlo::Game {

namespace {

/// A button that hides by shrinking to nothing, so that it keeps running and keeps its place in a row.
class ShrinkingButton : public Engine::Component {
public:
    void SetState(bool shown) { Object().Local().scale = glm::vec2(shown ? 1 : 0); }
};

/// Goes away once the player is logged in to Facebook.
class FbButton : public ShrinkingButton {
public:
    void Update() override { SetState(!Platform::Sdk<Platform::ISocialSdk>().IsLoggedIn()); }
};

/// Sells freedom from ads.
class RemoveAdButton : public ShrinkingButton {
public:
    void Start() override { Object().Get<Engine::Button>()->SetAction(this, &RemoveAdButton::OnRemoveBtClick); }

private:
    void OnRemoveBtClick() { IAPService::Instance().BuyNoAds("Menu"); }
};

} // namespace

ENGINE_COMPONENT(FbButton);
ENGINE_COMPONENT(RemoveAdButton);

} // namespace Tamberlo::Game
