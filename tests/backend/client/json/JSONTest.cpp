/*
 * Checks the text that QuorinObject writes as JSON and the values that JSONDecoder reads from it,
 * mostly through tables of input and expected result. The decoder parses in its constructor, so a
 * syntax error shows up as JSONParseError from construction, and GetValue only hands over the
 * finished value. Its second argument chooses strict parsing. The last tests cover the static
 * QuorinObject functions built on JSON, including the separate platform reader and writer.
 */
#include "backend/client/json/JSONDecoder.h"
#include "tests/backend/client/MessagePrinters.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Corvane::Quorin {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Point : IQuorinObjectConvertable {
    QuorinObject ConvertToQuorinObject() const override { return {{"x", 1}}; }
};

TEST(JSONWriter, WritesEachKind) {
    // The float rows pin the number of digits: seven for float, so 16777216.0F becomes
    // 1.677722e+07, and fifteen for double. In the malformed UTF-8 row, 0xED 0xA0 cannot begin a
    // valid character and gives two replacement characters, while the cut-off 0xF0 0x9F gives one.
    const std::pair<QuorinValue, std::string_view> cases[] = {
        {QuorinObject{{"a", 1}, {"b", QuorinList{true, nullptr}}, {"c", "x"}}, R"({"a":1,"b":[true,null],"c":"x"})"},
        {QuorinList{QuorinObject(), QuorinList()}, "[{},[]]"},
        {QuorinObject{{"params", "params"}}, R"({"param":"params"})"},
        {QuorinObject{{"a\"b", '"'}}, R"({"a\"b":"\""})"},
        {"\t\b\f\r\n\\/\x7f\x01é😀", R"("\t\b\f\r\n\\/\u007f\u0001\u00e9\ud83d\ude00")"},
        {"\xed\xa0z\xf0\x9f", R"("\ufffd\ufffdz\ufffd")"},
        {Bytes{0, 255}, "[0,255]"},
        {std::vector<Point>(1), R"([{"x":1}])"},
        {QuorinList{INT64_MIN, UINT64_MAX}, "[-9223372036854775808,18446744073709551615]"},
        {QuorinList{0.1F, 1 / 3.0F, 1 / 3.0, 2.0}, "[0.1,0.3333333,0.333333333333333,2]"},
        {QuorinList{1e20, 0.0001, 0.00001, 16777216.0F}, "[1e+20,0.0001,1e-05,1.677722e+07]"},
        {QuorinList{NAN, -INFINITY}, "[nan,-infinity]"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(QuorinObject::ConvertToJSONString(value), text);
    }
}

TEST(JSONDecoder, GivesEachValueItsKind) {
    // The comparison covers the kind as well as the number. 2147483648 is one above INT32_MAX and
    // becomes a 64-bit integer, while 9223372036854775808 is one above INT64_MAX and becomes a
    // float. An unknown escape such as \x yields the character itself, a repeated key keeps its
    // last value, and 1e-60 underflows to zero. The last row needs an explicit length because its
    // text holds a NUL, at which reading stops, so the 2 behind it is no error even in strict
    // mode.
    const std::pair<std::string_view, QuorinValue> cases[] = {
        {"-0", 0},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::int64_t{2147483648}},
        {"9223372036854775808", 0x1p63F},
        {"[1.0, 1E+3, 1e-60]", QuorinList{1.0F, 1000.0F, 0.0F}},
        {R"("\b\/\x\u00E9\ud83d\uDE00é")", "\b/\\xé😀é"},
        {R"("\ud83d\u0041")", "\uFFFDA"},
        {R"({"a":1,"b":false,"a":null})", QuorinObject{{"a", nullptr}, {"b", false}}},
        {"// one\n true /* two */ ", true},
        {std::string_view("1\0 2", 4), 1},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(JSONDecoder(text, true).GetValue(), value) << text;
    }
}

TEST(JSONDecoder, ForgivesMoreWhenNotStrict) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"a":1,})", R"({"a":1})"}, {"[1,2,]", "[1,2]"}, {"[,]", "[]"}, {"{,}", "{}"},
        {"0xFFFFFFFF", "-1"},          {"NAN", "nan"},      {"1 2", "1"},
    };
    // Each text is decoded both ways, so a row proves that the leniency depends on the flag alone.
    // Hexadecimal digits fill a signed 32-bit integer, which is why 0xFFFFFFFF means -1.
    for (const auto& [text, meaning] : cases) {
        EXPECT_EQ(QuorinObject::ConvertToJSONString(JSONDecoder(text, false).GetValue()), meaning);
        EXPECT_THROW(JSONDecoder(text, true), JSONParseError) << text;
    }
    // These stay errors without strictness: a comma before the first element, a prefix without
    // digits, a signed hexadecimal number and one that needs more than 32 bits.
    for (const std::string_view text : {"[,1]", "0x", "-0x1", "0x100000000"}) {
        EXPECT_THROW(JSONDecoder(text, false), JSONParseError) << text;
    }
}

TEST(JSONDecoder, SaysWhatIsWrong) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "Unexpected end of input"},
        {R"({"a":[1)", "Unexpected end of input"},
        {"01", "A digit cannot immediately follow 0"},
        {"1.", "Expecting a digit"},
        {"1e", "Scientific notation number needs exponent value"},
        {"1e39", "out of range"},
        {R"({"a":1,})", "Expecting string but found }"},
        {"[1,2,]", "Unexpected ]"},
        {"[1 2]", "Expecting ] or , but found 2"},
        {"1 2", "Unexpected characters left in input stream!"},
        {"nan", "Expecting 'null' but found nan"},
        {"nullx", "Unexpected x encountered"},
        {"/*/", "Multi-line comment not closed"},
        {"/x", R"(Unexpected "x" encountered (expecting '/' or '*' ))"},
        {R"("\u12g4")", " Excepted a hex digit, but found: g"},
        {R"("abc\)", "Unterminated string literal"},
    };
    for (const auto& [text, problem] : cases) {
        EXPECT_THAT([&] { JSONDecoder(text, true); }, ThrowsMessage<JSONParseError>(HasSubstr(problem))) << text;
    }
}

TEST(JSONDecoder, NeverQuotesTheInput) {
    // Parse errors may end up in logs, so the message gives a byte count where an excerpt would
    // stand. The input here is 22 bytes long.
    EXPECT_THAT([] { QuorinObject::FromJSONString(R"({"password" "hunter2"})"); },
                ThrowsMessage<JSONParseError>("QuorinObjectJSONParserError : Expecting : but found a string "
                                              "at position: 22 near \"22 bytes\""));
    EXPECT_THAT([] { QuorinObject::FromPlatformJSONString(R"({"password":"hunter2)"); },
                ThrowsMessage<JSONParseError>(Not(HasSubstr("hunter2"))));
}

TEST(JSONDecoder, BoundsNesting) {
    // Depth 256 gives 512 characters, and the innermost list is empty. Both readers must accept
    // 256 levels and refuse 257.
    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_NO_THROW(JSONDecoder(nested(256), true));
    EXPECT_THROW(JSONDecoder(nested(257), true), JSONParseError);
    EXPECT_NO_THROW(QuorinObject::FromPlatformJSONString(nested(256)));
    EXPECT_THROW(QuorinObject::FromPlatformJSONString(nested(257)), JSONParseError);
}

TEST(QuorinObject, TakesOnlyAnObjectOrNullFromJSON) {
    EXPECT_EQ(QuorinObject::FromJSONString("null"), std::nullopt);
    EXPECT_THROW(QuorinObject::FromJSONString("[1]"), JSONParseError);
}

TEST(QuorinObject, PassesThroughThePlatformJSONUnchanged) {
    constexpr std::string_view text = R"({"params":[1,-5000000000,0.1,null,true],"b":{"c":"é"}})";
    EXPECT_EQ(QuorinObject::FromPlatformJSONString(text).ToPlatformJSONString(), text);
    // A root that is not an object is wrapped under the key data, since the result has to be a
    // QuorinObject.
    EXPECT_EQ(QuorinObject::FromPlatformJSONString("[1]"), (QuorinObject{{"data", QuorinList{1}}}));
}

} // namespace
} // namespace Corvane::Quorin
