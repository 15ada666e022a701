#pragma once

#include "engine/render/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A stretch of one line in one size.
struct TextRun {
    std::string text;
    float size = 0;
    float width = 0;
    glm::vec2 centre{0};
};

/// Where and how a text is set.
struct TextBox {
    Rect area;
    float size = 48;
    /// That of the lettering, which sets glyphs further apart where their ink would touch.
    float weight = 0;
    /// (0, 0) sets the text at the bottom left, (1, 1) at the top right.
    glm::vec2 alignment{0.5f};
    bool wrap = true;
    /// Whether a text that does not fit is made smaller until it does.
    bool shrink = true;

    bool operator==(const TextBox&) const = default;
};

/// Breaks UTF-8 into lines, at line feeds and, to fit the box, at blanks. "<size=N>" changes the size until "</size>".
std::vector<TextRun> LayOutText(std::string_view text, const TextBox& box);

/// The width and height that a text takes at its own size, broken as LayOutText breaks it before any shrinking.
glm::vec2 MeasureText(std::string_view text, const TextBox& box);

} // namespace Engine
