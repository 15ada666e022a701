#pragma once

#include "backend/client/login/AuthIdFetcher.h"
#include "engine/core/Device.h"

#include <functional>
#include <string>

namespace Corvane::Quorin {

/// The device's own id, or its hash when it is longer than the server takes. It answers at once.
class DeviceIdFetcher final : public AuthIdFetcher {
public:
    explicit DeviceIdFetcher(std::function<std::string()> source = Engine::Device::UniqueId)
        : _source(std::move(source)) {}

    void Fetch(bool waitInitialization, Callback callback) override;

private:
    std::function<std::string()> _source;
};

/// The advertising id, unless the player has had it zeroed. It answers within a second.
class AdvertisingIdFetcher final : public AuthIdFetcher {
public:
    void Fetch(bool waitInitialization, Callback callback) override;

private:
    Engine::Task<> Query(Callback callback);
};

/// An id that exists only once the player has signed in to its provider, however long that takes.
class AccountIdFetcher : public AuthIdFetcher {
public:
    void Fetch(bool waitInitialization, Callback callback) final;

private:
    virtual bool IsSignedIn() const = 0;
    /// Empty while it is not known.
    virtual std::string ReadUserId() const = 0;

    Engine::Task<> WaitForUserId(Callback callback);
};

class FacebookIdFetcher final : public AccountIdFetcher {
private:
    bool IsSignedIn() const override;
    std::string ReadUserId() const override;
};

/// This game has no Amazon sign-in; one that has passes the player's id to SetValue.
class AmazonIdFetcher final : public AccountIdFetcher {
public:
    void SetValue(std::string userId) { _value = std::move(userId); }

private:
    bool IsSignedIn() const override { return !_value.empty(); }
    std::string ReadUserId() const override { return _value; }
};

} // namespace Corvane::Quorin
