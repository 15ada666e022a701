#include "engine/render/Picture.h"

#include "engine/render/Bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace Engine {
namespace {

// Gradients, curves, slants and thin strokes, each crossing the rows where a large picture is cut into bands.
constexpr const char* Shapes =
    R"(<defs><linearGradient id="sky" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#3f8cf0"/>)"
    R"(<stop offset="100%" stop-color="#ffeec2"/></linearGradient></defs>)"
    R"svg(<rect width="900" height="1500" fill="url(#sky)"/>)svg"
    R"(<path fill="#fff" opacity=".3" d="M450 1200L-300 100L-100 -50zM450 1200L1100 -20L1300 200z"/>)"
    R"(<circle cx="450" cy="760" r="333" fill="#fff3b8"/>)"
    R"(<path d="M0 1000q450-260 900 0v500H0z" fill="#5dbf7d" stroke="#1f8a5b" stroke-width="3"/>)"
    R"(</svg>)";

struct Differences {
    int largest = 0;
    int pixels = 0; ///< That differ by more than rounding.
};

Differences Compare(const Bitmap& a, const Bitmap& b) {
    Differences differences;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            int largest = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                const int one = static_cast<int>(a.Row(y)[x] >> shift & 0xff);
                const int other = static_cast<int>(b.Row(y)[x] >> shift & 0xff);
                largest = std::max(largest, std::abs(one - other));
            }
            differences.largest = std::max(differences.largest, largest);
            differences.pixels += largest > 2 ? 1 : 0;
        }
    }
    return differences;
}

TEST(Picture, RasterisesALargeDrawingInBandsWithoutSeams) {
    const std::string root =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="900" height="1500" viewBox="0 0 900 1500")";
    const Picture banded = Picture::FromSvg("banded.svg", root + ">" + Shapes);
    // A root that says more than its size is rasterised whole.
    const Picture whole = Picture::FromSvg("whole.svg", root + R"( preserveAspectRatio="xMidYMid meet">)" + Shapes);

    for (const glm::ivec2 size : {glm::ivec2(540, 900), glm::ivec2(541, 899), glm::ivec2(300, 1000)}) {
        const Bitmap one = banded.Rasterise(size);
        const Bitmap other = whole.Rasterise(size);
        ASSERT_EQ(one.Width(), size.x);
        ASSERT_EQ(one.Height(), size.y);
        ASSERT_EQ(other.Width(), size.x);
        ASSERT_EQ(other.Height(), size.y);
        // The whole is rasterised with an error that grows down a long slanted edge; the bands start it anew.
        const Differences differences = Compare(one, other);
        EXPECT_LE(differences.largest, 40) << size.x << " by " << size.y;
        EXPECT_LT(differences.pixels, size.x * size.y / 200) << size.x << " by " << size.y;
    }
}

} // namespace
} // namespace Engine
