#pragma once

#include "engine/core/Task.h"

#include <optional>
#include <string>

namespace Platform {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

struct ConsentError {
    int code = 0;
    std::string message;
};

/// The consent-management service, which asks the player about personalised ads where the law requires it.
class IConsentSdk {
public:
    /// Ends with the error, if there was one.
    using Step = Engine::Task<std::optional<ConsentError>>;

    virtual ~IConsentSdk() = default;

    virtual Step Update(bool underAgeOfConsent) = 0;
    virtual ConsentStatus Status() const = 0;
    virtual bool CanRequestAds() const = 0;
    virtual Step LoadForm() = 0;
    /// Shows the loaded form, and ends when the player has closed it.
    virtual Step ShowForm() = 0;
};

} // namespace Platform
