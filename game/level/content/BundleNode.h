#pragma once

#include "engine/bundles/AssetBundle.h"
#include "engine/core/Ref.h"

namespace Tamberlo::Game {

/// The bundle of the level to play.
struct BundleNode {
    Engine::Ref<Engine::AssetBundle> AssetBundle;

    /// Loads the bundle's scene at once, beside the others. False when it has none or a malformed one.
    bool LoadSceneFromBundle() const;
};

} // namespace Tamberlo::Game
