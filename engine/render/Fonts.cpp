#include "engine/render/Fonts.h"

#include "engine/core/Strings.h"
#include "engine/storage/Files.h"
#include "engine/storage/Folders.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <vector>

namespace Engine::Fonts {
namespace {

constexpr int MeasuringSize = 256;
/// Lettering is drawn about this large and then shrunk, which gives sizes and strokes between whole pixels.
constexpr float DrawingSize = 96;
constexpr SDL_Color White{255, 255, 255, 255};

using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

/// Always the installation's: the fonts stay open for the life of the process.
std::string FontFile(const char* name) {
    return Folders::Installation() / "packed" / "fonts" / name;
}

Font Checked(TTF_Font* font, const std::string& file) {
    if (!font) {
        throw std::runtime_error(fmt::format("{}: {}", file, TTF_GetError()));
    }
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return {font, TTF_CloseFont};
}

/// Read as it is needed: the emoji font is large.
Font Open(const char* name, int size) {
    const std::string file = FontFile(name);
    return Checked(TTF_OpenFont(file.c_str(), size), file);
}

/// Read from memory: a font read from its file takes a seek and a read for nearly every glyph.
Font OpenInMemory(const std::string& bytes, const char* name, int size) {
    return Checked(TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, size),
                   FontFile(name));
}

struct Library {
    Library() { TTF_Init(); }
    ~Library() { TTF_Quit(); }
};

struct OpenFonts {
    Library library;
    std::string lettering = Files::ReadOrThrow(FontFile("Comfortaa-Bold.ttf"));
    Font measuring = OpenInMemory(lettering, "Comfortaa-Bold.ttf", MeasuringSize);
    Font drawing = OpenInMemory(lettering, "Comfortaa-Bold.ttf", MeasuringSize);
};

OpenFonts& Loaded() {
    static OpenFonts fonts;
    return fonts;
}

/// One for each band around the letters, so that the bands of a large text are drawn at once. Opened with the first.
std::array<Font, 3>& BandFonts() {
    const OpenFonts& fonts = Loaded();
    static std::array<Font, 3> band = {OpenInMemory(fonts.lettering, "Comfortaa-Bold.ttf", MeasuringSize),
                                       OpenInMemory(fonts.lettering, "Comfortaa-Bold.ttf", MeasuringSize),
                                       OpenInMemory(fonts.lettering, "Comfortaa-Bold.ttf", MeasuringSize)};
    return band;
}

/// Opened when a first emoji is looked for, which the start screen does not.
TTF_Font* Emoji() {
    Loaded();
    static const Font emoji = Open("NotoColorEmoji.ttf", 0);
    return emoji.get();
}

/// The band that reaches `reach` pixels to both sides of the letters' outlines; with 0, the letters themselves.
Bitmap Stroke(TTF_Font* font, const std::string& line, int reach) {
    TTF_SetFontOutline(font, reach);
    return Bitmap::Take(TTF_RenderUTF8_Blended(font, line.c_str(), White));
}

/// Paints through a stencil whose middle is at half of `centre2` pixels from the target's left.
void Stamp(const Bitmap& stencil, int centre2, int top, const Color& color, Bitmap& target) {
    const Pixel paint = ToPixel(color);
    const int left = (centre2 - stencil.Width()) / 2;
    for (int y = std::max(0, -top); y < std::min(stencil.Height(), target.Height() - top); ++y) {
        const Pixel* from = stencil.Row(y);
        Pixel* to = target.Row(top + y);
        for (int x = std::max(0, -left); x < std::min(stencil.Width(), target.Width() - left); ++x) {
            if (const Pixel alpha = from[x] >> 24) {
                to[left + x] = Over(Faded(paint, alpha + 1), to[left + x]);
            }
        }
    }
}

int Width(TTF_Font* font, const std::string& text) {
    int width = 0;
    TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
    return width;
}

/// Where the ink of a glyph of the measuring font lies: the first and last column of each row, counted from the
/// top of its bitmap, whose baseline is at row `baseline`.
struct Ink {
    int baseline = 0;
    std::vector<std::pair<int, int>> rows;
};

const Ink& InkOf(const std::string& glyph) {
    static std::unordered_map<std::string, Ink> known;
    if (const auto found = known.find(glyph); found != known.end()) {
        return found->second;
    }
    TTF_Font* font = Loaded().measuring.get();
    const Bitmap bitmap = Bitmap::Take(TTF_RenderUTF8_Blended(font, glyph.c_str(), White));
    std::string_view rest = glyph;
    int top = 0;
    TTF_GlyphMetrics32(font, TakeUtf8(rest), nullptr, nullptr, nullptr, &top, nullptr);
    Ink ink{.baseline = TTF_FontAscent(font) + std::max(0, top - TTF_FontAscent(font))};
    for (int y = 0; y < bitmap.Height(); ++y) {
        std::pair<int, int> row{bitmap.Width(), -1};
        for (int x = 0; x < bitmap.Width(); ++x) {
            // Half covered: the outline itself, not its smoothing.
            if (bitmap.Row(y)[x] >> 24 >= 128) {
                row = {std::min(row.first, x), x};
            }
        }
        ink.rows.push_back(row);
    }
    return known.emplace(glyph, std::move(ink)).first->second;
}

/// How many rows apart, in the measuring font, two glyphs' ink is compared: past it, rows are far enough apart.
constexpr int Reach = MeasuringSize / 5;

/// How near the ink of two glyphs comes when the font sets them side by side: for rows 0 to Reach apart, the fewest
/// clear columns between the left glyph's ink in one row and the right glyph's in the other. Less than 0 where the
/// columns overlap; nothing where no such rows have ink.
using Clearance = std::array<std::optional<int>, Reach + 1>;

const Clearance& ClearanceOf(const std::string& left, const std::string& right) {
    static std::map<std::pair<std::string, std::string>, Clearance> known;
    const auto key = std::pair(left, right);
    if (const auto found = known.find(key); found != known.end()) {
        return found->second;
    }
    const Ink& one = InkOf(left);
    const Ink& other = InkOf(right);
    TTF_Font* font = Loaded().measuring.get();
    // How far the right glyph's bitmap starts from the left one's, kerning included. The blank makes each width end
    // where the pen does, whatever the ink.
    const int shift = Width(font, left + right + " ") - Width(font, right + " ");
    Clearance clearance;
    for (int y = 0; y < static_cast<int>(one.rows.size()); ++y) {
        if (one.rows[y].second < 0) {
            continue;
        }
        for (int apart = -Reach; apart <= Reach; ++apart) {
            const int y2 = y + apart - one.baseline + other.baseline;
            if (y2 >= 0 && y2 < static_cast<int>(other.rows.size()) && other.rows[y2].second >= 0) {
                const int clear = other.rows[y2].first + shift - one.rows[y].second - 1;
                std::optional<int>& least = clearance[static_cast<std::size_t>(std::abs(apart))];
                least = std::min(least.value_or(clear), clear);
            }
        }
    }
    return known.emplace(key, clearance).first->second;
}

/// How far the right glyph must move so that its ink keeps `wanted` pixels of the measuring font from the left one's
/// in every direction.
float NeededShift(const Clearance& clearance, float wanted) {
    float shift = 0;
    for (int apart = 0; apart <= Reach; ++apart) {
        // The clear rows between; in one row, the columns alone count.
        const float rows = static_cast<float>(std::max(apart - 1, 0));
        if (const auto columns = clearance[static_cast<std::size_t>(apart)]; columns && rows < wanted) {
            const float across = apart == 0 ? wanted : std::sqrt(wanted * wanted - rows * rows);
            shift = std::max(shift, across - static_cast<float>(*columns));
        }
    }
    return shift;
}

/// The fewest columns, in the measuring font, from a glyph's stem at its right to the ink before it, counting the
/// stem's own width: how far a stem beside the rest of the glyph reaches.
int ReachOfStem(const std::string& glyph) {
    const Bitmap bitmap = Bitmap::Take(TTF_RenderUTF8_Blended(Loaded().measuring.get(), glyph.c_str(), White));
    // Half covered, as for the ink of a glyph.
    const auto inked = [&bitmap](int x, int y) { return bitmap.Row(y)[x] >> 24 >= 128; };
    int right = -1;
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = bitmap.Width() - 1; x > right; --x) {
            right = inked(x, y) ? x : right;
        }
    }
    std::optional<int> reach;
    for (int y = 0; right >= 0 && y < bitmap.Height(); ++y) {
        int x = right;
        while (x >= 0 && inked(x, y)) {
            --x;
        }
        const int stem = x;
        while (x >= 0 && !inked(x, y)) {
            --x;
        }
        if (stem < right && x >= 0) {
            reach = std::min(reach.value_or(right - x), right - x);
        }
    }
    return reach.value();
}

/// How near a mark may come to the glyph before it, in pixels of the measuring font. A mark with a stem, set closer to
/// a letter than two letters' stems are, reads as part of it. After a soft or a hard sign it reads as the stem of "Ы"
/// for as long as it stands where that stem would, so there it keeps clear of the place that the stem of the font's
/// own "Ы" or "ы" takes. That of "ы" stands nearer its sign, so "ь!" needs less room than "Ь!".
float LeastRoomBeforeMark(const std::string& left) {
    static const float stems = static_cast<float>(ClearanceOf("n", "n")[0].value());
    static const float capital = std::max(stems, static_cast<float>(ReachOfStem("Ы")));
    static const float small = std::max(stems, static_cast<float>(ReachOfStem("ы")));
    if (left == "Ь" || left == "Ъ") {
        return capital;
    }
    return left == "ь" || left == "ъ" ? small : stems;
}

/// What is added between two glyphs, as a share of the size, so that their ink stays apart once both are
/// thickened by `weight`, and a mark does not read as part of the letter before it.
float Spacing(const std::string& left, const std::string& right, float weight) {
    constexpr float LeastGap = 0.05f;
    float shift = NeededShift(ClearanceOf(left, right), (LeastGap + 2 * weight) * MeasuringSize);
    if (right == "!" || right == "?") {
        const auto beside = ClearanceOf(left, right)[0];
        shift = std::max(shift, beside ? LeastRoomBeforeMark(left) - static_cast<float>(*beside) : 0.0f);
    }
    return shift / MeasuringSize;
}

/// A stretch of a line that the font sets as it likes, and where its bitmap starts, in pixels of the font's size.
struct Piece {
    std::string text;
    int left = 0;
};

/// Cuts a line where two glyphs need more room than the font gives them.
std::vector<Piece> Pieces(TTF_Font* font, int size, std::string_view line, float weight) {
    std::vector<Piece> pieces{{}};
    std::string previous;
    for (std::string_view rest = line; !rest.empty();) {
        const char* const start = rest.data();
        TakeUtf8(rest);
        std::string glyph(start, rest.data());
        if (const float spacing = previous.empty() ? 0 : Spacing(previous, glyph, weight); spacing > 0) {
            Piece& last = pieces.back();
            const int left = last.left + Width(font, last.text + glyph + " ") - Width(font, glyph + " ") +
                             static_cast<int>(std::lround(spacing * static_cast<float>(size)));
            pieces.push_back({.left = left});
        }
        pieces.back().text += glyph;
        previous = std::move(glyph);
    }
    return pieces;
}

/// How far a piece's glyphs rise above the font's ascent, as Й does, which pushes the baseline down in its bitmap.
int Rise(TTF_Font* font, std::string_view text) {
    int rise = 0;
    for (std::string_view rest = text; !rest.empty();) {
        int top = 0;
        TTF_GlyphMetrics32(font, TakeUtf8(rest), nullptr, nullptr, nullptr, &top, nullptr);
        rise = std::max(rise, top - TTF_FontAscent(font));
    }
    return rise;
}

} // namespace

float Measure(const std::string& line, float weight) {
    TTF_Font* font = Loaded().measuring.get();
    const std::vector<Piece> pieces = Pieces(font, MeasuringSize, line, weight);
    return static_cast<float>(pieces.back().left + Width(font, pieces.back().text)) / MeasuringSize;
}

Bitmap RasteriseText(const std::string& line, const TextStyle& style) {
    const int zoom = static_cast<int>(std::clamp(DrawingSize / style.size, 1.0f, 4.0f));
    const auto zoomed = [zoom](float length) {
        return static_cast<int>(std::lround(length * static_cast<float>(zoom)));
    };
    const int size = std::max(1, zoomed(style.size));
    TTF_Font* font = Loaded().drawing.get();
    TTF_SetFontOutline(font, 0);
    TTF_SetFontSize(font, size);
    const int ascent = TTF_FontAscent(font);
    const int weight = zoomed(style.size * style.weight);
    const int outline = zoomed(style.outline);
    const std::vector<Piece> pieces = Pieces(font, size, line, style.weight);

    // The bands around the letters: the outline's outer and inner one, and the weight.
    const std::array reaches = {weight + outline, (weight + outline) / 2, weight};
    const std::array drawn = {outline > 0, outline > 0, weight > 0};
    std::array<std::vector<Bitmap>, 3> bands;
    const auto strokeBand = [&pieces, &bands, &reaches](TTF_Font* with, std::size_t i) {
        for (const Piece& piece : pieces) {
            bands[i].push_back(Stroke(with, piece.text, reaches[i]));
        }
    };
    // Each band takes about as long as the letters. Those of a large text are drawn beside the letters, each with a
    // font of its own; a small text is done sooner than a thread starts.
    constexpr int LargeText = 1 << 16;
    std::vector<std::jthread> helpers;
    if (static_cast<int>(line.size()) * size * size >= LargeText) {
        for (std::size_t i = 0; i < bands.size(); ++i) {
            if (drawn[i]) {
                helpers.emplace_back([&strokeBand, i, size, own = BandFonts()[i].get()] {
                    TTF_SetFontSize(own, size);
                    strokeBand(own, i);
                });
            }
        }
    }

    std::vector<Bitmap> letters;
    for (const Piece& piece : pieces) {
        letters.push_back(Stroke(font, piece.text, 0));
    }
    const int lettersWidth = pieces.back().left + letters.back().Width();
    const int width = (lettersWidth + 2 * (weight + outline)) / zoom + 2;
    const int height = (zoomed(style.size * 1.4f) + 2 * weight + 4 * outline) / zoom + 2;
    Bitmap large(width * zoom, height * zoom);
    const int baseline = large.Height() / 2 + zoomed(style.size * Middle);
    std::vector<int> tops;
    for (const Piece& piece : pieces) {
        tops.push_back(baseline - ascent - Rise(font, piece.text));
    }
    // Twice the middle of each piece's letters, from the bitmap's left: the letters as a whole are centred.
    std::vector<int> middles;
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        middles.push_back(large.Width() - lettersWidth + 2 * pieces[p].left + letters[p].Width());
    }

    helpers.clear();
    for (std::size_t i = 0; i < bands.size(); ++i) {
        if (drawn[i] && bands[i].empty()) {
            strokeBand(font, i);
        }
    }
    const auto stampAll = [&](const std::vector<Bitmap>& stencils, int raise, const Color& color) {
        for (std::size_t p = 0; p < stencils.size(); ++p) {
            Stamp(stencils[p], middles[p], tops[p] - raise, color, large);
        }
    };
    // Each layer goes down for the whole line before the next, so that no piece's outline covers its neighbour.
    if (outline > 0) {
        // Thicker underneath, like the lip of a button. The inner band fills what the outer leaves open in dots.
        for (const std::size_t i : {0, 1}) {
            for (const int drop : {0, outline * 2 / 3}) {
                stampAll(bands[i], reaches[i] - drop, style.outlineColor);
            }
        }
    }
    if (weight > 0) {
        stampAll(bands[2], weight, style.color);
    }
    stampAll(letters, 0, style.color);
    return large.Shrunk(width, height);
}

bool HasEmoji(const std::string& emoji) {
    // Digits are in the font only as the start of a keycap.
    std::string_view rest = emoji;
    const char32_t first = rest.empty() ? 0 : TakeUtf8(rest);
    return (first >= 0x80 || emoji.ends_with("\u20e3")) && TTF_GlyphIsProvided32(Emoji(), first);
}

Bitmap RasteriseEmoji(const std::string& emoji) {
    return Bitmap::Take(TTF_RenderUTF8_Blended(Emoji(), emoji.c_str(), White), true);
}

} // namespace Engine::Fonts
