/*
 * Finds a language's text files through the content catalog and merges their unnamed sections into
 * one map. The map compares keys exactly, whereas `IniReader` ignores case within a file.
 */
#include "game/core/localization/Translations.h"

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/storage/Content.h"
#include "game/core/localization/IniReader.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>

namespace Tamberlo::Game {

namespace {

std::optional<char32_t> ParseCodePoint(std::string_view digits) {
    unsigned code = 0;
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), code, 16).ptr;
    // Four hex digits must have been read: "0416" gives U+0416, while "04" or "04xy" gives
    // nothing.
    return end - digits.data() == 4 ? std::optional<char32_t>(code) : std::nullopt;
}

} // namespace

Translations LoadTranslations(std::string_view language) {
    const std::string suffix = fmt::format(".{}.ini", language);
    const std::string catalog = Engine::Content::ReadOrThrow("__catalog__.txt");
    Translations translations;
    for (const std::string_view entry : Engine::Split(catalog, '\n')) {
        if (!entry.starts_with("/texts/") || !entry.ends_with(suffix)) {
            continue;
        }
        // The catalog's paths begin with a slash, and the content reader is given them without it,
        // as in "texts/lobby.en.ini".
        const std::string_view path = entry.substr(1);
        const IniReader file(Engine::Content::ReadOrThrow(path));
        for (const std::string& key : file.GetKeys({})) {
            // Keys repeated inside one file do not reach this check, since the reader has already
            // merged them.
            if (!key.empty() && !translations.emplace(key, Unescape(file.GetValue(key))).second) {
                throw Engine::DataError(path, key, "another file holds this key too");
            }
        }
    }
    return translations;
}

std::string Unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept.
        if (text[i] != '\\' || i + 1 == text.size()) {
            plain += text[i];
            continue;
        }
        const char escaped = text[++i];
        if (const auto code = escaped == 'u' ? ParseCodePoint(text.substr(i + 1, 4)) : std::nullopt) {
            Engine::AppendUtf8(plain, *code);
            // Moves on to the last of the four digits; the loop's own step then passes it.
            i += 4;
        } else {
            plain += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped == 'r' ? '\r' : escaped;
        }
    }
    return plain;
}

} // namespace Tamberlo::Game
