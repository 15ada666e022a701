#pragma once

#include "backend/client/message/QuorinObject.h"
#include "engine/core/Owner.h"

#include <functional>
#include <string>

namespace Corvane::Quorin {

class AbstractQuorinApiService;
class QuorinApiUserAttributes;

/// One named value of the player's profile on the backend, whatever its type. For the main thread.
class AbstractQuorinApiUserAttribute : public Engine::Owner {
public:
    using SetCallback =
        std::function<void(const std::string& errorCode, const std::string& key, const QuorinValue& value)>;

    const std::string& Key() const { return _key; }

    /// Converts the value to the attribute's type and sets it. Throws ConversionError when it does not fit.
    virtual void SetUntypedValue(const QuorinValue& val, SetCallback callback = nullptr) = 0;
    virtual std::string ToString() const = 0;
    virtual void Dispose() {}
    /// Whether the server holds a value of this attribute, as its last listing of the profile tells.
    virtual void SetHeldByServer(bool /*held*/) {}

protected:
    /// Joins the registry, of which it must be a member.
    AbstractQuorinApiUserAttribute(QuorinApiUserAttributes& registry, std::string key);

    AbstractQuorinApiService& _quorinApi;

private:
    const std::string _key;
};

} // namespace Corvane::Quorin
