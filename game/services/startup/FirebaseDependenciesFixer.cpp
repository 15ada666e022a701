/*
 * Starts Firebase in two stages: first the SDK's dependency check, then, once the remote
 * configuration arrives, the console settings and FirebaseHelper::Init. The result of the first
 * stage is kept in _status, which decides whether the second goes ahead. The object is kept across
 * scene loads so that the waiting coroutine and the callback outlive the first scene.
 */
#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "framework/services/firebase/FirebaseHelper.h"
#include "game/core/TestLogic.h"
#include "game/services/console/LogConsole.h"
#include "platform/IFirebaseSdk.h"
#include "platform/Sdk.h"

namespace Tamberlo::Game {

namespace {

namespace FirebaseHelper = Corvane::Framework::FirebaseHelper;

/// Has the Firebase SDK repair what it needs on the device, and starts it once the remote configuration is ready.
class FirebaseDependenciesFixer : public Engine::Component {
public:
    void Awake() override { Object().KeepAcrossLoads(); }
    void Start() override { Run(StartFirebase()); }

private:
    bool FirebaseIsAvailable() const { return _status == Platform::DependencyStatus::Available; }

    Engine::Task<> FixDependenciesAsync() {
        _status = co_await Platform::Sdk<Platform::IFirebaseSdk>().CheckAndFixDependencies();
        if (!FirebaseIsAvailable()) {
            Engine::Log::Error("Fixer not resolve all firebase dependencies: {}", ToString(_status));
        }
    }

    Engine::Task<> StartFirebase() {
        co_await FixDependenciesAsync();
        // Registered only after the dependency check has finished, so OnConfigInitialized reads
        // the real outcome and not the initial value of _status.
        TestLogic::Instance().AddOnInitializedCallback(this, &FirebaseDependenciesFixer::OnConfigInitialized);
        co_await Engine::WaitUntil(FirebaseHelper::Initialized);
        Engine::Log::Info("FirebaseHelper inited");
    }

    void OnConfigInitialized(Corvane::Framework::Config& /*config*/) {
        // With dependencies unresolved, neither the console settings nor Init is reached.
        if (!FirebaseIsAvailable()) {
            Engine::Log::Error("Firebase is not available");
            return;
        }
        LogConsole::SetDevMode(Flags().InTestMode);
        LogConsole::SetFirebaseDebug();
        FirebaseHelper::Init();
    }

    Platform::DependencyStatus _status = Platform::DependencyStatus::Available;
};

} // namespace

ENGINE_COMPONENT(FirebaseDependenciesFixer);

} // namespace Tamberlo::Game
