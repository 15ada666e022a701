#pragma once

#include "backend/client/message/QuorinObject.h"

#include <optional>
#include <string>

namespace Corvane::Quorin {

/// The login and key that the server issued to this device.
struct Credentials {
    std::string login;
    std::string key;

    /// Those of a reply; nothing unless it holds both.
    static std::optional<Credentials> FromReply(const QuorinObject& data);
};

/// Keeps the credentials of one context in protected storage. For the main thread.
class CredentialStore {
public:
    explicit CredentialStore(int contextId);

    /// Nothing unless both are there. Values that an earlier version left in the plain prefs are moved over.
    std::optional<Credentials> Load() const;
    void Save(const Credentials& credentials) const;
    void Clear() const;

private:
    void DeletePlainCopies() const;

    std::string _loginName;
    std::string _keyName;
};

} // namespace Corvane::Quorin
