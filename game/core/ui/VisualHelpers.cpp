#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Tamberlo::Game {

// Small components that only content names.

namespace {

/// Dims a button, through the CanvasGroup beside it, while it cannot be pressed.
class ButtonAlpha : public Engine::Component {
public:
    void Start() override {
        _button = Object().Get<Engine::Button>();
        _group = Object().Get<Engine::CanvasGroup>();
    }
    void LateUpdate() override { _group->SetAlpha(_button->IsInteractable() ? 1 : 0.5f); }

private:
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::CanvasGroup> _group;
};

/// Lets the pointer through something that is drawn over a control.
class RaycastTargetFixer : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields("submesh", _submesh); }
    void Start() override {
        if (_submesh) {
            _submesh->SetBlocksInput(false);
        }
    }

private:
    Engine::Ref<Engine::Drawable> _submesh;
};

/// Scrolls the Sprite of its object without end, by `speed` widths a second.
class MoveBG : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields("speed", _speed); }
    void Start() override { _sprite = Object().Get<Engine::Sprite>(); }
    void Update() override { _sprite->SetTextureOffset(static_cast<float>(Engine::Time::Game().count() * _speed)); }

private:
    Engine::Ref<Engine::Sprite> _sprite;
    float _speed = 1;
};
using MovesBG = MoveBG;

/// Puts another logo into an image.
class LogoChanger : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override {
        fields.Required("logoContainer", _logoContainer).Required("newLogo", _newLogo);
    }
    void Awake() override { _logoContainer->SetPicture(_newLogo); }

private:
    Engine::Ref<Engine::Image> _logoContainer;
    Engine::Picture _newLogo;
};

} // namespace

/// Marks an object for a developer's screenshots.
class CaptureScreenshotPlaymode : public Engine::Component {
public:
    void Start() override { Engine::Log::Info("Use the Inspector to take a screenshot"); }
};

ENGINE_COMPONENT(ButtonAlpha);
ENGINE_COMPONENT(CaptureScreenshotPlaymode);
ENGINE_COMPONENT(RaycastTargetFixer);
ENGINE_COMPONENT(MoveBG);
ENGINE_COMPONENT(MovesBG);
ENGINE_COMPONENT(LogoChanger);

} // namespace Tamberlo::Game
