#include "engine/render/Painter.h"

#include "engine/render/DrawList.h"
#include "engine/render/Fonts.h"
#include "engine/render/PanelStyle.h"
#include "engine/render/Picture.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextureCache.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>

namespace Engine {
namespace {

/// In pixels. Every graphics card takes a texture of this side, margins included.
constexpr float LongestSide = 4000;
constexpr float LargestArea = 6e6;
/// How far a texture is enlarged before one of twice the size is made.
constexpr float LargestZoom = 1.2f;

/// For values without padding.
template <class... Values>
std::uint64_t Hash(const Values&... values) {
    std::uint64_t hash = 0;
    const auto add = [&hash](const auto& value) {
        const std::string_view bytes(reinterpret_cast<const char*>(&value), sizeof value);
        hash = hash * 0x9e3779b97f4a7c15 + std::hash<std::string_view>()(bytes);
    };
    (add(values), ...);
    return hash;
}

/// Lowers a scale until something of this size fits a texture.
float Bounded(float scale, glm::vec2 size) {
    return std::min({scale, LongestSide / std::max(size.x, size.y), std::sqrt(LargestArea / (size.x * size.y))});
}

glm::vec2 WholePixels(glm::vec2 size) {
    return glm::max(glm::round(size), 1.0f);
}

/// Whether a texture made at `scale` lands on the screen pixel for pixel.
bool IsPixelForPixel(const Affine& toScreen, float scale) {
    return toScreen.IsUpright() &&
           std::abs(toScreen.xAxis.x - scale) + std::abs(toScreen.yAxis.y + scale) < scale / 500;
}

/// Moves an area by less than a pixel, to begin on the edge of one.
Rect Snapped(const Rect& area, const Affine& toScreen) {
    const glm::vec2 corner = toScreen * area.min;
    const glm::vec2 shift = toScreen.Inverse().Direction(glm::round(corner) - corner);
    return {area.min + shift, area.max + shift};
}

} // namespace

void Painter::DrawPicture(const Picture& picture, const Rect& area, const Color& tint, const Affine& transform) {
    const Affine toScreen = _placement.toScreen * transform;
    if (picture && IsVisible(toScreen, area, tint)) {
        Add(TextureOf(picture, area, toScreen), {{0, 0}, {1, 1}}, area, toScreen, tint);
    }
}

void Painter::DrawWrapped(const Picture& picture, const Rect& area, float offset, const Color& tint) {
    const Affine& toScreen = _placement.toScreen;
    if (picture && IsVisible(toScreen, area, tint)) {
        const Texture& texture = TextureOf(picture, area, toScreen);
        const float cut = offset - std::floor(offset);
        Add(texture, {{cut, 0}, {1, 1}}, {area.min, area.At({1 - cut, 1})}, toScreen, tint);
        Add(texture, {{0, 0}, {cut, 1}}, {area.At({1 - cut, 0}), area.max}, toScreen, tint);
    }
}

void Painter::DrawPanel(const PanelStyle& style, const Rect& area, const Color& tint) {
    const Affine& toScreen = _placement.toScreen;
    if (area.IsEmpty() || !IsVisible(toScreen, area.Grown(glm::vec2(style.shadow * 1.5f)), tint)) {
        return;
    }
    const float scale = Bounded(RasterScale(toScreen), {1, area.Height() + style.shadow * 3});
    const glm::vec2 size = WholePixels(area.Size() * scale);
    const PanelStyle pixels = style.InPixels(scale, size.x, size.y);

    // Only the two ends are rasterised, and the middle stretched: one texture serves every width.
    const auto margin = static_cast<float>(pixels.Margin());
    const auto end = static_cast<float>(pixels.EndWidth());
    const glm::ivec2 rastered(std::min(size.x, 2 * (end - margin) + 2), size.y);
    const Texture& texture =
        _textures.Get(Hash(pixels, rastered), [&] { return pixels.Rasterise(rastered.x, rastered.y); });

    Rect whole = area.Grown(glm::vec2(margin / scale));
    if (IsPixelForPixel(toScreen, scale)) {
        const Rect onScreen = toScreen.Bounds(whole);
        whole = toScreen.Inverse().Bounds({glm::round(onScreen.min), glm::round(onScreen.max)});
    }
    if (static_cast<float>(rastered.x) == size.x) {
        Add(texture, {{0, 0}, {1, 1}}, whole, toScreen, tint);
        return;
    }
    const float share = end / texture.content.Width();
    const float shares[] = {0, share, 1 - share, 1};
    const float edges[] = {whole.min.x, whole.min.x + end / scale, whole.max.x - end / scale, whole.max.x};
    for (int i = 0; i < 3; ++i) {
        Add(texture, {{shares[i], 0}, {shares[i + 1], 1}}, {{edges[i], whole.min.y}, {edges[i + 1], whole.max.y}},
            toScreen, tint);
    }
}

void Painter::DrawText(const TextRun& run, const TextStyle& style, const Color& tint) {
    const Affine& toScreen = _placement.toScreen;
    const glm::vec2 reach = glm::vec2(run.width, run.size) + run.size;
    if (!IsVisible(toScreen, Rect::Around(run.centre, reach), tint)) {
        return;
    }
    const float scale = Bounded(RasterScale(toScreen), reach);
    TextStyle pixels = style;
    pixels.size = run.size * scale;
    pixels.outline = style.outline * pixels.size / style.size;
    // Rounded, so that a last-digit difference in the scale does not make a new texture.
    pixels.size = std::max(1.0f, std::round(pixels.size * 4) / 4);
    pixels.outline = std::round(std::min(pixels.outline, pixels.size / 2) * 4) / 4;
    const Texture& texture = _textures.Get(Hash(std::hash<std::string>()(run.text), pixels),
                                           [&] { return Fonts::RasteriseText(run.text, pixels); });

    const Rect area = Rect::Around(run.centre, texture.content.Size() / scale);
    Add(texture, {{0, 0}, {1, 1}}, IsPixelForPixel(toScreen, scale) ? Snapped(area, toScreen) : area, toScreen, tint);
}

bool Painter::IsVisible(const Affine& toScreen, const Rect& area, const Color& tint) const {
    return tint.a * _placement.opacity > 0 && std::isnormal(toScreen.Determinant() * area.Width() * area.Height()) &&
           !area.IsEmpty() && !toScreen.Bounds(area).Intersection(_placement.clip).IsEmpty();
}

/// The resting scale times a power of two, so that something that grows or pulses needs few textures.
float Painter::RasterScale(const Affine& toScreen) const {
    const float scale = std::max(glm::length(toScreen.xAxis), glm::length(toScreen.yAxis));
    int exponent = 0;
    std::frexp(scale / (_placement.restingScale * LargestZoom), &exponent);
    return std::ldexp(_placement.restingScale, exponent);
}

const Texture& Painter::TextureOf(const Picture& picture, const Rect& area, const Affine& toScreen) {
    const glm::vec2 stretch = area.Size() / picture.Size();
    const float zoom = Bounded(RasterScale(toScreen) * std::max(stretch.x, stretch.y), picture.Size());
    const glm::ivec2 size = WholePixels(picture.Size() * std::min(zoom, picture.LargestZoom()));
    return _textures.Get(Hash(picture.Id(), size), [&] { return picture.Rasterise(size); });
}

/// `source` is in shares of the texture's content.
void Painter::Add(const Texture& texture, const Rect& source, const Rect& area, const Affine& toScreen,
                  const Color& tint) {
    Rect texels{texture.content.At(source.min), texture.content.At(source.max)};
    if (texels.IsEmpty() || area.IsEmpty()) {
        return;
    }
    // Rows run down the texture, and y runs up the area.
    const glm::vec2 step = area.Size() / texels.Size() * glm::vec2(1, -1);
    const Affine placed = toScreen * Affine::From(glm::vec2(area.min.x, area.max.y) - texels.min * step, 0, step);
    if (!placed.IsUpright()) {
        constexpr float Fringe = Texture::Margin - 0.5f;
        texels.min -= glm::vec2(source.min.x == 0 ? Fringe : 0, Fringe);
        texels.max += glm::vec2(source.max.x == 1 ? Fringe : 0, Fringe);
    }
    _frame.quads.push_back(
        {&texture, texels, placed, ToPixel(tint.WithAlpha(tint.a * _placement.opacity)), _placement.clip});
}

} // namespace Engine
