#pragma once

#include "engine/animation/Clip.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Plays one clip at a time; each clip is a state. Whenever the animator becomes enabled it begins with the clip
/// "start", if it has one, and when it is disabled the objects stay as they are.
///
/// Fields: "clips" by name, "start", "triggers" (the clip that each leads to) and "realTime" (ignore the time scale).
class Animator final : public Component {
public:
    /// With the clip's name, in the first update that plays it.
    Event<const std::string&> StateEntered;
    Event<const AnimationEvent&> EventFired;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override { _startOver = true; }
    void Update() override;

    /// Switches to the trigger's clip in the next update, however late that comes. An unknown trigger is logged.
    void SetTrigger(std::string_view trigger);

    /// Plays the current clip again, from a share of its length between 0 and 1.
    void Replay(float normalisedTime);

    /// The name of the current clip; empty while there is none.
    const std::string& CurrentState() const { return _state; }

private:
    void StartOverIfDue();
    void Enter(const std::string& state);

    std::map<std::string, Clip> _clips;
    std::map<std::string, std::string, std::less<>> _triggers;
    std::string _start;
    bool _realTime = false;

    std::string _state;
    Clip* _clip = nullptr;
    std::optional<Playhead> _playhead;
    std::optional<std::string> _triggered;
    bool _announced = false;
    bool _startOver = true;
};

} // namespace Engine
