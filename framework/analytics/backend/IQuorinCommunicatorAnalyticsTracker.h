#pragma once

#include "engine/core/Json.h"

#include <exception>
#include <string>

namespace Corvane::Framework::Analytics {

/// Where the backend client's own analytics go. It is called on the main thread.
class IQuorinCommunicatorAnalyticsTracker {
public:
    virtual ~IQuorinCommunicatorAnalyticsTracker() = default;

    virtual bool IsInitialized() const = 0;
    virtual void SetUserId(const std::string& uid) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void TrackEvent(const std::string& name, const Engine::Json& properties) = 0;
    /// The exception may be null.
    virtual void TrackError(const std::string& name, std::exception_ptr exception, const Engine::Json& properties) = 0;
    /// Whether a reply of this type with this error code is to be reported.
    virtual bool CheckErrorCodeTracking(const std::string& messageType, const std::string& errorCode) const = 0;
};

} // namespace Corvane::Framework::Analytics
