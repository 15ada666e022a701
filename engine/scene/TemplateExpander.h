#pragma once

#include "engine/core/Json.h"

#include <string>

namespace Engine {

/// The description of an object with every template in it filled in, by the rules that SceneFile states. Throws a
/// DataError for a missing template, an unknown parameter and a cycle.
Json ExpandTemplates(const Json& description, const std::string& file);

} // namespace Engine
