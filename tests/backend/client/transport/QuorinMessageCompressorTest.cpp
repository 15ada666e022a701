#include "backend/client/transport/QuorinMessageCompressor.h"

#include "backend/client/message/Limits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace Corvane::Quorin {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(QuorinMessageCompressor, RestoresMessagesOfAnySize) {
    QuorinMessageCompressor compressor;
    for (const std::size_t size : {0, 1024, 70'000, 3000}) {
        Bytes message(size);
        std::ranges::generate(message, std::minstd_rand(size));
        EXPECT_TRUE(std::ranges::equal(compressor.Decompress(compressor.Compress(message)), message)) << size;
    }
}

TEST(QuorinMessageCompressor, TakesOnlyCompleteRawDeflate) {
    QuorinMessageCompressor compressor;
    const Bytes raw{0x4b, 0x4c, 0x4a, 0x06, 0x00};
    EXPECT_TRUE(std::ranges::equal(compressor.Decompress(raw), std::string_view("abc")));
    for (const Bytes& bad : {Bytes{0x78, 0x9c, 0x4b, 0x4c, 0x4a, 0x06, 0x00}, Bytes{0x4b, 0x4c, 0x4a}, Bytes()}) {
        EXPECT_THROW(compressor.Decompress(bad), CompressionError);
    }
}

TEST(QuorinMessageCompressor, BoundsTheInflatedSize) {
    QuorinMessageCompressor compressor;
    Bytes zeros(MaxInflatedBytes + 1);
    EXPECT_THROW(compressor.Decompress(compressor.Compress(zeros)), CompressionError);
    zeros.pop_back();
    EXPECT_EQ(compressor.Decompress(compressor.Compress(zeros)).size(), MaxInflatedBytes);
}

} // namespace
} // namespace Corvane::Quorin
