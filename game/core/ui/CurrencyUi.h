#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "engine/ui/View.h"

namespace Tamberlo::Game {

/// The coin counter, shown in the lobby and over the win popup. It counts up or down to each new balance.
class CurrencyUi : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields.Required("text", _text).Required("view", _uiView); }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCurrencyCountChanged(int updatedCount);

    Engine::Ref<Engine::Text> _text;
    Engine::Ref<Engine::View> _uiView;
    Engine::Tween _counting;
    Engine::Tween _pop;
};

} // namespace Tamberlo::Game
