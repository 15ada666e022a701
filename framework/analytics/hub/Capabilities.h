#pragma once

#include "engine/core/Json.h"
#include "framework/analytics/hub/CommonAnalyticsEventProperties.h"
#include "framework/analytics/hub/LevelAnalyticsProperties.h"
#include "framework/services/analytics/IAttributionReceiver.h"
#include "platform/UserPropertyValue.h"

#include <exception>
#include <string>

// What a tracker module can do: it implements any of these, and of the interfaces that the framework's services
// report to, and the hub gives it the calls that it can take. Event properties are an object, or null for none.

namespace Corvane::Framework::Analytics {

using Platform::UserPropertyMap;
using Platform::UserPropertyValue;

/// Anything that can be registered with the hub.
class IAnalyticsTrackerModule {
public:
    virtual ~IAnalyticsTrackerModule() = default;
};

class IEventAnalyticsTracker {
public:
    virtual ~IEventAnalyticsTracker() = default;

    /// The hub calls a module that is off like any other; what off means is up to the module.
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void TrackEvent(const std::string& type, const Engine::Json& properties) = 0;
};

class IUserIdAnalyticsTracker {
public:
    virtual ~IUserIdAnalyticsTracker() = default;

    virtual void SetUserId(const std::string& id) = 0;
};

class ISetUserPropertyAnalyticsTracker {
public:
    virtual ~ISetUserPropertyAnalyticsTracker() = default;

    virtual void SetUserProperty(const std::string& name, const UserPropertyValue& value) = 0;
};

/// A module that also wants the counters that the hub derives from ad reports.
class IUserPropertiesAnalyticsTracker : public ISetUserPropertyAnalyticsTracker {};

class ICommonEventPropertiesTracker {
public:
    virtual ~ICommonEventPropertiesTracker() = default;

    virtual void SetCommonEventProperties(const CommonAnalyticsEventProperties& properties) = 0;
};

class IErrorAnalyticsTracker {
public:
    virtual ~IErrorAnalyticsTracker() = default;

    virtual void TrackError(const std::string& condition, const std::string& stackTrace) = 0;
    virtual void TrackError(std::exception_ptr exception, const std::string& condition) = 0;
};

class ILevelProgressAnalyticsTracker {
public:
    virtual ~ILevelProgressAnalyticsTracker() = default;

    virtual void TrackLevelStarted(const LevelStartedAnalyticsProperties& properties) = 0;
    virtual void TrackLevelCompleted(const LevelCompletedAnalyticsProperties& properties) = 0;
    virtual void TrackLevelFailed(const LevelFailedAnalyticsProperties& properties) = 0;
};

class IABTestsAnalyticsTracker {
public:
    virtual ~IABTestsAnalyticsTracker() = default;

    /// The experiments whose group changed since the last report, each with its group.
    virtual void TrackABTests(const Engine::Json& tests) = 0;
};

class ITestsActivationAnalyticsTracker {
public:
    virtual ~ITestsActivationAnalyticsTracker() = default;

    virtual void TrackTestsActivationEvent(const Engine::Json& properties) = 0;
};

/// A module that learns where the install came from.
class IAttributionAnalyticsSource {
public:
    virtual ~IAttributionAnalyticsSource() = default;

    /// The receiver must last as long as frames run.
    virtual void RegisterAttributionTracker(IAttributionReceiver& receiver) = 0;
};

class IAttributionAnalyticsTracker : public IAttributionReceiver {
public:
    virtual void SetAttributionPropertyPrefix(const std::string& prefix) = 0;
    virtual void SetDeeplink(const std::string& link) = 0;
};

} // namespace Corvane::Framework::Analytics
