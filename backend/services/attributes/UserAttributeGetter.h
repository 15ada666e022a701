#pragma once

#include "backend/client/communicator/QuorinCommunicator.h"
#include "engine/core/Ref.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Quorin {

/// Reads the attributes of any user, without the API service and without waiting for the login. Without a
/// communicator, or without data in the reply, the code is "error". A callback may be null.
class UserAttributeGetter {
public:
    using GetUserAttributeCallback =
        std::function<void(const std::string& errorCode, const std::string& key, const QuorinValue& value)>;
    using GetUserAttributesCallback =
        std::function<void(const std::string& errorCode, const std::optional<QuorinObject>& values)>;

    explicit UserAttributeGetter(QuorinCommunicator* communicator) : _communicator(communicator) {}

    void GetUserAttribute(int userId, const std::string& key, GetUserAttributeCallback callback) const;
    void GetUserAttribute(const std::string& providerId, const std::string& loginId, const std::string& key,
                          GetUserAttributeCallback callback) const;
    void GetUserAttributes(int userId, const std::vector<std::string>& keys, GetUserAttributesCallback callback) const;
    void GetUserAttributes(const std::string& providerId, const std::string& loginId,
                           const std::vector<std::string>& keys, GetUserAttributesCallback callback) const;

private:
    void RequestOne(QuorinObject requestData, const std::string& key, GetUserAttributeCallback callback) const;
    void RequestMany(QuorinObject requestData, GetUserAttributesCallback callback) const;

    Engine::Ref<QuorinCommunicator> _communicator;
};

/// The same for one attribute and the user's name, through a request that the server also answers before the login.
class UnauthorizedUserAttributeGetter {
public:
    using GetUserAttributeCallback = std::function<void(const std::string& errorCode, const std::string& userName,
                                                        const std::string& key, const QuorinValue& value)>;

    explicit UnauthorizedUserAttributeGetter(QuorinCommunicator* communicator) : _communicator(communicator) {}

    void GetUserAttribute(const std::string& providerId, const std::string& userId, const std::string& key,
                          GetUserAttributeCallback callback) const;

private:
    Engine::Ref<QuorinCommunicator> _communicator;
};

} // namespace Corvane::Quorin
