#include "backend/client/json/JSONTokenizer.h"

#include "backend/client/message/Text.h"
#include "engine/core/Strings.h"

#include <fmt/format.h>

#include <charconv>
#include <utility>

namespace Corvane::Quorin {
namespace {

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

bool IsHexDigit(char character) {
    return IsDigit(character) || (character >= 'a' && character <= 'f') || (character >= 'A' && character <= 'F');
}

/// Whether a byte of a string stands for itself: ASCII, and neither the string's end nor an escape.
bool IsPlain(char character) {
    return static_cast<signed char>(character) > 0 && character != '"' && character != '\\';
}

} // namespace

const JSONToken& JSONTokenizer::GetNextToken() {
    using enum JSONTokenType;
    SkipIgnored();
    switch (Peek()) {
    case '\0': Take(End, 0); break;
    case '{': Take(LeftBrace, 1); break;
    case '}': Take(RightBrace, 1); break;
    case '[': Take(LeftBracket, 1); break;
    case ']': Take(RightBracket, 1); break;
    case ',': Take(Comma, 1); break;
    case ':': Take(Colon, 1); break;
    case '"': ReadString(); break;
    case 't': ReadLiteral(True, "true", "true"); break;
    case 'f': ReadLiteral(False, "false", "false"); break;
    case 'n': ReadLiteral(Null, "null", "null"); break;
    case 'N': ReadLiteral(NaN, _text.substr(_next, 3) == "NAN" ? "NAN" : "NaN", "nan"); break;
    default: ReadNumber();
    }
    return _token;
}

void JSONTokenizer::Fail(std::string_view problem) const {
    // The character being looked at counts as consumed.
    throw JSONParseError(problem, _next + 1, _text.size());
}

bool JSONTokenizer::Accept(char character) {
    const bool found = Peek() == character;
    _next += found ? 1 : 0;
    return found;
}

std::string JSONTokenizer::PeekText() const {
    return Peek() == '\0' ? "" : Engine::ValidUtf8(_text.substr(_next, 1));
}

void JSONTokenizer::SkipIgnored() {
    for (;;) {
        switch (Peek()) {
        case ' ':
        case '\t':
        case '\n':
        case '\r': ++_next; break;
        case '/': SkipComment(); break;
        default: return;
        }
    }
}

void JSONTokenizer::SkipComment() {
    ++_next;
    if (Accept('/')) {
        while (Peek() != '\n' && Peek() != '\0') {
            ++_next;
        }
    } else if (Accept('*')) {
        for (; _text.substr(_next, 2) != "*/"; ++_next) {
            if (Peek() == '\0') {
                Fail("Multi-line comment not closed");
            }
        }
        _next += 2;
    } else {
        Fail(fmt::format("Unexpected \"{}\" encountered (expecting '/' or '*' )", PeekText()));
    }
}

void JSONTokenizer::Take(JSONTokenType type, std::size_t length) {
    _token.type = type;
    _token.text = {_text.data() + _next, length};
    _next += length;
}

void JSONTokenizer::ReadLiteral(JSONTokenType type, std::string_view spelling, std::string_view name) {
    const std::string_view found = _text.substr(_next, spelling.size());
    if (found != spelling) {
        _next += spelling.size() - 1;
        Fail(fmt::format("Expecting '{}' but found {}", name, Engine::ValidUtf8(found.substr(0, found.find('\0')))));
    }
    Take(type, spelling.size());
}

void JSONTokenizer::ReadString() {
    const std::size_t start = ++_next;
    while (IsPlain(Peek())) {
        ++_next;
    }
    _token.type = JSONTokenType::String;
    _token.text = _text.substr(start, _next - start);
    if (Accept('"')) {
        return;
    }
    _unescaped = _token.text;
    while (!Accept('"')) {
        if (IsPlain(Peek())) {
            _unescaped += _text[_next++];
        } else if (Accept('\\')) {
            ReadEscape();
        } else if (Peek() == '\0') {
            Fail("Unterminated string literal");
        } else {
            std::string_view rest = _text.substr(_next);
            Engine::AppendUtf8(_unescaped, Engine::TakeUtf8(rest));
            _next = _text.size() - rest.size();
        }
    }
    _token.text = _unescaped;
}

void JSONTokenizer::ReadEscape() {
    constexpr std::string_view escapes = "\"/\\nrtbf";
    constexpr std::string_view meanings = "\"/\\\n\r\t\b\f";
    if (const std::size_t escape = escapes.find(Peek()); escape != std::string_view::npos) {
        _unescaped += meanings[escape];
        ++_next;
        return;
    }
    if (!Accept('u')) {
        _unescaped += '\\';
        return;
    }
    char32_t character = ReadCodeUnit();
    if (character >= 0xd800 && character < 0xdc00 && _text.substr(_next, 2) == "\\u") {
        const std::size_t afterHigh = std::exchange(_next, _next + 2);
        if (const char32_t low = ReadCodeUnit(); low >= 0xdc00 && low < 0xe000) {
            character = 0x10000 + ((character - 0xd800) << 10) + (low - 0xdc00);
        } else {
            _next = afterHigh;
        }
    }
    Engine::AppendUtf8(_unescaped, character);
}

char32_t JSONTokenizer::ReadCodeUnit() {
    const char* const digits = _text.data() + _next;
    for (int count = 0; count < 4; ++count, ++_next) {
        if (!IsHexDigit(Peek())) {
            Fail(" Excepted a hex digit, but found: " + PeekText());
        }
    }
    std::uint16_t unit = 0;
    std::from_chars(digits, digits + 4, unit, 16);
    return unit;
}

void JSONTokenizer::ReadNumber() {
    const std::size_t start = _next;
    const bool negative = Accept('-');
    if (!negative && !IsDigit(Peek())) {
        Fail(fmt::format("Unexpected {} encountered", PeekText()));
    }
    _token.type = JSONTokenType::Number;
    if (!Accept('0')) {
        SkipDigits("Expecting a digit");
    } else if (IsDigit(Peek())) {
        Fail("A digit cannot immediately follow 0");
    } else if (!_strict && Accept('x')) {
        ReadHexNumber(negative);
        _token.text = _text.substr(start, _next - start);
        return;
    }
    const std::size_t endOfWhole = _next;
    if (Accept('.')) {
        SkipDigits("Expecting a digit");
    }
    if (Accept('e') || Accept('E')) {
        if (!Accept('+')) {
            Accept('-');
        }
        SkipDigits("Scientific notation number needs exponent value");
    }
    _token.text = _text.substr(start, _next - start);
    SetDecimalNumber(_next == endOfWhole);
}

void JSONTokenizer::ReadHexNumber(bool negative) {
    if (!IsHexDigit(Peek())) {
        Fail("Number in hex format require at least one hex digit after \"0x\"");
    }
    std::uint32_t bits = 0;
    const auto [end, error] = std::from_chars(_text.data() + _next, _text.data() + _text.size(), bits, 16);
    _next = static_cast<std::size_t>(end - _text.data());
    if (negative || error != std::errc()) {
        Fail("Number in hex format is out of range");
    }
    _token.number = static_cast<std::int32_t>(bits);
}

void JSONTokenizer::SkipDigits(std::string_view problemWhenNone) {
    if (!IsDigit(Peek())) {
        Fail(problemWhenNone);
    }
    while (IsDigit(Peek())) {
        ++_next;
    }
}

void JSONTokenizer::SetDecimalNumber(bool integral) {
    const std::string_view text = _token.text;
    std::int64_t whole = 0;
    if (integral && std::from_chars(text.data(), text.data() + text.size(), whole).ec == std::errc()) {
        if (std::in_range<std::int32_t>(whole)) {
            _token.number = static_cast<std::int32_t>(whole);
        } else {
            _token.number = whole;
        }
    } else if (const std::optional<float> fraction = ParseFloat<float>(text)) {
        _token.number = *fraction;
    } else {
        Fail("Number is out of range");
    }
}

} // namespace Corvane::Quorin
