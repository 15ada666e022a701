/*
 * Loads a skeleton file, advances its animation in Update and draws the pose slot by slot. The
 * Skeleton and the AnimationState share one constant SkeletonData and are only replaced together,
 * by Use. Describe takes the skeleton before the skins and the animation, since both are looked up
 * by name in its data.
 */
#include "engine/animation/SkeletonAnimation.h"

#include "engine/animation/SkeletonFile.h"
#include "engine/core/Time.h"
#include "engine/render/Painter.h"
#include "engine/storage/Content.h"

#include <fmt/format.h>

namespace Engine {

ENGINE_COMPONENT(SkeletonAnimation);

SkeletonAnimation::SkeletonAnimation() {
    // Empty data fills both optionals from the start, so the other methods can dereference them
    // without a check.
    Use({});
}

void SkeletonAnimation::Describe(Fields& fields) {
    Drawable::Describe(fields);
    bool loop = false;
    fields("loop", loop)("realTime", _realTime);
    if (const auto skeleton = fields.Take("skeleton")) {
        const auto file = skeleton->As<std::string>();
        if (!Content::Exists(file)) {
            skeleton->Fail(fmt::format("there is no skeleton '{}'", file));
        }
        Use(ReadSkeletonFile({.file = file, .onMention = skeleton->Context().onMention}));
        _hasData = true;
    }
    if (const auto skins = fields.Take("skins")) {
        Wear(*skins);
    }
    if (const auto animation = fields.Take("animation")) {
        _animationName = animation->As<std::string>();
        if (!_skeleton->Data().FindAnimation(_animationName)) {
            animation->Fail(fmt::format("the skeleton has no animation '{}'", _animationName));
        }
        _state->SetAnimation(0, _animationName, loop);
        // Poses the skeleton now instead of at the first Update.
        _state->Apply(*_skeleton);
    }
}

void SkeletonAnimation::Use(SkeletonData data) {
    const auto shared = std::make_shared<const SkeletonData>(std::move(data));
    // Both are built anew, which drops a skin or animation set before.
    _skeleton.emplace(shared);
    _state.emplace(shared);
}

void SkeletonAnimation::Wear(const Field& skinNames) {
    // Gathered apart and handed over whole, so a name that fails leaves the present skin in place.
    Skin outfit;
    for (const Field& name : skinNames.Elements()) {
        const Skin* skin = _skeleton->Data().FindSkin(name.As<std::string>());
        if (!skin) {
            name.Fail("the skeleton has no such skin");
        }
        outfit.AddSkin(*skin);
    }
    _skeleton->SetSkin(std::move(outfit));
}

void SkeletonAnimation::Update() {
    // The state advances first, so that the pose belongs to this frame's time.
    _state->Update(static_cast<float>((_realTime ? Time::RealDelta() : Time::Delta()).count()));
    _state->Apply(*_skeleton);
}

void SkeletonAnimation::Draw(Painter& painter) {
    const SkeletonData& data = _skeleton->Data();
    // Back to front, so that later pictures cover earlier ones.
    for (const std::size_t slot : data.drawOrder) {
        if (const Attachment* shown = _skeleton->ShownAttachment(slot)) {
            const Color tint = GetColor() * _skeleton->Slots()[slot].color * shown->color;
            // The attachment's own transform applies first, then the bone's, which leads to the
            // skeleton's coordinates.
            painter.DrawPicture(shown->picture, shown->area, tint,
                                _skeleton->Bones()[data.slots[slot].bone].world * shown->transform);
        }
    }
}

} // namespace Engine
