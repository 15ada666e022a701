#pragma once

#include "backend/services/api/AbstractQuorinApiService.h"
#include "backend/services/context/QuorinContext.h"

#include <memory>

namespace Corvane::Quorin {

/// A context with a typed API.
class BaseQuorinApiContext : public QuorinContext {
protected:
    BaseQuorinApiContext(QuorinContextParts parts, std::unique_ptr<AbstractQuorinApiService> api)
        : QuorinContext(std::move(parts)), _api(std::move(api)) {}

    const std::unique_ptr<AbstractQuorinApiService> _api;
};

} // namespace Corvane::Quorin
