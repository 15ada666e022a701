#pragma once

#include "engine/core/Event.h"
#include "engine/render/Visual.h"
#include "engine/scene/GameObject.h"

namespace Engine {

/// The showing and hiding that views and popups share: a fade in real time, with an event at each end. While it
/// hides, nothing in it takes input.
class Transition : public Visual {
public:
    Event<> ShowStarted;
    Event<> ShowFinished;
    Event<> HideStarted;
    Event<> HideFinished;

    void Describe(Fields& fields) override;
    void Update() override;
    void Adjust(Placement& placement) const override;

    /// Whether it stands still, fully visible.
    bool IsShown() const { return _phase == Phase::Shown && Object().IsActive(); }

protected:
    enum class Phase { Hidden, Showing, Shown, Hiding };

    Phase GetPhase() const { return _phase; }
    void Reset(Phase phase);
    void BeginShowing(bool instant);
    void BeginHiding(bool instant);

    /// Runs after HideFinished, unless a handler of that has shown it again.
    virtual void OnHidden() = 0;

private:
    void SetVisibility(float visibility);

    Phase _phase = Phase::Shown;
    float _visibility = 1;
    Seconds _showDuration{0.3};
    Seconds _hideDuration{0.18};
    glm::vec2 _slide{0};   ///< Where it comes from and goes to.
    Ref<GameObject> _pops; ///< Grows into place.
};

} // namespace Engine
