#pragma once

#include "backend/client/login/AuthBinding.h"

#include <string>

// The outside accounts that can lead back to a backend user. IdFetchers.h tells where their ids come from.

namespace Corvane::Quorin {

class DeviceIdBinding : public AuthBinding {
public:
    explicit DeviceIdBinding(AuthSubsystem& auth);
};

class AdvertisingIdBinding : public AuthBinding {
public:
    explicit AdvertisingIdBinding(AuthSubsystem& auth);
};

class AmazonBinding : public AuthBinding {
public:
    explicit AmazonBinding(AuthSubsystem& auth);
};

/// It shows the server the access token of the player's sign-in.
class FacebookBinding : public AuthBinding {
public:
    explicit FacebookBinding(AuthSubsystem& auth);

protected:
    std::string GetAuthToken() const override;
    void FillExtraParameters(QuorinObject& data) const override;
};

} // namespace Corvane::Quorin
