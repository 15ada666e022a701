#pragma once

#include "engine/core/Json.h"

namespace Corvane::Framework {

/// Hears where the install came from.
class IAttributionReceiver {
public:
    virtual ~IAttributionReceiver() = default;

    virtual void SetAttribution(const Engine::Json& attribution) = 0;
};

} // namespace Corvane::Framework
