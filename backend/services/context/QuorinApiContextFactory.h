#pragma once

#include "backend/services/context/AbstractQuorinApiContextFactory.h"
#include "backend/services/context/QuorinApiContext.h"

namespace Corvane::Quorin {

/// The way into the backend: `QuorinApiContextFactory().CreateContext(0)`.
class QuorinApiContextFactory : public AbstractQuorinApiContextFactory<QuorinApiContext> {
private:
    /// The place to register the tables that a context is to have.
    virtual std::unique_ptr<QuorinTables> CreateTables() const { return std::make_unique<QuorinTables>(); }

    std::unique_ptr<QuorinApiContext> InternalCreateContext(QuorinContextParts parts) const override;
};

} // namespace Corvane::Quorin
