#include "engine/core/Strings.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Fonts.h"
#include "game/core/localization/Translations.h"
#include "tests/game/GameTest.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <optional>
#include <regex>
#include <set>

namespace Tamberlo::Game {
namespace {

/// The size in pixels and the weight of a kind of lettering, as a 540 wide screen shows it.
struct Lettering {
    const char* kind;
    float size;
    float weight;
};

constexpr Lettering Letterings[] = {
    {"small", 15, 0.008f},
    {"caption", 18, 0.008f},
    {"body", 23, 0.008f},
    {"heading", 27, 0.024f},
    {"button", 29, 0.026f},
    {"title", 36, 0.026f},
    {"speech bubble at 540x960", 25, 0.02f},
    {"speech bubble at 540x1170", 30.5f, 0.02f},
};

using Glyphs = std::pair<std::string, std::string>;

/// Every two neighbouring characters in the texts of both languages, with the numbers that code fills in.
std::set<Glyphs> PairsInTexts() {
    static const std::regex placeholders("XXX|YYY|ZZZ");
    static const std::regex tags("</?size[^>]*>");
    std::set<Glyphs> pairs;
    for (const std::string_view language : Languages) {
        for (const auto& [key, translation] : LoadTranslations(language)) {
            const std::string text =
                std::regex_replace(std::regex_replace(translation, tags, ""), placeholders, "1234567890");
            std::string previous;
            for (std::string_view rest = text; !rest.empty();) {
                const char* const start = rest.data();
                Engine::TakeUtf8(rest);
                std::string glyph(start, rest.data());
                if (glyph == " " || glyph == "\n") {
                    glyph.clear();
                } else if (!previous.empty()) {
                    pairs.emplace(previous, glyph);
                }
                previous = std::move(glyph);
            }
        }
    }
    return pairs;
}

bool IsInk(const Engine::Bitmap& bitmap, int x, int y) {
    return x >= 0 && y >= 0 && x < bitmap.Width() && y < bitmap.Height() && bitmap.Row(y)[x] >> 24 >= 128;
}

/// Numbers the separate shapes that the ink of at least half cover makes, of pixels joined by their sides: each
/// pixel gets the number of its shape, from 1, or 0 for no ink.
struct Shapes {
    explicit Shapes(const Engine::Bitmap& bitmap)
        : width(bitmap.Width()), of(static_cast<std::size_t>(bitmap.Width() * bitmap.Height())) {
        for (int y = 0; y < bitmap.Height(); ++y) {
            for (int x = 0; x < width; ++x) {
                if (!IsInk(bitmap, x, y) || At(x, y) != 0) {
                    continue;
                }
                At(x, y) = ++count;
                std::vector<std::pair<int, int>> open{{x, y}};
                while (!open.empty()) {
                    const auto [cx, cy] = open.back();
                    open.pop_back();
                    for (const auto [dx, dy] : {std::pair(-1, 0), std::pair(1, 0), std::pair(0, -1), std::pair(0, 1)}) {
                        if (IsInk(bitmap, cx + dx, cy + dy) && At(cx + dx, cy + dy) == 0) {
                            At(cx + dx, cy + dy) = count;
                            open.emplace_back(cx + dx, cy + dy);
                        }
                    }
                }
            }
        }
    }

    int& At(int x, int y) { return of[static_cast<std::size_t>(y * width + x)]; }

    int width;
    std::vector<int> of;
    int count = 0;
};

int RightmostInk(const Engine::Bitmap& bitmap) {
    int right = -1;
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = right + 1; x < bitmap.Width(); ++x) {
            right = IsInk(bitmap, x, y) ? x : right;
        }
    }
    return right;
}

/// The fewest clear pixels in a row between a mark at the right of a pair and the glyph before it. The mark's shapes
/// are those that lie mostly under its own picture, set under the pair's rightmost ink.
std::optional<int> GapBeforeMark(const Engine::Bitmap& pair, const Engine::Bitmap& mark) {
    Shapes shapes(pair);
    const int shift = RightmostInk(pair) - RightmostInk(mark);
    std::vector<int> under(static_cast<std::size_t>(shapes.count + 1));
    std::vector<int> sizes(under.size());
    for (int y = 0; y < pair.Height(); ++y) {
        for (int x = 0; x < pair.Width(); ++x) {
            const int shape = shapes.At(x, y);
            ++sizes[static_cast<std::size_t>(shape)];
            // A pixel either way, for where the glyphs fall on the pixels.
            if (IsInk(mark, x - shift, y) || IsInk(mark, x - shift - 1, y) || IsInk(mark, x - shift + 1, y)) {
                ++under[static_cast<std::size_t>(shape)];
            }
        }
    }
    const auto isMark = [&](int shape) {
        return shape != 0 && 2 * under[static_cast<std::size_t>(shape)] > sizes[static_cast<std::size_t>(shape)];
    };
    std::optional<int> gap;
    for (int y = 0; y < pair.Height(); ++y) {
        int markLeft = pair.Width();
        for (int x = 0; x < pair.Width() && markLeft == pair.Width(); ++x) {
            markLeft = isMark(shapes.At(x, y)) ? x : markLeft;
        }
        for (int x = markLeft - 1; x >= 0; --x) {
            if (shapes.At(x, y) != 0) {
                gap = std::min(gap.value_or(markLeft - x - 1), markLeft - x - 1);
                break;
            }
        }
    }
    return gap;
}

/// Draws single glyphs once.
class Pictures {
public:
    explicit Pictures(const Engine::TextStyle& style) : _style(style) {}

    const Engine::Bitmap& operator()(const std::string& text) {
        auto found = _known.find(text);
        if (found == _known.end()) {
            found = _known.emplace(text, Engine::Fonts::RasteriseText(text, _style)).first;
        }
        return found->second;
    }

private:
    Engine::TextStyle _style;
    std::map<std::string, Engine::Bitmap> _known;
};

using LetteringTest = Testing::GameTest;

// Where the ink of two neighbouring glyphs runs together, the eye takes them for one letter. Drawn four times as
// large as a screen shows the smallest texts, in the weights of the templates, so that the check sees the glyphs'
// shapes rather than how the smoothing of a small text falls.
TEST_F(LetteringTest, NoTwoNeighbouringGlyphsInTheTextsTouch) {
    const std::set<Glyphs> pairs = PairsInTexts();
    for (const float weight : {0.0f, 0.008f, 0.02f, 0.024f, 0.026f}) {
        const Engine::TextStyle style{.color = {1, 1, 1, 1}, .size = 60, .weight = weight};
        Pictures picture(style);
        std::vector<std::string> touching;
        for (const auto& [left, right] : pairs) {
            if (Shapes(picture(left + right)).count < Shapes(picture(left)).count + Shapes(picture(right)).count) {
                touching.push_back(left + right);
            }
        }
        EXPECT_THAT(touching, testing::IsEmpty()) << "weight " << weight;
    }
}

// An exclamation or a question mark stands on a stem: closer to a letter than the stems of two letters stand, it
// reads as part of it. At the sizes of the screen, so that the pixels fall as the player sees them.
TEST_F(LetteringTest, AMarkStandsApartFromTheLetterBeforeIt) {
    std::set<Glyphs> pairs = PairsInTexts();
    std::erase_if(pairs, [](const Glyphs& pair) { return pair.second != "!" && pair.second != "?"; });
    for (const Lettering& lettering : Letterings) {
        const Engine::TextStyle style{.color = {1, 1, 1, 1}, .size = lettering.size, .weight = lettering.weight};
        Pictures picture(style);
        const int stems = GapBeforeMark(picture("nn"), picture("n")).value();
        std::vector<std::string> tooClose;
        for (const auto& [left, right] : pairs) {
            const std::optional<int> gap = GapBeforeMark(picture(left + right), picture(right));
            // A pixel less, for where the glyphs fall on the pixels.
            if (gap && *gap < stems - 1) {
                tooClose.push_back(fmt::format("{}{} ({} against {})", left, right, *gap, stems));
            }
        }
        EXPECT_THAT(tooClose, testing::IsEmpty()) << lettering.kind;
    }
}

int InkWidth(const Engine::Bitmap& bitmap) {
    int left = bitmap.Width();
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < left; ++x) {
            left = IsInk(bitmap, x, y) ? x : left;
        }
    }
    return RightmostInk(bitmap) - left + 1;
}

// A soft or a hard sign and a stem make "Ы", so a mark after a sign reads as that letter's stem while it stands where
// the stem would: as far from the sign's bowl as in the font's own "Ы" or "ы", plus the stem's width. Given a quarter
// of a word space more than it has after the stem of "n", it reads as though a space stood before it. Both in capitals
// and in small letters, at the weights of the templates, and as large as for the touching ink, where a pixel is a small
// share.
TEST_F(LetteringTest, AMarkAfterASignIsNeitherTheStemOfYeryNorAWordAway) {
    ASSERT_TRUE(PairsInTexts().contains(Glyphs("ь", "!")));
    struct Sign {
        const char* sign;
        const char* yery;
        const char* stem;
    };
    constexpr Sign Signs[] = {{"Ь", "Ы", "I"}, {"Ъ", "Ы", "I"}, {"ь", "ы", "ı"}, {"ъ", "ы", "ı"}};
    constexpr float Size = 60;
    Pictures plain(Engine::TextStyle{.color = {1, 1, 1, 1}, .size = Size});
    for (const float weight : {0.0f, 0.008f, 0.02f, 0.024f, 0.026f}) {
        Pictures picture(Engine::TextStyle{.color = {1, 1, 1, 1}, .size = Size, .weight = weight});
        const float space = Engine::Fonts::Measure(" ", weight) * Size;
        std::vector<std::string> faults;
        for (const Sign& sign : Signs) {
            // The weight narrows the gap inside the letter as it does the mark's, so only the stem is measured without.
            const int yery = GapBeforeMark(picture(sign.yery), picture(sign.stem)).value() + InkWidth(plain(sign.stem));
            for (const std::string mark : {"!", "?"}) {
                const int gap = GapBeforeMark(picture(sign.sign + mark), picture(mark)).value();
                const int afterStem = GapBeforeMark(picture("n" + mark), picture(mark)).value();
                // A pixel either way, for where the glyphs fall on the pixels.
                if (gap < yery - 1) {
                    faults.push_back(
                        fmt::format("{}{} reads as {} ({} against {})", sign.sign, mark, sign.yery, gap, yery));
                }
                if (static_cast<float>(gap - afterStem - 1) >= space / 4) {
                    faults.push_back(
                        fmt::format("{}{} reads as spaced ({} against {})", sign.sign, mark, gap, afterStem));
                }
            }
        }
        EXPECT_THAT(faults, testing::IsEmpty()) << "weight " << weight;
    }
}

} // namespace
} // namespace Tamberlo::Game
