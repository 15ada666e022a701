#pragma once

#include "platform/IConsentSdk.h"
#include "platform/desktop/StateFile.h"

namespace Platform {

/// Asks for consent once and remembers the answer. A refusal reads as `Required`.
class DesktopConsent final : public IConsentSdk {
public:
    DesktopConsent();

    Step Update(bool underAgeOfConsent) override;
    ConsentStatus Status() const override;
    bool CanRequestAds() const override { return _granted.has_value() || Status() == ConsentStatus::NotRequired; }
    Step LoadForm() override;
    Step ShowForm() override;

private:
    StateFile _file{"consent"};
    std::optional<bool> _granted;
    std::optional<bool> _required; ///< Known after an update.
};

} // namespace Platform
