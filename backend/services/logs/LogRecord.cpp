#include "backend/services/logs/LogRecord.h"

#include "engine/core/Strings.h"

#include <array>

namespace Corvane::Quorin {
namespace {

/// In the order of Engine::LogType.
constexpr std::array LevelNames{"Error", "Assert", "Warning", "Log", "Exception"};

constexpr std::u32string_view ShortlyEscaped = U"\b\t\n\f\r\"\\";
constexpr std::string_view ShortEscapes = "btnfr\"\\";

void AppendUnit(std::string& text, std::uint32_t utf16) {
    text += fmt::format("\\u{:04x}", utf16);
}

} // namespace

std::string Escape(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    while (!text.empty()) {
        const char32_t character = Engine::TakeUtf8(text);
        if (const std::size_t at = ShortlyEscaped.find(character); at != std::u32string_view::npos) {
            escaped += {'\\', ShortEscapes[at]};
        } else if (character >= U' ' && character <= U'~') {
            escaped += static_cast<char>(character);
        } else if (character <= 0xffff) {
            AppendUnit(escaped, character);
        } else {
            AppendUnit(escaped, 0xd800 + ((character - 0x10000) >> 10));
            AppendUnit(escaped, 0xdc00 + (character & 0x3ff));
        }
    }
    return escaped;
}

std::string GetLogRecordJson(std::int64_t time, const Engine::LogLine& line) {
    return fmt::format(R"({{"time":{},"level":"{}","msg":"{}","stack":"{}"}})", time,
                       LevelNames.at(static_cast<std::size_t>(line.type)), Escape(line.text), Escape(line.stackTrace));
}

} // namespace Corvane::Quorin
