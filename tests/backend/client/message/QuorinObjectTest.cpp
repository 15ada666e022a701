#include "backend/client/message/QuorinObject.h"

#include "backend/client/message/Secrets.h"
#include "backend/client/message/TypeConverter.h"
#include "tests/backend/client/MessagePrinters.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Corvane::Quorin {
namespace {

template <class T>
void ExpectReads(std::initializer_list<std::pair<QuorinValue, std::optional<T>>> cases) {
    for (const auto& [stored, expected] : cases) {
        EXPECT_EQ((QuorinObject{{"key", stored}}.TryGetValue<T>("key")), expected) << testing::PrintToString(stored);
    }
}

TEST(QuorinObject, KeepsInsertionOrderAndFindsKeysAtAnySize) {
    for (const int count : {3, 16, 17, 1000}) {
        QuorinObject object;
        for (int number = count; number > 0; --number) {
            object[std::to_string(number)] = 0;
        }
        QuorinObject copy = object;
        EXPECT_TRUE(copy.Remove("2"));
        for (int number = 1; number <= count; ++number) {
            object[std::to_string(number)] = number;
            EXPECT_EQ(copy.SafeGetValue(std::to_string(number), -1), number == 2 ? -1 : 0);
        }
        int expected = count;
        for (const auto& [key, value] : object) {
            EXPECT_EQ(key, std::to_string(expected));
            EXPECT_EQ(value, expected--);
        }
        EXPECT_EQ(expected, 0);
    }
}

TEST(QuorinObject, CanBeReplacedByItsOwnChild) {
    QuorinObject message{{"data", QuorinObject{{"coins", 5}}}};
    message = std::move(*message["data"].As<QuorinObject>());
    EXPECT_EQ(message.ToJSONString(), R"({"coins":5})");
}

TEST(QuorinObject, ComparesContentInAnyOrderButByKind) {
    const QuorinObject object{{"a", 1}, {"b", QuorinList{"x"}}};
    EXPECT_EQ(object, (QuorinObject{{"b", QuorinList{"x"}}, {"a", 1}}));
    EXPECT_NE(object, (QuorinObject{{"a", std::int64_t{1}}, {"b", QuorinList{"x"}}}));
    EXPECT_NE(object, (QuorinObject{{"a", 1}, {"b", QuorinList{"y"}}}));
    EXPECT_NE((QuorinObject{{"a", 1}}), object);
}

TEST(QuorinObject, ReadsIntegersFromEveryKindThatFits) {
    ExpectReads<int>({{std::int64_t{5}, 5},
                      {std::uint16_t{40000}, 40000},
                      {std::int64_t{2147483648}, {}},
                      {std::uint32_t{4294967295}, {}},
                      {2.5, 2},
                      {3.5F, 4},
                      {-2147483648.5, INT32_MIN},
                      {2147483647.5, {}},
                      {NAN, {}},
                      {true, 1},
                      {" +42\n", 42},
                      {"+-42", {}},
                      {"42.0", {}},
                      {"1,000", {}},
                      {"", {}},
                      {nullptr, {}},
                      {QuorinList{1}, {}}});
    ExpectReads<std::int64_t>({{"-9223372036854775808", INT64_MIN}, {UINT64_MAX, {}}, {0x1p63, {}}});
}

TEST(QuorinObject, ReadsFlagsFractionsAndText) {
    ExpectReads<bool>({{" TRUE ", true}, {"false", false}, {"1", {}}, {2, true}, {0.0, false}, {nullptr, {}}});
    ExpectReads<float>({{3, 3.0F},
                        {true, 1.0F},
                        {" 1,234.5e1 ", 12345.0F},
                        {"-Infinity", -INFINITY},
                        {"inf", {}},
                        {"1.5,0", {}},
                        {"1e39", {}}});
    ExpectReads<std::string>({{-7, "-7"}, {true, "True"}, {1e20F, "1E+20"}, {nullptr, ""}, {QuorinObject(), {}}});
    EXPECT_EQ((QuorinObject{{"a", nullptr}}.SafeGetString("a", "default")), "");
    EXPECT_EQ(QuorinObject().SafeGetString("a", "default"), "default");
    EXPECT_EQ(QuorinObject().SafeGetValue<QuorinValue>("a", 7), 7);
}

TEST(TypeConverter, ConvertsListsElementByElementOrFails) {
    using TypeConverter::Convert;
    EXPECT_EQ(Convert<std::vector<std::string>>(QuorinList{3, 1}), (std::vector<std::string>{"3", "1"}));
    EXPECT_EQ(Convert<int>(nullptr), 0);
    EXPECT_THROW(Convert<int>("many"), ConversionError);
    EXPECT_THROW(Convert<std::vector<int>>(QuorinList{1, QuorinObject()}), ConversionError);
    EXPECT_THROW(Convert<std::vector<int>>(1), ConversionError);
}

TEST(Secrets, AreMaskedAtEveryDepth) {
    const auto message = QuorinObject::FromJSONString(
        R"({"token":{"a":1},"data":{"login":"me","auth":"s","ckey":"s","list":[[{"password":"s","authInt":7}]]}})");
    EXPECT_EQ(MaskSecrets(message.value()).ToJSONString(),
              R"({"token":"***","data":{"login":"me","auth":"***","ckey":"***",)"
              R"("list":[[{"password":"***","authInt":"***"}]]}})");
}

} // namespace
} // namespace Corvane::Quorin
