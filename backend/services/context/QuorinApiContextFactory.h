#pragma once

#include "backend/services/context/AbstractQuorinApiContextFactory.h"
#include "backend/services/context/QuorinApiContext.h"

namespace Corvane::Quorin {

/// The way into the backend: `QuorinApiContextFactory().CreateContext(0)`.
class QuorinApiContextFactory final : public AbstractQuorinApiContextFactory<QuorinApiContext> {
private:
    std::unique_ptr<QuorinApiContext> InternalCreateContext(QuorinContextParts parts) const override;
};

} // namespace Corvane::Quorin
