/*
 * Converts event properties to texts for the SDK and renders such texts for the log.
 */
#include "framework/analytics/adjust/Parameters.h"

#include "framework/services/runtime/ValueText.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Corvane::Framework::Analytics {
namespace {

// Keys are compared exactly, so a new parameter that proves a purchase has to be added here, or
// LogText prints it in full.
bool IsSecret(std::string_view key) {
    return key == "purchase_token" || key == "raw_purchase_token" || key == "receipt_signature";
}

} // namespace

AttributionParameters ToParameters(const Engine::Json& properties) {
    AttributionParameters parameters;
    for (const auto& [key, value] : properties.items()) {
        // The entry is made before the null check, so a null property keeps its key and only lacks
        // a text.
        std::optional<std::string>& text = parameters[key];
        if (!value.is_null()) {
            text = value.is_number_float() ? fmt::to_string(value.get<double>()) : ValueText(value);
        }
    }
    return parameters;
}

std::string LogText(const AttributionParameters& parameters, std::string_view separator) {
    std::string text;
    for (const auto& [key, value] : parameters) {
        // An absent value prints as empty quotes, but a masked key prints asterisks even when its
        // value is absent.
        text += fmt::format(R"({}"{}": "{}")", text.empty() ? "" : separator, key,
                            IsSecret(key) ? "***" : value.value_or(""));
    }
    return text;
}

} // namespace Corvane::Framework::Analytics
