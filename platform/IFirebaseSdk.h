/*
 * Declares how the game reaches Firebase and the plain structs that cross that boundary. Slow
 * operations hand back a task to await, while logging, user data and consent are plain calls
 * without a result. Changes to the remote configuration come the other way, through an event. The
 * dependency check has to report that all is available before the default app is created.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Task.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Platform {

enum class DependencyStatus { Available, UnavailableInvalid };

constexpr std::string_view ToString(DependencyStatus status) {
    // Whatever is not Available reads as "UnavailableInvalid", so a new enumerator needs its own
    // branch here.
    return status == DependencyStatus::Available ? "Available" : "UnavailableInvalid";
}

struct FirebaseParameter {
    std::string name;
    // Equality also compares the alternative held: an integer 1 and a double 1.0 make two
    // parameters unequal.
    std::variant<std::int64_t, double, std::string> value;

    bool operator==(const FirebaseParameter&) const = default;
};

// A default-constructed value denies all four purposes, so a grant has to be set explicitly.
struct FirebaseConsent {
    bool analyticsStorage = false;
    bool adStorage = false;
    bool adUserData = false;
    bool adPersonalization = false;

    bool operator==(const FirebaseConsent&) const = default;
};

struct FirebaseConfigUpdate {
    std::string error; ///< Empty on success.
    std::vector<std::string> updatedKeys;
};

/// Firebase's app analytics, messaging and remote configuration.
class IFirebaseSdk {
public:
    virtual ~IFirebaseSdk() = default;

    virtual Engine::Task<DependencyStatus> CheckAndFixDependencies() = 0;
    /// Creates the default app, once the dependencies are available.
    virtual void CreateDefaultApp() = 0;

    virtual void LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetConsent(FirebaseConsent consent) = 0;

    /// Throws when messaging is out of reach.
    virtual Engine::Task<std::string> GetMessagingToken() = 0;

    virtual Engine::Task<> ActivateConfig() = 0;
    Engine::Event<const FirebaseConfigUpdate&> ConfigUpdated;
};

} // namespace Platform
