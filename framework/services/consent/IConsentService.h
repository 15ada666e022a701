#pragma once

#include "engine/core/Event.h"
#include "engine/core/Owner.h"
#include "platform/IConsentSdk.h"

#include <functional>
#include <string_view>

namespace Corvane::Framework {

using ConsentStatus = Platform::ConsentStatus;

constexpr std::string_view ToString(ConsentStatus status) {
    switch (status) {
    case ConsentStatus::Unknown: return "Unknown";
    case ConsentStatus::NotRequired: return "NotRequired";
    case ConsentStatus::Required: return "Required";
    case ConsentStatus::Obtained: return "Obtained";
    }
    return "";
}

constexpr bool IsGranted(ConsentStatus status) {
    return status == ConsentStatus::NotRequired || status == ConsentStatus::Obtained;
}

/// What is known of the player's consent to personalised ads.
class IConsentStatusHolder {
public:
    virtual ~IConsentStatusHolder() = default;

    virtual Framework::ConsentStatus ConsentStatus() const = 0;
    /// Whether a request has ended, even one that left the status unknown.
    virtual bool ConsentStatusReady() const = 0;

    bool ConsentGranted() const { return IsGranted(ConsentStatus()); }
    bool ConsentResolved() const { return ConsentStatus() != ConsentStatus::Unknown; }
};

class IConsentService : public IConsentStatusHolder {
public:
    /// Finds out the status unless it is known, asking the player if need be.
    virtual void RequestConsentInformation() = 0;
    /// The same, and runs `callback` once the first request has ended, unless `owner` is gone by then.
    virtual void RequestConsentInformation(Engine::Owner* owner, std::function<void()> callback) = 0;

    /// Raised with `ConsentGranted` at the end of every request.
    Engine::Event<bool> OnConsentStatusReady;
};

class IConsentTracker {
public:
    virtual ~IConsentTracker() = default;

    virtual void TrackConsentStatus(ConsentStatus status) = 0;
};

} // namespace Corvane::Framework
