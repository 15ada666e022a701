/*
 * Turns the arrow's distance from the centre into a multiplier and keeps the shown amount in step
 * with it. TweenAdsArrow labels the zones, puts the arrow at the left end and starts an endless
 * sweep, whose steps store what Amount returns.
 */
#include "game/level/popups/MultiplierGauge.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace Tamberlo::Game {

ENGINE_COMPONENT(MultiplierGauge);

namespace {

// From the centre outwards.
constexpr std::array Multipliers{5, 4, 3, 2};
// Three edges part four zones on each side, and the last zone has no outer edge.
constexpr std::array ZoneEdges{55.0f, 119.0f, 189.0f};
constexpr int CentreLabel = ZoneEdges.size();

int MultiplierOf(std::size_t zone, bool doubled) {
    // `at` throws for a zone above 3, so an eighth label would fail here.
    return Multipliers.at(zone) * (doubled ? 2 : 1);
}

} // namespace

int MultiplierGauge::MultiplierAt(float x, bool doubled) {
    // An arrow exactly on an edge belongs to the outer zone: 54 gives x5, 55 gives x4, and -200
    // gives x2.
    return MultiplierOf(std::ranges::upper_bound(ZoneEdges, std::abs(x)) - ZoneEdges.begin(), doubled);
}

void MultiplierGauge::Describe(Engine::Fields& fields) {
    fields.Required("arrow", _adMultiplierArrow)("multiplierTexts", _multiplierTexts);
    fields("bound", _adArrowBound)("sweepTime", _adArrowTweenTime);
}

void MultiplierGauge::TweenAdsArrow(int baseReward, bool doubled, Engine::Ref<Engine::Text> amountText) {
    for (int label = 0; const auto& text : _multiplierTexts) {
        text->SetText(fmt::format("x{}", MultiplierOf(std::abs(label++ - CentreLabel), doubled)));
    }
    amountText->SetText(fmt::to_string(baseReward));
    _adMultiplierArrow->SetAnchoredPosition({-_adArrowBound, _adMultiplierArrow->AnchoredPosition().y});

    const auto moveArrow = [=, this](float x) {
        _adMultiplierArrow->SetAnchoredPosition({x, _adMultiplierArrow->AnchoredPosition().y});
        _finalMoneyReward = baseReward * MultiplierAt(x, doubled);
        amountText->SetText(fmt::to_string(_finalMoneyReward));
    };
    _tweener = Engine::Tween(this)
                   .To(-_adArrowBound, _adArrowBound, _adArrowTweenTime, moveArrow)
                   .Loop(Engine::Tween::Forever, true);
}

} // namespace Tamberlo::Game
