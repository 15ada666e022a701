#pragma once

#include "engine/render/Color.h"

#include <map>
#include <string>

namespace Engine {

/// The names that content gives its colours and text sizes, from "theme.json".
struct Theme {
    Theme();
    static const Theme& Get();

    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, float, std::less<>> textSizes;
};

} // namespace Engine
