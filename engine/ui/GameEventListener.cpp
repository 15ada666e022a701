#include "engine/ui/Actions.h"
#include "engine/ui/GameEvents.h"

#include <map>
#include <string>

namespace Engine {

namespace {

/// Wires game events to actions while it is active: `{"on": {"ShowFail": {"opens": "PopupFail"}}}`.
class GameEventListener : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("on", _actions); }
    void OnEnable() override { GameEvents::Received().Add(this, &GameEventListener::OnGameEvent); }
    void OnDisable() override { GameEvents::Received().Remove(this); }

private:
    void OnGameEvent(const std::string& name) {
        if (const auto found = _actions.find(name); found != _actions.end()) {
            found->second.Run(Object());
        }
    }

    std::map<std::string, Actions> _actions;
};

} // namespace

ENGINE_COMPONENT(GameEventListener);

} // namespace Engine
