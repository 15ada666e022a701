#pragma once

#include "engine/core/Event.h"

#include <string>

namespace Platform {

/// The service that sends messages to the device from outside.
class IPushSdk {
public:
    virtual ~IPushSdk() = default;

    /// While consent is required and not given, the SDK does nothing.
    virtual void SetConsentRequired(bool required) = 0;
    virtual void SetConsentGiven(bool given) = 0;
    virtual void Initialize(const std::string& appId) = 0;
    /// Names the player, so that a message can be sent to them alone.
    virtual void Login(const std::string& externalId) = 0;

    /// Raised with the raw payload of a message that the player has opened.
    Engine::Event<const std::string&> Clicked;
};

} // namespace Platform
