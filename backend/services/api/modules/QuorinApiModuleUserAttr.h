#pragma once

#include "backend/services/api/QuorinApiModule.h"
#include "backend/services/attributes/AttributeRecords.h"
#include "backend/services/attributes/UserAttributes.h"

#include <vector>

namespace Corvane::Quorin {

/// The attributes of this user and of others. An absent text or a userID of 0 is left out of a request, and one that
/// names nobody is about the user who is logged in.
class QuorinApiModuleUserAttr final : public QuorinApiModule {
public:
    using Attributes = std::vector<UserAttribute>;

    /// key, login, provider, userID, val
    using GetCallback = Callback<std::string, std::string, std::string, int, QuorinValue>;
    /// key, val
    using SetCallback = Callback<std::string, QuorinValue>;
    using IncCallback = Callback<std::string, int>;
    using DecCallback = IncCallback;
    /// data, key, login, provider, tag, userID, userName
    using GetMultiCallback = Callback<Attributes, std::string, std::string, std::string, std::string, int, std::string>;
    /// data, key
    using SetMultiCallback = Callback<Attributes, std::string>;
    using GetAllCallback = std::function<void(const std::string& errorCode, Quorin::UserAttributes&)>;
    using GetPrivateCallback = Callback<Attributes>;
    using GetPublicCallback = Callback<Attributes>;

    explicit QuorinApiModuleUserAttr(AbstractQuorinApiService& service)
        : QuorinApiModule(service), UserAttributes(service) {}

    /// Whether GetAll has had an answer, of whatever kind.
    bool Initialized() const { return _initialized; }

    /// Fills UserAttributes, and calls back a frame after the reply.
    bool GetAll(GetAllCallback callback = nullptr);

    bool Get(const std::string& key, const OptionalText& login, const OptionalText& provider, int userID,
             GetCallback callback);
    bool GetMulti(const std::vector<std::string>& keys, const OptionalText& login, const OptionalText& provider,
                  const OptionalText& tag, int userID, const OptionalText& userName, GetMultiCallback callback);
    bool GetPrivate(GetPrivateCallback callback);
    bool GetPublic(const OptionalText& login, const OptionalText& provider, int userID, const OptionalText& userName,
                   GetPublicCallback callback);

    // These go out at once, and leave UserAttributes as it is.
    bool Set(const std::string& key, const QuorinValue& val, SetCallback callback = nullptr);
    bool SetMulti(const std::vector<UserAttributeSetMulti>& data, SetMultiCallback callback = nullptr);
    bool Inc(const std::string& key, int val, IncCallback callback = nullptr);
    bool Dec(const std::string& key, int val, DecCallback callback = nullptr);

    Quorin::UserAttributes UserAttributes;

private:
    Engine::Task<> FinishGetAll(std::string errorCode, GetAllCallback callback);

    bool _initialized = false;
};

} // namespace Corvane::Quorin
