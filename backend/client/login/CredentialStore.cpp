#include "backend/client/login/CredentialStore.h"

#include "backend/client/config/QuorinPrefs.h"
#include "backend/client/locator/QuorinServices.h"
#include "engine/storage/ProtectedStorage.h"

namespace Corvane::Quorin {
namespace {

std::optional<Credentials> IfComplete(Credentials credentials) {
    return credentials.login.empty() || credentials.key.empty() ? std::nullopt : std::optional(std::move(credentials));
}

} // namespace

std::optional<Credentials> Credentials::FromReply(const QuorinObject& data) {
    return IfComplete({data.SafeGetString("uid"), data.SafeGetString("password")});
}

CredentialStore::CredentialStore(int contextId)
    : _loginName(QuorinPrefs::GetAuthUID(contextId)), _keyName(QuorinPrefs::GetAuthKey(contextId)) {}

std::optional<Credentials> CredentialStore::Load() const {
    Framework::ISharedPrefs& prefs = QuorinServices::SharedPrefs();
    const Credentials plain{prefs.GetString(_loginName, ""), prefs.GetString(_keyName, "")};
    auto credentials = IfComplete({Engine::ProtectedStorage::Get(_loginName).value_or(plain.login),
                                   Engine::ProtectedStorage::Get(_keyName).value_or(plain.key)});
    if (credentials && !(plain.login.empty() && plain.key.empty())) {
        Save(*credentials);
    }
    return credentials;
}

void CredentialStore::Save(const Credentials& credentials) const {
    // After a failed write the plain copies may be all that leads back to the player's account.
    if (Engine::ProtectedStorage::Set({{_loginName, credentials.login}, {_keyName, credentials.key}})) {
        DeletePlainCopies();
    }
}

void CredentialStore::Clear() const {
    Engine::ProtectedStorage::Remove(_loginName);
    Engine::ProtectedStorage::Remove(_keyName);
    DeletePlainCopies();
}

void CredentialStore::DeletePlainCopies() const {
    Framework::ISharedPrefs& prefs = QuorinServices::SharedPrefs();
    prefs.DeleteKey(_loginName);
    prefs.DeleteKey(_keyName);
    prefs.Save();
}

} // namespace Corvane::Quorin
