#pragma once

#include "backend/services/api/QuorinApiService.h"
#include "backend/services/context/BaseQuorinApiContext.h"
#include "backend/services/tables/QuorinApiTables.h"

#include <memory>

namespace Corvane::Quorin {

/// The context that this game holds. QuorinApiContextFactory makes it.
class QuorinApiContext final : public BaseQuorinApiContext {
public:
    QuorinApiContext(QuorinContextParts parts, std::unique_ptr<QuorinApiService> api,
                     std::unique_ptr<QuorinTables> tables, const ServerTimeZone& serverTimeZone)
        : BaseQuorinApiContext(std::move(parts), std::move(api), std::move(tables), serverTimeZone) {}

    QuorinApiService& Api() const { return static_cast<QuorinApiService&>(*_api); }
    QuorinTables& Tables() const { return static_cast<QuorinTables&>(*_tables); }
};

} // namespace Corvane::Quorin
