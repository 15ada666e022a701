#pragma once

#include "engine/render/Color.h"
#include "engine/render/Picture.h"
#include "engine/scene/GameObject.h"
#include "game/level/flow/ChooseType.h"

namespace Engine {
class Button;
class Drawable;
class Image;
} // namespace Engine

namespace Tamberlo::Game {

/// One of a stage's choices: its picture, what a tap on it does, and the mark of its outcome.
class LevelChooseButtonUi : public Engine::Component {
public:
    /// Gives the button its picture and role for a stage, untapped and unmarked.
    void SetChooseType(ChooseType type, Engine::Picture picture);
    ChooseType GetChooseType() const { return _chooseType; }

    /// Each acts only on a button of that role.
    void OnChooseClicked(ChooseType type);
    void OnChooseEventEnd(ChooseType type);

    Engine::Button& GetButton() const { return *_button; }

    void Describe(Engine::Fields& fields) override;

private:
    void OnPressed();
    void OnAdCompeted(bool success);
    static void OnAdVariantUse();

    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::Drawable> _background;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Image> _resultImage;
    Engine::Ref<Engine::GameObject> _adIcon;
    Engine::Color _clickedColor;
    Engine::Color _defaultColor;
    Engine::Picture _goodResult;
    Engine::Picture _badResult;
    ChooseType _chooseType = ChooseType::CORRECT;
};

} // namespace Tamberlo::Game
