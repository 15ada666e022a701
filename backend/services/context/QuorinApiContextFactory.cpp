#include "backend/services/context/QuorinApiContextFactory.h"

namespace Corvane::Quorin {

std::unique_ptr<QuorinApiContext> QuorinApiContextFactory::InternalCreateContext(QuorinContextParts parts) const {
    auto api = std::make_unique<QuorinApiService>(*parts.communicator, *parts.auth);
    return std::make_unique<QuorinApiContext>(std::move(parts), std::move(api), CreateTables(),
                                              ServerTimeZone{"server time", 3h});
}

} // namespace Corvane::Quorin
