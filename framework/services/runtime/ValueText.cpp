#include "framework/services/runtime/ValueText.h"

#include <nlohmann/json.hpp>

namespace Corvane::Framework {

std::string ValueText(const Engine::Json& value) {
    switch (value.type()) {
    case Engine::Json::value_t::null: return "";
    case Engine::Json::value_t::string: return value.get<std::string>();
    case Engine::Json::value_t::boolean: return FlagText(value.get<bool>());
    default: return Engine::ToText(value);
    }
}

} // namespace Corvane::Framework
