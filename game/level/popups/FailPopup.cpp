/*
 * Records a failure, offers a paid continue, and restarts the level once the countdown bar is
 * empty. Start writes the price once, while Update polls the bar and recolours the price. The
 * price, the closing state and the restart come from ContinuePopup.
 */
#include "engine/scene/GameObject.h"
#include "engine/ui/Progressor.h"
#include "engine/ui/Text.h"
#include "game/level/flow/LevelAnalytics.h"
#include "game/level/popups/ContinuePopup.h"
#include "game/services/ads/AdController.h"

#include <fmt/format.h>

namespace Tamberlo::Game {

/// The continue popup with a price tag and a countdown, at whose end the level restarts.
class FailPopup : public ContinuePopup {
public:
    void Describe(Engine::Fields& fields) override {
        ContinuePopup::Describe(fields);
        fields.Required("countdownProgressor", _countdownProgressor).Required("continuePriceText", _continuePriceText);
        fields("enoughMoneyColor", _enoughMoneyColor)("notEnoughMoneyColor", _notEnoughMoneyColor);
    }

    void Start() override {
        LevelAnalytics::RecordFailure();
        _continuePriceText->SetText(fmt::to_string(Price()));
        ContinuePopup::Start();
    }

    void Update() override {
        if (_countdownProgressor->Value() <= 0) {
            Restart();
        }
        // Checked in each frame, so a change in what the player can afford shows while the popup
        // is open.
        _continuePriceText->SetColor(CanAfford() ? _enoughMoneyColor : _notEnoughMoneyColor);
    }

private:
    void OnRestartClick() override {
        // Keeps a click during the closing from restarting again. The countdown's end restarts
        // without asking for an interstitial.
        if (!IsClosing()) {
            AdController::TryShowInterstitial("SubLevelFail");
            Restart();
        }
    }

    Engine::Ref<Engine::Progressor> _countdownProgressor;
    Engine::Ref<Engine::Text> _continuePriceText;
    Engine::Color _enoughMoneyColor;
    Engine::Color _notEnoughMoneyColor;
};

ENGINE_COMPONENT(FailPopup);

} // namespace Tamberlo::Game
