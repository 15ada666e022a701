#pragma once

#include "backend/services/api/QuorinApiService.h"
#include "backend/services/context/BaseQuorinApiContext.h"

#include <memory>

namespace Corvane::Quorin {

/// The context that this game holds. QuorinApiContextFactory makes it.
class QuorinApiContext final : public BaseQuorinApiContext {
public:
    QuorinApiContext(QuorinContextParts parts, std::unique_ptr<QuorinApiService> api)
        : BaseQuorinApiContext(std::move(parts), std::move(api)) {}

    QuorinApiService& Api() const { return static_cast<QuorinApiService&>(*_api); }
};

} // namespace Corvane::Quorin
