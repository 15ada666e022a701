#include "backend/client/messagepack/MessagePackDeserializer.h"
#include "backend/client/messagepack/MessagePackSerializer.h"
#include "tests/backend/client/MessagePrinters.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <sstream>

namespace Corvane::MessagePack {
namespace {

using namespace Quorin;
using MessagePackDeserializer::Parse;

Bytes FromHex(const std::string& hex) {
    Bytes bytes;
    std::istringstream words(hex);
    for (unsigned byte = 0; words >> std::hex >> byte;) {
        bytes.push_back(static_cast<std::uint8_t>(byte));
    }
    return bytes;
}

std::string ToHex(std::span<const std::uint8_t> bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, " "));
}

Bytes Encode(const QuorinValue& value) {
    MessagePackSerializer serializer(0);
    const auto encoded = serializer.Serialize({{"", value}}).subspan(2);
    return {encoded.begin(), encoded.end()};
}

QuorinObject ObjectWithKeys(int count) {
    QuorinObject object;
    for (int key = 0; key < count; ++key) {
        object[std::to_string(key)] = nullptr;
    }
    return object;
}

TEST(MessagePack, WritesTheShortestForm) {
    const std::pair<QuorinValue, std::string> cases[] = {
        {QuorinObject{{"a", 1}}, "81 a1 61 01"},
        {QuorinList{nullptr, true, false, QuorinObject(), QuorinList()}, "95 c0 c3 c2 80 90"},
        {std::vector{127, 128, 255, 256}, "94 7f cc 80 cc ff cd 01 00"},
        {std::vector{-32, -33, -128, -129}, "94 e0 d0 df d0 80 d1 ff 7f"},
        {std::vector{65535, 65536, -32768, -32769}, "94 cd ff ff ce 00 01 00 00 d1 80 00 d2 ff ff 7f ff"},
        {std::int64_t{4294967295}, "ce ff ff ff ff"},
        {std::int64_t{4294967296}, "d3 00 00 00 01 00 00 00 00"},
        {std::int64_t{-2147483649}, "d3 ff ff ff ff 7f ff ff ff"},
        {std::uint64_t{1}, "cf 00 00 00 00 00 00 00 01"},
        {1.5F, "ca 3f c0 00 00"},
        {1.5, "cb 3f f8 00 00 00 00 00 00"},
        {'A', "41"},
    };
    for (const auto& [value, hex] : cases) {
        EXPECT_EQ(ToHex(Encode(value)), hex);
    }
}

TEST(MessagePack, WidensHeadersAtEachLimitAndReadsThemBack) {
    const std::pair<QuorinValue, std::string> cases[] = {
        {std::string(31, 'x'), "bf"},
        {std::string(32, 'x'), "d9 20"},
        {std::string(40000, 'x'), "da 9c 40"},
        {std::string(65536, 'x'), "db 00 01 00 00"},
        {Bytes(255), "c4 ff"},
        {Bytes(256), "c5 01 00"},
        {Bytes(65536), "c6 00 01 00 00"},
        {std::vector(15, true), "9f"},
        {std::vector(16, true), "dc 00 10"},
        {QuorinList(65536), "dd 00 01 00 00"},
        {ObjectWithKeys(15), "8f"},
        {ObjectWithKeys(16), "de 00 10"},
        {ObjectWithKeys(100'000), "df 00 01 86 a0"},
    };
    for (const auto& [value, header] : cases) {
        const Bytes encoded = Encode(value);
        EXPECT_EQ(ToHex(std::span(encoded).first(FromHex(header).size())), header);
        EXPECT_TRUE(Parse(encoded) == value) << header;
    }
}

TEST(MessagePack, ReadsEachTypeAsItsKind) {
    const std::pair<std::string, QuorinValue> cases[] = {
        {"95 7f e0 cc ff d0 80 d1 ff 38", QuorinList{127, -32, 255, -128, -200}},
        {"cd 01 00", std::uint16_t{256}},
        {"ce 80 00 00 00", std::uint32_t{0x80000000}},
        {"cf ff ff ff ff ff ff ff ff", UINT64_MAX},
        {"d2 80 00 00 00", INT32_MIN},
        {"d3 00 00 00 00 00 00 00 01", std::int64_t{1}},
        {"92 ca 3f c0 00 00 cb 3f f8 00 00 00 00 00 00", QuorinList{1.5F, 1.5}},
        {"93 c1 c2 c3", QuorinList{nullptr, false, true}},
        {"a9 c3 a9 ff 61 61 61 61 61 61", "é\uFFFDaaaaaa"},
        {"82 a1 61 01 d9 01 61 c0 ff", QuorinObject{{"a", nullptr}}},
    };
    for (const auto& [hex, value] : cases) {
        EXPECT_EQ(Parse(FromHex(hex)), value) << hex;
    }
}

TEST(MessagePack, RejectsWhatNoPeerSends) {
    for (const char* hex : {"d4 00 00", "81 01 01", "dd 7f ff ff ff", "df ff ff ff ff", "db 80 00 00 00 61"}) {
        EXPECT_THROW(Parse(FromHex(hex)), MessagePackException) << hex;
    }
    const Bytes whole = Encode(QuorinObject{{"list", QuorinList{300, 1.5, "text", Bytes(3)}}});
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_THROW(Parse(std::span(whole).first(length)), MessagePackException) << length;
    }
}

TEST(MessagePack, BoundsNestingAndWhatNestedCountsReserve) {
    Bytes nested(255, 0x91);
    nested.push_back(0x90);
    EXPECT_NO_THROW(Parse(nested));
    nested.insert(nested.begin(), 0x91);
    EXPECT_THROW(Parse(nested), MessagePackException);

    // Either count alone fits the bytes left.
    EXPECT_THAT([] { Parse(FromHex("93 93 01 02 03")); },
                testing::ThrowsMessage<MessagePackException>(testing::HasSubstr("count exceeds")));
}

TEST(MessagePack, LeavesThePrefixToTheCallerAndGrowsItsBuffer) {
    MessagePackSerializer serializer(10240);
    serializer.GetBuffer()[0] = 0x04;
    EXPECT_EQ(ToHex(serializer.Serialize(1, {{"a", Bytes(12000)}}).first(4)), "04 81 a1 61");
    EXPECT_EQ(serializer.GetBuffer().size(), 20480);
    EXPECT_EQ(serializer.CopyBytes(5, Bytes(50000)).size(), 50005);
    EXPECT_EQ(ToHex(serializer.Serialize({})), "80");
    EXPECT_EQ(serializer.GetBuffer().size(), 50005);
}

} // namespace
} // namespace Corvane::MessagePack
