#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine {
class RectTransform;
class Text;
} // namespace Engine

namespace Tamberlo::Game {

/// The arrow of the new win window. It sweeps over seven zones, and the one it stops in multiplies the level's reward.
class MultiplierGauge : public Engine::Component {
public:
    /// The multiplier under an arrow that is `x` from the centre.
    static int MultiplierAt(float x, bool doubled);

    /// Starts the arrow, and keeps `amountText` at what it points to.
    void TweenAdsArrow(int baseReward, bool doubled, Engine::Ref<Engine::Text> amountText);
    void Pause() { _tweener.Pause(); }
    void Resume() { _tweener.Resume(); }
    void Stop() { _tweener.Kill(); }

    /// The level's reward in all, by where the arrow is; 0 until it has moved.
    int Amount() const { return _finalMoneyReward; }

    void Describe(Engine::Fields& fields) override;

private:
    Engine::Ref<Engine::RectTransform> _adMultiplierArrow;
    std::vector<Engine::Ref<Engine::Text>> _multiplierTexts; ///< From left to right.
    float _adArrowBound = 240;
    Engine::Seconds _adArrowTweenTime{0.8};
    int _finalMoneyReward = 0;
    Engine::Tween _tweener;
};

} // namespace Tamberlo::Game
