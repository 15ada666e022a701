/*
 * Brings up the Firebase SDK in coroutines and declares the start over at its result or at a
 * timeout, whichever comes first. Init launches Initialize once; that runs InitializeFirebase
 * beside itself and watches `_startResult`, which is empty while the start is running and then
 * true or false. The user id and the consent are stored on each call and sent at once only if the
 * SDK is available; otherwise InitializeFirebase sends them when it succeeds.
 */
#include "framework/services/firebase/FirebaseWrapper.h"

#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "platform/Sdk.h"

#include <fmt/ranges.h>

namespace Corvane::Framework {
namespace {

constexpr auto StartTimeout = 3s;

Platform::IFirebaseSdk& Sdk() {
    return Platform::Sdk<Platform::IFirebaseSdk>();
}

void Log(std::string_view message) {
    Engine::Log::Info("[FirebaseHelper] {}", message);
}

// Keeps a callback that throws from stopping those queued after it.
void SafeInvoke(const Callback<>& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Engine::Log::Error("[ActionUtility] Exception in callback: {}", error.what());
    }
}

Engine::Task<> InvokeNextFrame(Callback<> callback) {
    co_await Engine::NextFrame();
    Log("Init - Already initialized. Invoke callback");
    callback();
}

// Turns a request that throws into a logged message and `fallback`, so the callers only have to
// test the value.
template <class T>
Engine::Task<T> OrOnError(Engine::Task<T> request, T fallback) {
    try {
        co_return co_await request;
    } catch (const std::exception& error) {
        Log(error.what());
    }
    co_return fallback;
}

} // namespace

void FirebaseWrapper::Init(Callback<> callback) {
    if (callback && _initialized) {
        Run(InvokeNextFrame(std::move(callback)));
    } else if (callback) {
        // An equal callback is taken out before this one is added, so A, B, A leaves B, A: it runs
        // in the place of its latest request.
        std::erase(_onInitialized, callback);
        _onInitialized.push_back(std::move(callback));
    }
    // The flag is set before the task runs, so later calls only add their callback. A call without
    // a callback starts the SDK too.
    if (!std::exchange(_initializationStarted, true)) {
        Run(Initialize());
    }
}

void FirebaseWrapper::GetPushToken(Callback<const std::string&> callback) {
    Run(FetchPushToken(std::move(callback)));
}

void FirebaseWrapper::SetUserId(const std::string& userId) {
    _userId = userId;
    if (Available()) {
        Sdk().SetUserId(userId);
        Sdk().SetUserProperty("quorin_user_id", userId);
    }
}

void FirebaseWrapper::SetConsent(bool granted) {
    _consentGranted = granted;
    if (Available()) {
        Sdk().SetConsent({granted, granted, granted, granted});
    }
}

Engine::Task<> FirebaseWrapper::Initialize() {
    Engine::RealDelay timeout(StartTimeout);
    Run(InitializeFirebase());
    // Puts at least one frame between Init and the callbacks, even when the SDK's result is there
    // at once.
    co_await Engine::NextFrame();
    co_await Engine::WaitUntil([&] { return _startResult.has_value() || timeout.IsOver(); });
    // Set before the callbacks run, so that one which calls Init again takes the next-frame path
    // instead of joining a list that is no longer read.
    _initialized = true;
    if (!_onInitialized.empty()) {
        Log("InvokeOnInitializedCallback");
    }
    // The exchange empties the member first, so the loop walks a list of its own that no callback
    // can change.
    for (const Callback<>& callback : std::exchange(_onInitialized, {})) {
        SafeInvoke(callback);
    }
}

Engine::Task<> FirebaseWrapper::InitializeFirebase() {
    using Platform::DependencyStatus;
    Log("CheckAndFixDependenciesAsync - start");
    const auto status = co_await OrOnError(Sdk().CheckAndFixDependencies(), DependencyStatus::UnavailableInvalid);
    Log("CheckAndFixDependenciesAsync - done");
    if (status != DependencyStatus::Available) {
        Engine::Log::Error("[FirebaseHelper] Could not resolve all Firebase dependencies: {}", ToString(status));
        _startResult = false;
        co_return;
    }
    Sdk().CreateDefaultApp();
    Sdk().ConfigUpdated.Add(this, &FirebaseWrapper::OnRemoteConfigUpdate);
    // Must come before the two calls below: they reach the SDK only if Available, which reads this
    // field.
    _startResult = true;
    if (!_userId.empty()) {
        SetUserId(_userId);
    }
    // Empty means that no answer was ever given. A refusal is a value too, and is sent like a
    // grant.
    if (_consentGranted) {
        SetConsent(*_consentGranted);
    }
}

Engine::Task<> FirebaseWrapper::FetchPushToken(Callback<const std::string&> callback) {
    Log("GetPushToken - Start");
    // Waits for the result and not for `_initialized`, which a timeout sets while the SDK may
    // still be starting.
    co_await Engine::WaitUntil([this] { return _startResult.has_value(); });
    if (!Available()) {
        Log("GetPushToken - Not available");
        co_return;
    }
    Log("GetPushToken - Start fetching token");
    const std::string token = co_await OrOnError(Sdk().GetMessagingToken(), std::string());
    if (token.empty()) {
        Log("GetPushToken - token is empty");
    } else {
        Log("GetPushToken - Success");
        callback(token);
    }
}

void FirebaseWrapper::OnRemoteConfigUpdate(const Platform::FirebaseConfigUpdate& update) {
    if (!update.error.empty()) {
        Log("OnRemoteConfigUpdate. Error: " + update.error);
        return;
    }
    Log(fmt::format("OnRemoteConfigUpdate. Updated keys: {}", fmt::join(update.updatedKeys, ", ")));
    Run(Sdk().ActivateConfig());
}

} // namespace Corvane::Framework
