#pragma once

#include "engine/animation/AnimationState.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/Drawable.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {

/// Plays and draws a skeleton at its object, in the world or under a canvas.
///
/// Fields: "skeleton" (a content file), "animation" (played on track 0 from the start), "loop", "skins" (worn one over
/// another) and "realTime" (ignore the time scale). The skeleton is there before any component's Awake.
class SkeletonAnimation final : public Drawable {
public:
    SkeletonAnimation();

    void Describe(Fields& fields) override;
    void Update() override;
    void Draw(Painter& painter) override;

    /// False while no skeleton file is set. The skeleton and the state are then empty.
    bool HasData() const { return _hasData; }

    Skeleton& GetSkeleton() { return *_skeleton; }
    AnimationState& State() { return *_state; }
    const std::string& AnimationName() const { return _animationName; }

private:
    void Use(SkeletonData data);
    void Wear(const Field& skinNames);

    std::optional<Skeleton> _skeleton;
    std::optional<AnimationState> _state;
    std::string _animationName;
    bool _hasData = false;
    bool _realTime = false;
};

} // namespace Engine
