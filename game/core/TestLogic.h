#pragma once

#include "framework/services/config/Config.h"
#include "game/core/GameFlags.h"

namespace Tamberlo::Game {

/// The game's view of the remote configuration: once that is ready, its values are copied into `Flags()` and
/// `OnDataFetched` is raised. It also counts the launches and the seconds played.
class TestLogic final : public Corvane::Framework::Config {
public:
    static constexpr char PROJECT_ID[] = "o0001_quillmoor_2";

    /// The first call starts loading the configuration.
    static TestLogic& Instance();

    /// The target of a quest of the secret collection, from 1 to 6; 0 for any other.
    static int GetQuestValueByInd(int ind);
    /// The configuration's "debug", read anew at each call.
    static bool GetDebug();

    Corvane::Framework::QuorinProjectKeys GetQuorinProjectKeys() const override;

private:
    TestLogic();

    void Initialize();
    void OnConfigInitialized(Config& config);
};

} // namespace Tamberlo::Game
