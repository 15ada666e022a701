#pragma once

#include "engine/core/Json.h"
#include "platform/IAttributionSdk.h"

#include <string>
#include <string_view>

namespace Corvane::Framework::Analytics {

using Platform::AttributionParameters;

/// Event properties as the texts that the attribution service takes. A null value stays absent.
AttributionParameters ToParameters(const Engine::Json& properties);

/// Pairs for the log, each as `"key": "value"`. What proves a purchase is masked.
std::string LogText(const AttributionParameters& parameters, std::string_view separator = ", ");

} // namespace Corvane::Framework::Analytics
