#pragma once

#include "engine/core/Owner.h"

#include <functional>
#include <string>

namespace Corvane::Quorin {

/// Obtains the id under which an outside provider knows this device or player.
class AuthIdFetcher : public Engine::Owner {
public:
    using Callback = std::function<void(const std::string& id)>;

    /// Calls back on the main thread, with an empty id when there is none; the callback may be null. With
    /// waitInitialization it first waits until the provider has started.
    virtual void Fetch(bool waitInitialization, Callback callback) = 0;

    /// The id fetched last.
    const std::string& Value() const { return _value; }

protected:
    std::string _value;
};

/// A fetcher whose provider also gives an access token.
class IAuthIdFetcherWithToken {
public:
    virtual ~IAuthIdFetcherWithToken() = default;
    virtual std::string Token() const = 0;
};

} // namespace Corvane::Quorin
