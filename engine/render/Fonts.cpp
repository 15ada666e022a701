#include "engine/render/Fonts.h"

#include "engine/core/Strings.h"
#include "engine/storage/Files.h"
#include "engine/storage/Folders.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <thread>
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

/// Paints through a stencil, centred across the target.
void Stamp(const Bitmap& stencil, int top, const Color& color, Bitmap& target) {
    const Pixel paint = ToPixel(color);
    const int left = (target.Width() - stencil.Width()) / 2;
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

} // namespace

float Measure(const std::string& line) {
    int width = 0;
    TTF_SizeUTF8(Loaded().measuring.get(), line.c_str(), &width, nullptr);
    return static_cast<float>(width) / MeasuringSize;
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

    // The bands around the letters: the outline's outer and inner one, and the weight.
    const std::array reaches = {weight + outline, (weight + outline) / 2, weight};
    const std::array drawn = {outline > 0, outline > 0, weight > 0};
    std::array<Bitmap, 3> bands;
    // Each band takes about as long as the letters. Those of a large text are drawn beside the letters, each with a
    // font of its own; a small text is done sooner than a thread starts.
    constexpr int LargeText = 1 << 16;
    std::vector<std::jthread> helpers;
    if (static_cast<int>(line.size()) * size * size >= LargeText) {
        for (std::size_t i = 0; i < bands.size(); ++i) {
            if (drawn[i]) {
                helpers.emplace_back([&line, &bands, &reaches, i, size, own = BandFonts()[i].get()] {
                    TTF_SetFontSize(own, size);
                    bands[i] = Stroke(own, line, reaches[i]);
                });
            }
        }
    }

    const Bitmap letters = Stroke(font, line, 0);
    const int width = (letters.Width() + 2 * (weight + outline)) / zoom + 2;
    const int height = (zoomed(style.size * 1.4f) + 2 * weight + 4 * outline) / zoom + 2;
    Bitmap large(width * zoom, height * zoom);
    // A letter that rises above the font's ascent, such as Й, pushes the baseline down in the stencil.
    int rise = 0;
    for (std::string_view rest = line; !rest.empty();) {
        int top = 0;
        TTF_GlyphMetrics32(font, TakeUtf8(rest), nullptr, nullptr, nullptr, &top, nullptr);
        rise = std::max(rise, top - ascent);
    }
    const int top = large.Height() / 2 + zoomed(style.size * Middle) - ascent - rise;

    helpers.clear();
    for (std::size_t i = 0; i < bands.size(); ++i) {
        if (drawn[i] && bands[i].IsEmpty()) {
            bands[i] = Stroke(font, line, reaches[i]);
        }
    }
    if (outline > 0) {
        // Thicker underneath, like the lip of a button. The inner band fills what the outer leaves open in dots.
        for (const std::size_t i : {0, 1}) {
            for (const int drop : {0, outline * 2 / 3}) {
                Stamp(bands[i], top - reaches[i] + drop, style.outlineColor, large);
            }
        }
    }
    if (weight > 0) {
        Stamp(bands[2], top - weight, style.color, large);
    }
    Stamp(letters, top, style.color, large);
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
