#pragma once

#include "engine/core/Event.h"
#include "engine/core/Owner.h"
#include "framework/services/runtime/Callback.h"
#include "framework/services/social/SocialUserProfile.h"

#include <memory>
#include <string>

namespace Corvane::Framework {

/// Signs the player in to a social network and keeps their profile.
class SocialProvider : public Engine::Owner {
public:
    /// Starts a sign-in, which ends in exactly one of the two callbacks, unless a later call replaces it.
    virtual void Init(Callback<> callback, Callback<> failCallback) = 0;
    /// Empty while the player is not known.
    virtual std::string GetPlayerUserID() const { return _playerProfile ? _playerProfile->Id : ""; }

    /// A sign-in has succeeded.
    bool Initialized() const { return _playerProfile != nullptr; }
    const std::string& NetworkType() const { return _networkType; }
    /// Null until then.
    const SocialUserProfile* PlayerProfile() const { return _playerProfile.get(); }

    Engine::Event<> InitializationComplete;
    Engine::Event<> InitializationFailed;

protected:
    explicit SocialProvider(std::string networkType) : _networkType(std::move(networkType)) {}

    void DispatchEventInitializationComplete() const { InitializationComplete.Raise(); }
    void DispatchEventInitializationFailed() const { InitializationFailed.Raise(); }

    std::unique_ptr<SocialUserProfile> _playerProfile;

private:
    std::string _networkType;
};

} // namespace Corvane::Framework
