#pragma once

#include "backend/client/json/JSONParseError.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace Corvane::Quorin {

enum class JSONTokenType {
    End,
    Comma,
    LeftBrace,
    RightBrace,
    LeftBracket,
    RightBracket,
    Colon,
    True,
    False,
    Null,
    String,
    Number,
    NaN
};

struct JSONToken {
    JSONTokenType type = JSONTokenType::End;
    /// A string's content, or any other token as it was written. It is valid until the next token is read.
    std::string_view text;
    /// The narrowest of these that holds a number.
    std::variant<std::int32_t, std::int64_t, float> number;
};

/// Cuts JSON text into tokens. It skips comments, and unless strict it also takes hexadecimal numbers.
class JSONTokenizer {
public:
    JSONTokenizer(std::string_view text, bool strict) : _text(text), _strict(strict) {}

    const JSONToken& GetNextToken();
    const JSONToken& Token() const { return _token; }
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    /// The next unread character; 0 at the end, so that a 0 inside the text ends it too.
    char Peek() const { return _next < _text.size() ? _text[_next] : '\0'; }
    bool Accept(char character);
    std::string PeekText() const;

    void SkipIgnored();
    void SkipComment();
    void Take(JSONTokenType type, std::size_t length);
    void ReadLiteral(JSONTokenType type, std::string_view spelling, std::string_view name);
    void ReadString();
    void ReadEscape();
    char32_t ReadCodeUnit();
    void ReadNumber();
    void ReadHexNumber(bool negative);
    void SkipDigits(std::string_view problemWhenNone);
    void SetDecimalNumber(bool integral);

    std::string_view _text;
    bool _strict;
    std::size_t _next = 0;
    JSONToken _token;
    std::string _unescaped;
};

} // namespace Corvane::Quorin
