/*
 * Sets up a speech bubble, keeps its text readable and removes it again. `Init` does all the
 * wiring, so it has to be called once the bubble exists: it ties the bubble to its bone, fetches
 * the text and starts the removal timer. The bubble goes after five seconds, or sooner if the
 * level is unloaded or the exit is clicked.
 */
#include "game/level/story/PhraseBubble.h"

#include "engine/animation/BoneFollower.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/DebugLog.h"
#include "game/core/GameState.h"
#include "game/core/MainMessageBus.h"
#include "game/core/localization/LocalizationController.h"

#include <cmath>

namespace Tamberlo::Game {

ENGINE_COMPONENT(PhraseBubble);

void PhraseBubble::Describe(Engine::Fields& fields) {
    fields.Required("boneFollower", _boneFollower).Required("bubbleText", _bubbleText);
}

void PhraseBubble::Init(int bundleNumber, int bubbleIndex, Engine::Ref<Engine::SkeletonAnimation> skeletonAnimation) {
    Bus().OnLevelUnloaded.Receive.Add(this, [this](LevelEndState) { Object().Destroy(); });
    Bus().OnExitClick.Receive.Add(this, [this] { Object().Destroy(); });

    const std::string bone = fmt::format("bubble_{}", bubbleIndex);
    _boneFollower->Follow(std::move(skeletonAnimation), bone);
    // A missing bone is only reported; the text is still set and the bubble still removed on time.
    if (!_boneFollower->HasBone()) {
        DebugError("Error: there is no {} bone", bone);
    }
    DebugLog("[PhraseBubble] currentLevel: {}, currentLevelId: {}, int: {}", GameState::Instance().CurrentLevel(),
             GameState::Instance().CurrentLevelId(), bubbleIndex);
    _bubbleText->SetText(
        LocalizationController::GetString(fmt::format("SPINE_BUBBLE_{}_{}", bundleNumber, bubbleIndex)));
    Run(RemoveLater());
}

// A bone may mirror the bubble to turn its tail; the text must still read from left to right.
void PhraseBubble::LateUpdate() {
    float& textScale = _bubbleText->Object().Local().scale.x;
    // Gives the text the sign of the bubble's own scale. With the bubble at -1 the text becomes -1
    // too, and the two mirrorings cancel out; the size of the text is kept.
    textScale = std::copysign(textScale, Object().Local().scale.x);
}

Engine::Task<> PhraseBubble::RemoveLater() {
    co_await Engine::Delay(5s);
    Object().Destroy();
}

} // namespace Tamberlo::Game
