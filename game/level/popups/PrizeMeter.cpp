/*
 * Sets the bar to its value before the win, then fills it to the present one. Follow ties these
 * steps to the start and end of the popup's showing. If a prize is due, it also watches the bar
 * and opens the prize popup at 1.
 */
#include "game/level/popups/PrizeMeter.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/GameEvents.h"
#include "engine/ui/Popup.h"
#include "engine/ui/Progressor.h"
#include "engine/ui/Text.h"
#include "game/core/GameState.h"
#include "game/meta/prize/PrizeController.h"

#include <cmath>

namespace Tamberlo::Game {

ENGINE_COMPONENT(PrizeMeter);

namespace {

constexpr float ShareOfOneLevel = 0.33f;
constexpr float Tolerance = 0.000001f;

} // namespace

void PrizeMeter::Describe(Engine::Fields& fields) {
    fields.Required("progressor", _progressor).Required("percentText", _percentText);
}

void PrizeMeter::Follow(Engine::Popup& popup, bool prizeIsDue) {
    const float progress = PrizeController::Instance().GetPrizeProgress();
    // A replay of a completed level gains nothing, so the bar starts where it ends. Otherwise a
    // progress of 0.66 starts from 0.33.
    const float gain = GameState::Instance().IsCurrentLevelAlreadyComplete() ? 0 : ShareOfOneLevel;
    _percentText->SetText(fmt::format("{}%", static_cast<int>(progress * 100)));
    popup.ShowStarted.Add(this, [=, this] { _progressor->SetValueAtOnce(progress - gain); });
    popup.ShowFinished.Add(this, [=, this] { _progressor->AnimateTo(progress); });

    if (prizeIsDue) {
        _progressor->ValueChanged.Add(this, &PrizeMeter::OpenPrizeWhenFull);
    } else if (PrizeController::Instance().GetPrizeInd() == 0) {
        Object().SetActive(false);
    }
}

void PrizeMeter::OpenPrizeWhenFull(float value) {
    if (std::abs(value - 1) < Tolerance) {
        // Removed before the rest, so that later changes of the bar can't open a second prize
        // popup.
        _progressor->ValueChanged.Remove(this);
        Object().SetActive(false);
        Engine::GameEvents::Send("OnPrizeShow");
        Engine::Popup::Show("PopupReceivePrize", {.queued = true});
    }
}

} // namespace Tamberlo::Game
