/*
 * Sets up what attributes have in common: the service borrowed from the registry, the key, and the
 * registration.
 */
#include "backend/services/attributes/AbstractQuorinApiUserAttribute.h"

#include "backend/services/attributes/QuorinApiUserAttributes.h"

namespace Corvane::Quorin {

AbstractQuorinApiUserAttribute::AbstractQuorinApiUserAttribute(QuorinApiUserAttributes& registry, std::string key)
    : _quorinApi(registry._quorinApi), _key(std::move(key)) {
    // Comes last, when the key is set. The derived part does not exist yet, so registration must
    // not call the pure virtual methods.
    registry.RegisterAttribute(*this);
}

} // namespace Corvane::Quorin
