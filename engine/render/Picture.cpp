/*
 * Finds pictures by name and turns them into bitmaps of a requested size. A name ending in .svg is
 * read from the content and measured from its text, while other names are tried as emoji. Both end
 * up in a shared, constant Source, so copies of a Picture point to the same data. Rasterise draws
 * emoji through the fonts and drawings through SDL_image, trying parallel bands first and falling
 * back to one whole pass.
 */
#include "engine/render/Picture.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Fonts.h"
#include "engine/storage/Content.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <thread>
#include <vector>

namespace Engine {

// Shared by the copies of a picture and not changed once made. The id is a hash of the SVG text or
// of the emoji, so the same drawing under two names has one id.
struct Picture::Source {
    std::string name;
    std::string svg; ///< Empty for an emoji.
    glm::vec2 size;
    std::uint64_t id;
};

namespace {

constexpr glm::vec2 EmojiSize{136, 128};
constexpr std::size_t LongestEmoji = 64;

// Gives the value between the quotes, as a view into the tag, or an empty view when the attribute
// is absent. No space is accepted around the equals sign.
std::string_view Attribute(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        const std::string_view rest = tag.substr(at + name.size());
        // The character before the name must be blank, so that a search for "width" passes over
        // "stroke-width". rest[1] is the opening quote, and the value runs to the next one of its
        // kind.
        if (at > 0 && Trim(tag.substr(at - 1, 1)).empty() && rest.size() > 2 && rest[0] == '=') {
            return rest.substr(2, rest.find(rest[1], 2) - 2);
        }
    }
    return {};
}

/// Read from the text, because the rasteriser tells a drawing's size only by drawing it.
std::optional<glm::vec2> SvgSize(std::string_view svg) {
    // Without a root the whole text is removed, so both lengths come out as 0 and are refused
    // below.
    svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
    const std::string_view tag = svg.substr(0, svg.find('>'));
    // The pair ", " is replaced first, since a comma replaced alone would leave two spaces and an
    // empty part in the split.
    const std::string viewBox = ReplaceAll(ReplaceAll(Trim(Attribute(tag, "viewBox")), ", ", " "), ",", " ");
    const auto box = Split(viewBox, ' ');
    const auto length = [&](std::string_view name, std::size_t index) {
        const auto stated = ParseNumber<float>(ReplaceAll(Attribute(tag, name), "px", ""));
        // A stated length wins, and the viewBox fills in for a missing one: viewBox="0 0 24 12"
        // alone gives 24 by 12.
        return (stated || box.size() != 4 ? stated : ParseNumber<float>(box[index])).value_or(0);
    };
    const glm::vec2 size{length("width", 2), length("height", 3)};
    // Comparisons with NaN are false, so it is refused along with zero, negative and huge sides.
    const auto isSane = [](float side) { return side >= 0.01f && side <= 1e6f; };
    return isSane(size.x) && isSane(size.y) ? std::optional(size) : std::nullopt;
}

/// Rasterises at this size, or gives an empty bitmap and says why. The rasteriser keeps the drawing's shape and rounds
/// its size up: the bitmap may be a little larger.
Bitmap RasteriseWhole(std::string_view svg, glm::ivec2 size) {
    // The stream reads the caller's text in place, so the text must stay alive until the close.
    // Loading does not close the stream.
    SDL_RWops* text = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    Bitmap bitmap = Bitmap::Take(IMG_LoadSizedSVG_RW(text, size.x, size.y));
    SDL_RWclose(text);
    return bitmap;
}

/// A drawing whose root states only its size and a viewBox of the same shape, which can be cut into bands.
struct Bands {
    std::string_view body; ///< What follows the root's tag.
    glm::vec2 size;
    std::array<float, 4> box; ///< x, y, width, height.

    // Gives nothing unless the root can be rebuilt without loss, because Band writes a new root
    // tag and keeps only the body.
    static std::optional<Bands> Of(std::string_view svg) {
        const std::size_t start = svg.find("<svg");
        const std::size_t end = svg.find('>', start);
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view tag = svg.substr(start, end - start);
        std::string known =
            fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{}")",
                        Attribute(tag, "width"), Attribute(tag, "height"), Attribute(tag, "viewBox"));
        const auto size = SvgSize(svg);
        const auto box = Split(Attribute(tag, "viewBox"), ' ');
        // A further attribute, another order or other quotes make the tag differ from the rebuilt
        // one. Such a drawing is left whole, as Band would drop what it does not know.
        if (Trim(tag) != known || !size || box.size() != 4) {
            return std::nullopt;
        }
        Bands bands{svg.substr(end + 1), *size, {}};
        for (std::size_t i = 0; i < 4; ++i) {
            const auto number = ParseNumber<float>(box[i]);
            if (!number) {
                return std::nullopt;
            }
            bands.box[i] = *number;
        }
        // The ratio of the two shapes: 48 by 24 with a viewBox of 24 by 12 gives 2 / 2 = 1. With
        // unequal shapes the drawing would not fill its size, and rows would not map straight to
        // viewBox units.
        const float shapes = bands.box[2] / bands.box[3] / (size->x / size->y);
        return bands.box[2] > 0 && bands.box[3] > 0 && std::abs(shapes - 1) < 1e-4f ? std::optional(bands)
                                                                                    : std::nullopt;
    }

    /// The same drawing, reduced to the rows [top, top + rows) of a rasterisation at `scale` pixels a unit.
    std::string Band(float scale, int top, int rows) const {
        // For a height of 100, a viewBox height of 50 and a scale of 2, a pixel is 0.25 units, so
        // the 200 rows span the 50 units.
        const float unitsPerPixel = box[3] / size.y / scale;
        return fmt::format(
                   R"(<svg xmlns="http://www.w3.org/2000/svg" width="{:.9g}" height="{:.9g}" viewBox="{:.9g} {:.9g} {:.9g} {:.9g}">)",
                   size.x, static_cast<float>(rows) / scale, box[0], box[1] + static_cast<float>(top) * unitsPerPixel,
                   box[2], static_cast<float>(rows) * unitsPerPixel) +
               std::string(body);
    }
};

/// A large drawing takes a while to rasterise: cut into bands, it is done on several cores at once. Gives an empty
/// bitmap when it cannot be cut.
Bitmap RasteriseInBands(std::string_view svg, glm::ivec2 size, glm::ivec2 covering) {
    constexpr int LeastPixelsABand = 1 << 16;
    // At most one band per core, per 65536 pixels and per 16 rows, and no more than 8. An image of
    // 1024 by 512 on eight cores gets 8. An unknown core count is reported as 0, which leads to no
    // bands.
    const int count = std::min(
        {static_cast<int>(std::thread::hardware_concurrency()), 8, size.x * size.y / LeastPixelsABand, size.y / 16});
    const auto bands = count > 1 ? Bands::Of(svg) : std::nullopt;
    if (!bands) {
        return {};
    }
    // The scale that the rasteriser takes for the whole.
    const float scale =
        std::min(static_cast<float>(covering.x) / bands->size.x, static_cast<float>(covering.y) / bands->size.y);
    std::vector<Bitmap> parts(count);
    const auto rasterise = [&](int band) {
        // Both ends use the same rounding, so bands meet without a gap or overlap: 100 rows in 3
        // bands start at 0, 33 and 66 and take 33, 33 and 34 rows.
        const int top = size.y * band / count;
        const int rows = size.y * (band + 1) / count - top;
        parts[band] = RasteriseWhole(bands->Band(scale, top, rows), {covering.x, rows});
    };
    {
        // Leaving this scope joins the threads, so the parts are complete before they are read.
        // Each thread writes only its own element, and the vector does not grow meanwhile.
        std::vector<std::jthread> helpers;
        for (int band = 1; band < count; ++band) {
            helpers.emplace_back(rasterise, band);
        }
        rasterise(0);
    }
    Bitmap whole(size.x, size.y);
    for (int band = 0, y = 0; band < count; ++band) {
        const int rows = size.y * (band + 1) / count - size.y * band / count;
        // A band that failed or came out too small discards the lot, and the caller rasterises the
        // drawing whole. Extra columns and rows are left out by the copy.
        if (parts[band].Width() < size.x || parts[band].Height() < rows) {
            return {};
        }
        for (int row = 0; row < rows; ++row, ++y) {
            std::copy_n(parts[band].Row(row), size.x, whole.Row(y));
        }
    }
    return whole;
}

} // namespace

Picture Picture::Load(std::string_view name) {
    Picture picture = Find(name);
    if (!picture) {
        throw DataError(name, "", "there is no such picture");
    }
    return picture;
}

// A missing file or unknown emoji gives no picture, but an SVG without a usable size still throws,
// from FromSvg.
Picture Picture::Find(std::string_view name) {
    if (name.ends_with(".svg")) {
        auto svg = Content::Read(name);
        return svg ? FromSvg(name, std::move(*svg)) : Picture();
    }
    Picture picture;
    // The length is tested first, so long names never reach the font lookup.
    if (std::string emoji(name); emoji.size() <= LongestEmoji && Fonts::HasEmoji(emoji)) {
        picture._source =
            std::make_shared<Source>(std::move(emoji), "", EmojiSize, std::hash<std::string_view>()(name));
    }
    return picture;
}

Picture Picture::FromSvg(std::string_view name, std::string svg) {
    const auto size = SvgSize(svg);
    if (!size) {
        throw DataError(name, "", "an SVG drawing with a width and height, or a viewBox, is expected");
    }
    // Hashed before the text is moved into the source.
    const std::uint64_t id = std::hash<std::string>()(svg);
    Picture picture;
    picture._source = std::make_shared<Source>(std::string(name), std::move(svg), *size, id);
    return picture;
}

std::string_view Picture::Name() const {
    return _source ? _source->name : std::string_view();
}

glm::vec2 Picture::Size() const {
    return _source ? _source->size : glm::vec2(0);
}

std::uint64_t Picture::Id() const {
    return _source ? _source->id : 0;
}

// Emoji gain nothing beyond their own size, while a drawing stays sharp at any. Like Rasterise, it
// needs a picture that is not empty.
float Picture::LargestZoom() const {
    return _source->svg.empty() ? 1 : std::numeric_limits<float>::max();
}

Bitmap Picture::Rasterise(glm::ivec2 size) const {
    if (_source->svg.empty()) {
        return Fonts::RasteriseEmoji(_source->name).Shrunk(size.x, size.y);
    }
    // The rasteriser keeps the drawing's shape and rounds its size up; a half-covered last row would show as a seam.
    const float zoom = std::max(static_cast<float>(size.x) / Size().x, static_cast<float>(size.y) / Size().y);
    // The small allowance keeps a rounding error such as 100.0004 from becoming 101. A drawing of
    // 100 by 50 asked for at 200 by 101 has a zoom of 2.02, is drawn at 202 by 101 and loses two
    // columns in the crop.
    const auto covering = [zoom](float side) { return static_cast<int>(std::ceil(side * zoom - 0.001f)); };
    const glm::ivec2 covered(covering(Size().x), covering(Size().y));
    if (Bitmap banded = RasteriseInBands(_source->svg, size, covered); !banded.IsEmpty()) {
        return banded;
    }
    Bitmap bitmap = RasteriseWhole(_source->svg, covered);
    // The failure is logged and the empty bitmap goes back to the caller.
    if (bitmap.IsEmpty()) {
        Log::Error("[Picture] {}: {}", _source->name, IMG_GetError());
    }
    return bitmap.Width() > size.x || bitmap.Height() > size.y ? bitmap.Cropped(size.x, size.y) : std::move(bitmap);
}

// Null clears the picture, whereas a name that finds nothing is reported as an error on the field.
void ReadField(const Field& field, Picture& picture) {
    if (field.IsNull()) {
        picture = {};
        return;
    }
    const auto name = field.As<std::string>();
    picture = Picture::Find(name);
    if (!picture) {
        field.Fail("there is no picture '" + name + "'");
    }
}

} // namespace Engine
