/*
 * Trims, splits, replaces and changes case byte by byte, converts between UTF-8 and code points,
 * and makes type names readable. Trim and Split copy no text: their views last no longer than the
 * text they were given. ValidUtf8 decodes with TakeUtf8 and encodes again with AppendUtf8, so the
 * rules for bad input live in those two.
 */
#include "engine/core/Strings.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {

namespace {

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& letter : result) {
        // The bytes of non-ASCII characters lie outside both letter ranges, so UTF-8 text stays
        // intact.
        if (letter >= from && letter <= from + ('z' - 'a')) {
            letter = static_cast<char>(letter - from + to);
        }
    }
    return result;
}

} // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(Blanks);
    // Blank text has to leave early, since substr throws on a start of npos.
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator is a piece too, even when empty: "a..b." split at dots gives
    // "a", "", "b" and "".
    pieces.push_back(text);
    return pieces;
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty pattern would match at the start for ever, so it leaves the text unchanged.
    // Replacements are not searched again: "aaa" with "aa" turned into "a" gives "aa".
    for (std::size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

void AppendUtf8(std::string& text, char32_t character) {
    if (character < 0x80) {
        text += static_cast<char>(character);
        return;
    }
    if (character >= 0xd800 && character <= 0xdfff) {
        character = ReplacementCharacter;
    }
    int trailing = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // The shift leaves the length mark in the low byte: 0xc0, 0xe0 or 0xf0 for 1, 2 or 3 trailing
    // bytes. U+20AC has two, so it becomes 0xe2, 0x82, 0xac.
    text += static_cast<char>((0xff80 >> trailing) | (character >> (6 * trailing)));
    while (trailing-- > 0) {
        text += static_cast<char>(0x80 | ((character >> (6 * trailing)) & 0x3f));
    }
}

char32_t TakeUtf8(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) {
        return lead;
    }
    // Below 0xc2 are continuation bytes and leads that could only begin overlong forms; above 0xf4
    // nothing valid begins.
    if (lead < 0xc2 || lead > 0xf4) {
        return ReplacementCharacter;
    }
    int trailing = lead < 0xe0 ? 1 : lead < 0xf0 ? 2 : 3;
    char32_t character = lead & (0x3f >> trailing);
    // The range of the second byte rules out overlong forms, surrogates and what lies past U+10FFFF.
    unsigned lowest = lead == 0xe0 ? 0xa0 : lead == 0xf0 ? 0x90 : 0x80;
    unsigned highest = lead == 0xed ? 0x9f : lead == 0xf4 ? 0x8f : 0xbf;
    for (; trailing > 0; --trailing, lowest = 0x80, highest = 0xbf) {
        // Text that ends too early reads as 0, which is below every allowed range.
        const unsigned next = text.empty() ? 0 : static_cast<unsigned char>(text.front());
        if (next < lowest || next > highest) {
            // The offending byte stays in the text to begin the next character: 0xe2 followed by
            // "A" gives the replacement character, then "A".
            return ReplacementCharacter;
        }
        character = character << 6 | (next & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

std::string ValidUtf8(std::string_view text) {
    std::string valid;
    // A first guess only, as one invalid byte grows into three.
    valid.reserve(text.size());
    while (!text.empty()) {
        AppendUtf8(valid, TakeUtf8(text));
    }
    return valid;
}

std::string FullTypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free; on failure it gives null and the raw name
    // is used.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return demangled ? demangled.get() : type.name();
}

std::string TypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // Searching back from the first "<" skips colons in template arguments:
    // "Engine::Ref<Game::Unit>" gives "Ref<Game::Unit>".
    const std::size_t lastColon = name.rfind(':', name.find('<'));
    return lastColon == std::string::npos ? name : name.substr(lastColon + 1);
}

} // namespace Engine
