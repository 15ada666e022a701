#include "engine/render/Picture.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Fonts.h"
#include "engine/storage/Content.h"

#include <SDL_image.h>

#include <cmath>
#include <limits>
#include <optional>

namespace Engine {

struct Picture::Source {
    std::string name;
    std::string svg; ///< Empty for an emoji.
    glm::vec2 size;
    std::uint64_t id;
};

namespace {

constexpr glm::vec2 EmojiSize{136, 128};
constexpr std::size_t LongestEmoji = 64;

std::string_view Attribute(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        const std::string_view rest = tag.substr(at + name.size());
        if (at > 0 && Trim(tag.substr(at - 1, 1)).empty() && rest.size() > 2 && rest[0] == '=') {
            return rest.substr(2, rest.find(rest[1], 2) - 2);
        }
    }
    return {};
}

/// Read from the text, because the rasteriser tells a drawing's size only by drawing it.
std::optional<glm::vec2> SvgSize(std::string_view svg) {
    svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
    const std::string_view tag = svg.substr(0, svg.find('>'));
    const std::string viewBox = ReplaceAll(ReplaceAll(Trim(Attribute(tag, "viewBox")), ", ", " "), ",", " ");
    const auto box = Split(viewBox, ' ');
    const auto length = [&](std::string_view name, std::size_t index) {
        const auto stated = ParseNumber<float>(ReplaceAll(Attribute(tag, name), "px", ""));
        return (stated || box.size() != 4 ? stated : ParseNumber<float>(box[index])).value_or(0);
    };
    const glm::vec2 size{length("width", 2), length("height", 3)};
    const auto isSane = [](float side) { return side >= 0.01f && side <= 1e6f; };
    return isSane(size.x) && isSane(size.y) ? std::optional(size) : std::nullopt;
}

} // namespace

Picture Picture::Load(std::string_view name) {
    Picture picture = Find(name);
    if (!picture) {
        throw DataError(name, "", "there is no such picture");
    }
    return picture;
}

Picture Picture::Find(std::string_view name) {
    if (name.ends_with(".svg")) {
        auto svg = Content::Read(name);
        return svg ? FromSvg(name, std::move(*svg)) : Picture();
    }
    Picture picture;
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

float Picture::LargestZoom() const {
    return _source->svg.empty() ? 1 : std::numeric_limits<float>::max();
}

Bitmap Picture::Rasterise(glm::ivec2 size) const {
    if (_source->svg.empty()) {
        return Fonts::RasteriseEmoji(_source->name).Shrunk(size.x, size.y);
    }
    SDL_RWops* text = SDL_RWFromConstMem(_source->svg.data(), static_cast<int>(_source->svg.size()));
    // The rasteriser keeps the drawing's shape and rounds its size up; a half-covered last row would show as a seam.
    const float zoom = std::max(static_cast<float>(size.x) / Size().x, static_cast<float>(size.y) / Size().y);
    const auto covering = [zoom](float side) { return static_cast<int>(std::ceil(side * zoom - 0.001f)); };
    Bitmap bitmap = Bitmap::Take(IMG_LoadSizedSVG_RW(text, covering(Size().x), covering(Size().y)));
    SDL_RWclose(text);
    if (bitmap.IsEmpty()) {
        Log::Error("[Picture] {}: {}", _source->name, IMG_GetError());
    }
    return bitmap.Width() > size.x || bitmap.Height() > size.y ? bitmap.Cropped(size.x, size.y) : std::move(bitmap);
}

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
