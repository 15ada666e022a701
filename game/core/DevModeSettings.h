#pragma once

#include "game/core/MonoSingleton.h"

namespace Tamberlo::Game {

/// Switches for developers, set in the start scene.
class DevModeSettings : public MonoSingleton<DevModeSettings> {
public:
    void Describe(Engine::Fields& fields) override;

    bool UnlockAllLevels = false;
    bool AdTest = false;
    bool LocalLoad = false;
    /// Levels come straight from the app, so only the packed ones can be played.
    bool NotUseBundles = false;
    bool MoneyCheat = false;
    /// Bundles come from the content server's folder for local builds.
    bool ForLocalBuild = false;

private:
    void InitSingleton() override { Object().KeepAcrossLoads(); }
};

} // namespace Tamberlo::Game
