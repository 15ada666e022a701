/*
 * Measures loading time with the platform's performance tuner, driven by scene loads alone.
 * Loading the start scene opens a record tagged with the kind of start and the network, and the
 * first lobby or level scene after it closes the record. The handle held in between tells whether
 * a record is running. The component survives scene changes, since a record begins in one scene
 * and ends in another.
 */
#include "engine/core/Device.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "game/core/SceneNames.h"
#include "platform/IPerformanceTunerSdk.h"
#include "platform/Sdk.h"

#include <optional>
#include <utility>

namespace Tamberlo::Game {

namespace {

using Platform::LoadingState;
using Platform::NetworkConnectivity;

constexpr char FirstStartKey[] = "FirstStart";
constexpr int StartSceneNumber = 1;

struct Process {
    // Stays true until the first record of the process takes it.
    bool coldStart = true;
};

LoadingState TakeLoadingState() {
    const bool firstRun = Engine::Prefs::GetInt(FirstStartKey) == 0;
    Engine::Prefs::SetInt(FirstStartKey, 1);
    // Cleared before the first-run check, so a first run uses up the cold start too. A new install
    // gives FirstRun and then, on coming back to the start scene in the same process, HotStart; a
    // later launch gives ColdStart.
    const bool coldStart = std::exchange(Engine::Global<Process>().coldStart, false);
    if (firstRun) {
        return LoadingState::FirstRun;
    }
    return coldStart ? LoadingState::ColdStart : LoadingState::HotStart;
}

NetworkConnectivity Connectivity() {
    switch (Engine::Device::GetReachability()) {
    case Engine::Reachability::ReachableViaCarrierDataNetwork: return NetworkConnectivity::CellularNetwork;
    case Engine::Reachability::ReachableViaLocalAreaNetwork: return NetworkConnectivity::Wifi;
    // Leaves the switch for the shared return, so being offline is reported as Unspecified.
    case Engine::Reachability::NotReachable: break;
    }
    return NetworkConnectivity::Unspecified;
}

/// Has the performance tuner time the way from the start scene to the lobby or, for a new player, the first level.
class AndroidPerformanceController : public Engine::Component {
public:
    void OnEnable() override { Engine::Scenes::Loaded().Add(this, &AndroidPerformanceController::OnSceneLoaded); }
    void Start() override { Object().KeepAcrossLoads(); }
    void OnDisable() override { Engine::Scenes::Loaded().Remove(this); }

private:
    static Platform::IPerformanceTunerSdk& Tuner() { return Platform::Sdk<Platform::IPerformanceTunerSdk>(); }

    void OnSceneLoaded(Engine::Scene& scene, Engine::LoadMode /*mode*/) {
        if (scene.Name() == SceneNames::Start) {
            // The handle check on the other branch matters because StopRecord dereferences it
            // unconditionally. Lobby and level loads with no record running are ignored.
            StartRecord();
        } else if (_handle && (scene.Name() == SceneNames::Lobby || scene.Name() == SceneNames::LevelCore)) {
            StopRecord();
        }
    }

    void StartRecord() {
        // The tuner is started once, ahead of the first record, and its upload handler is likewise
        // added only once.
        if (!std::exchange(_inited, true)) {
            InitTuner();
        }
        // TakeLoadingState changes what it reads, so it must be called once per record; the log
        // below uses the stored result instead of asking again.
        const Platform::LoadingTimeMetadata metadata{
            .state = TakeLoadingState(), .network = Connectivity(), .scene = StartSceneNumber};
        _handle = Tuner().StartRecordingLoadingTime(metadata);
        Engine::Log::Error("================StartRecord: network = {}, {}", ToString(metadata.network),
                           ToString(metadata.state));
    }

    void StopRecord() {
        // Emptying the handle while reading it closes a record only once: after start scene,
        // lobby, level, the lobby stops it and the level finds nothing to stop.
        const int handle = *std::exchange(_handle, std::nullopt);
        const Platform::TunerCode code = Tuner().StopRecordingLoadingTime(handle);
        Engine::Log::Error("================StopRecord: {}, code = {}", handle, ToString(code));
    }

    void InitTuner() {
        Engine::Log::Info("Android Performance Tuner started with code: {}", ToString(Tuner().Start()));
        Tuner().Uploaded.Add(this, [](const std::string& request) {
            Engine::Log::Info("Telemetry uploaded with request name: {}", request);
        });
    }

    std::optional<int> _handle; ///< Of the running record.
    bool _inited = false;
};

} // namespace

ENGINE_COMPONENT(AndroidPerformanceController);

} // namespace Tamberlo::Game
