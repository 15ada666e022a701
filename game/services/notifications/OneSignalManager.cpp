/*
 * Sets up the push SDK once per run, logs the player in to it after each successful game login,
 * and hands the payload of a clicked message to analytics, marked "push".
 */
#include "engine/core/Global.h"
#include "engine/core/Settings.h"
#include "engine/scene/GameObject.h"
#include "game/core/DebugLog.h"
#include "game/core/MainMessageBus.h"
#include "game/services/analytics/AnalyticCore.h"
#include "game/services/profile/Network.h"
#include "platform/IPushSdk.h"
#include "platform/Sdk.h"

#include <string>
#include <utility>

namespace Tamberlo::Game {

namespace {

/// Starts the push service, tells it who the player is, and reports the messages that the player opens.
class OneSignalManager : public Engine::Component {
public:
    void Start() override {
        Object().KeepAcrossLoads();
        Init();
    }

private:
    static constexpr char KEY[] = "push.appId";

    // Held globally rather than in the component, so that another instance of the component finds
    // the flag set and leaves the SDK alone.
    struct Shared {
        bool initialized = false;
    };

    void Init() {
        DebugLog("[OneSignalManager] Init");
        if (std::exchange(Engine::Global<Shared>().initialized, true)) {
            return;
        }
        auto& sdk = Platform::Sdk<Platform::IPushSdk>();
        // Consent is demanded before the start and given only once the click listener is in place,
        // so the SDK holds back until this class can hear of a click.
        sdk.SetConsentRequired(true);
        sdk.Initialize(Engine::Settings::GetString(KEY));
        sdk.Clicked.Add(this, HandleNotificationOpened);
        sdk.SetConsentGiven(true);
        Bus().OnLoginSucceed.Receive.Add(this, SetUserId);
    }

    static void SetUserId() {
        // An id of 0 or less stands for no user and is not passed on.
        if (const int userId = Network::Instance().UserId(); userId > 0) {
            DebugLog("[OneSignalManager] SetUserId {}", userId);
            Platform::Sdk<Platform::IPushSdk>().Login(std::to_string(userId));
        }
    }

    static void HandleNotificationOpened(const std::string& rawPayload) {
        DebugLog("[OneSignalManager] HandleNotificationOpened");
        AnalyticCore::Instance().NotifyReceived("push", rawPayload);
    }
};

} // namespace

ENGINE_COMPONENT(OneSignalManager);

} // namespace Tamberlo::Game
