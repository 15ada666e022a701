/*
 * Builds the profile id from the current context at each call, and gives an empty text while there
 * is none.
 */
#include "backend/services/adapters/QuorinProfileIdProvider.h"

#include "backend/services/context/QuorinContext.h"

namespace Corvane::Quorin {

std::string QuorinProfileIdProvider::GetProfileId() const {
    const QuorinContext* context = _quorin.TryGetQuorinContext();
    return context ? fmt::format("{}:{}", context->Config().ProjectName, context->Auth().UserID()) : "";
}

} // namespace Corvane::Quorin
