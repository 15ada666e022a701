/*
 * Turns text into a colour. Hexadecimal is tried first and the theme's names second, so a field
 * fails only when both miss.
 */
#include "engine/render/Color.h"

#include "engine/core/Fields.h"
#include "engine/render/Theme.h"

#include <charconv>
#include <cstdint>

namespace Engine {

std::optional<Color> Color::FromHex(std::string_view text) {
    const char* const end = text.data() + text.size();
    std::uint32_t value = 0;
    // The parse must stop exactly at the end: an earlier stop means a character that is no
    // hexadecimal digit.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, value, 16).ptr != end) {
        return std::nullopt;
    }
    if (text.size() == 7) {
        // Without an alpha the colour is opaque: "#ff8800" becomes 0xff8800ff, the layout the
        // shifts below expect.
        value = value << 8 | 0xff;
    }
    const auto channel = [value](int shift) { return static_cast<float>(value >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

void ReadField(const Field& field, Color& color) {
    const auto text = field.As<std::string>();
    if (const auto spelled = Color::FromHex(text)) {
        color = *spelled;
    } else if (const auto named = Theme::Get().colors.find(text); named != Theme::Get().colors.end()) {
        color = named->second;
    } else {
        field.Fail("'" + text + "' is neither a colour of the theme nor one such as \"#ff8800\"");
    }
}

} // namespace Engine
