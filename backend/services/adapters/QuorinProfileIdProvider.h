#pragma once

#include "backend/services/context/IQuorinContextReference.h"
#include "framework/services/purchasing/store/IProfileIdProvider.h"

#include <string>

namespace Corvane::Quorin {

/// Names the player to the store as "project:user id", so that a purchase can be traced to its backend user.
class QuorinProfileIdProvider final : public Framework::IProfileIdProvider {
public:
    /// The holder must outlive the purchases.
    explicit QuorinProfileIdProvider(const IQuorinContextReference& quorin) : _quorin(quorin) {}

    std::string GetProfileId() const override;

private:
    const IQuorinContextReference& _quorin;
};

} // namespace Corvane::Quorin
