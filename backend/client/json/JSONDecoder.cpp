#include "backend/client/json/JSONDecoder.h"

#include "backend/client/message/Limits.h"

#include <limits>

namespace Corvane::Quorin {

using enum JSONTokenType;

JSONDecoder::JSONDecoder(std::string_view text, bool strict) : _strict(strict), _tokenizer(text, strict) {
    Next();
    ParseValue(_value, 0);
    if (strict && Next() != End) {
        _tokenizer.Fail("Unexpected characters left in input stream!");
    }
}

void JSONDecoder::FailAtToken(std::string_view problem) const {
    if (Current() == End) {
        _tokenizer.Fail("Unexpected end of input");
    }
    // A string is not quoted: it may be a password.
    _tokenizer.Fail(std::string(problem).append(Current() == String ? "a string" : _tokenizer.Token().text));
}

void JSONDecoder::ParseValue(QuorinValue& value, int depth) {
    const JSONToken& token = _tokenizer.Token();
    switch (token.type) {
    case LeftBrace: ParseObject(value.Emplace<QuorinObject>(), depth + 1); break;
    case LeftBracket: ParseArray(value.Emplace<QuorinList>(), depth + 1); break;
    case String: value.Emplace<std::string>(token.text); break;
    case Number: std::visit([&]<class T>(T number) { value.Emplace<T>(number); }, token.number); break;
    case True:
    case False: value.Emplace<bool>(token.type == True); break;
    case Null: value.Emplace<std::monostate>(); break;
    default:
        if (_strict || token.type != NaN) {
            FailAtToken("Unexpected ");
        }
        value = std::numeric_limits<float>::quiet_NaN();
    }
}

void JSONDecoder::ParseObject(QuorinObject& object, int depth) {
    if (!HasFirstItem(RightBrace, "Leading commas are not supported.  Expecting '}' but found ", depth)) {
        return;
    }
    constexpr std::size_t usualKeyCount = 4;
    object.Reserve(usualKeyCount);
    do {
        if (Current() != String) {
            FailAtToken("Expecting string but found ");
        }
        QuorinValue& value = object[_tokenizer.Token().text];
        if (Next() != Colon) {
            FailAtToken("Expecting : but found ");
        }
        Next();
        ParseValue(value, depth);
    } while (HasNextItem(RightBrace, "Expecting } or , but found "));
}

void JSONDecoder::ParseArray(QuorinList& list, int depth) {
    if (!HasFirstItem(RightBracket, "Leading commas are not supported. Expecting ']' but found ", depth)) {
        return;
    }
    do {
        ParseValue(list.emplace_back(), depth);
    } while (HasNextItem(RightBracket, "Expecting ] or , but found "));
}

bool JSONDecoder::HasFirstItem(JSONTokenType closer, std::string_view leadingCommaProblem, int depth) {
    if (depth > MaxNestingDepth) {
        _tokenizer.Fail("Nested too deeply");
    }
    if (Next() == Comma && !_strict && Next() != closer) {
        FailAtToken(leadingCommaProblem);
    }
    return Current() != closer;
}

bool JSONDecoder::HasNextItem(JSONTokenType closer, std::string_view separatorProblem) {
    if (Next() == closer) {
        return false;
    }
    if (Current() != Comma) {
        FailAtToken(separatorProblem);
    }
    return Next() != closer || _strict;
}

} // namespace Corvane::Quorin
