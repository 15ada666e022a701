#pragma once

#include "engine/scene/Component.h"

namespace Tamberlo::Game {

/// The look of a Facebook button: gone while the login is not on offer, and a spinner while one is under way.
class SocialLoginButton : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Awake() override;

private:
    Engine::Task<> UpdateWhenSdkStarts();
    void UpdateFBButton();

    Engine::Ref<Engine::GameObject> _face;
    Engine::Ref<Engine::GameObject> _preloader;
};

} // namespace Tamberlo::Game
