/*
 * Runs one loop per enabled button, which reads the time left from `HeistController` each second
 * and swaps the timer for the ready mark at the end. The loop then stops, and a restarted
 * countdown or a new enabling starts it again.
 */
#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/EventController.h"
#include "game/meta/heist/HeistController.h"
#include "game/meta/heist/HeistTime.h"

namespace Tamberlo::Game {

/// On a heist button: counts down to the next heist while its object is active, then shows that it is ready.
class HeistCountdown : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override {
        fields.Required("timer", _timer).Required("notif", _notif).Required("timerText", _timerText);
    }

    void OnEnable() override {
        EventController::AddListener<EventMessage::HeistTimerRestarted>(this, &HeistCountdown::HeistTimerRestarted);
        // The countdown may have moved while the object was inactive, so the loop starts without
        // waiting for an event.
        HeistTimerRestarted();
    }

    void OnDisable() override {
        EventController::RemoveListener<EventMessage::HeistTimerRestarted>(this);
        StopTasks();
    }

private:
    void HeistTimerRestarted() {
        // Without this, each restart would leave one more loop running.
        StopTasks();
        Run(TimeUpdateRoutine());
    }

    Engine::Task<> TimeUpdateRoutine() {
        while (true) {
            const HeistController& heist = HeistController::Instance();
            const bool ready = heist.IsAvailable();
            // Set before the check for the end, so the last pass leaves "0:00" in the text.
            _timerText->SetText(HeistTimeText(heist.TimeLeft()));
            _timer->SetActive(!ready);
            _notif->SetActive(ready);
            if (ready) {
                co_return;
            }
            co_await Engine::RealDelay(1s);
        }
    }

    Engine::Ref<Engine::GameObject> _timer;
    Engine::Ref<Engine::GameObject> _notif;
    Engine::Ref<Engine::Text> _timerText;
};

ENGINE_COMPONENT(HeistCountdown);

} // namespace Tamberlo::Game
