#pragma once

#include "backend/client/json/JSONTokenizer.h"
#include "backend/client/message/QuorinObject.h"

namespace Corvane::Quorin {

/// Parses JSON text at construction, or throws JSONParseError. Fractions are read as 32-bit floats. Unless strict, it
/// also takes trailing commas, NaN and hexadecimal numbers, and ignores what follows the value.
class JSONDecoder {
public:
    JSONDecoder(std::string_view text, bool strict);

    QuorinValue& GetValue() { return _value; }

private:
    JSONTokenType Next() { return _tokenizer.GetNextToken().type; }
    JSONTokenType Current() const { return _tokenizer.Token().type; }
    [[noreturn]] void FailAtToken(std::string_view problem) const;

    void ParseValue(QuorinValue& value, int depth);
    void ParseObject(QuorinObject& object, int depth);
    void ParseArray(QuorinList& list, int depth);
    bool HasFirstItem(JSONTokenType closer, std::string_view leadingCommaProblem, int depth);
    bool HasNextItem(JSONTokenType closer, std::string_view separatorProblem);

    bool _strict;
    JSONTokenizer _tokenizer;
    QuorinValue _value;
};

} // namespace Corvane::Quorin
