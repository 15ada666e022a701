#pragma once

#include "engine/core/Owner.h"
#include "framework/services/runtime/Callback.h"
#include "platform/IFirebaseSdk.h"

#include <optional>
#include <string>
#include <vector>

namespace Corvane::Framework {

/// Starts the Firebase SDK once without letting it hold up the game, and keeps the user id and the consent for it
/// until it is there.
class FirebaseWrapper final : public Engine::Owner {
public:
    /// The SDK has started and works. This may turn true after `Initialized`.
    bool Available() const { return _startResult == true; }
    /// The SDK's start has ended, or has taken too long to wait for.
    bool Initialized() const { return _initialized; }

    /// The callback runs once `Initialized`, never inside this call; given twice, it runs once.
    void Init(Callback<> callback);
    /// Waits for the SDK however long it takes. Without a token, the callback never runs.
    void GetPushToken(Callback<const std::string&> callback);
    void SetUserId(const std::string& userId);
    void SetConsent(bool granted);

private:
    Engine::Task<> Initialize();
    Engine::Task<> InitializeFirebase();
    Engine::Task<> FetchPushToken(Callback<const std::string&> callback);
    void OnRemoteConfigUpdate(const Platform::FirebaseConfigUpdate& update);

    bool _initializationStarted = false;
    bool _initialized = false;
    std::optional<bool> _startResult;
    std::vector<Callback<>> _onInitialized;
    std::string _userId;
    std::optional<bool> _consentGranted;
};

} // namespace Corvane::Framework
