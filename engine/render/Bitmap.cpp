/*
 * Holds images as 32-bit ARGB pixels with colour already multiplied by alpha, and converts,
 * shrinks, crops and saves them. Take brings SDL surfaces into that form, which is what lets the
 * shrinking average each channel on its own without colour leaking from clear pixels. Shrinking
 * makes two passes that each reduce the width and swap the axes, so the second restores the
 * orientation.
 */
#include "engine/render/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Shrinks the rows to `width` and writes them as columns, so that two passes shrink both ways.
Bitmap ShrinkAndTranspose(const Bitmap& source, int width) {
    Bitmap result(source.Height(), width);
    const int length = source.Width();
    for (int x = 0; x < width; ++x) {
        // In units of 1 / width of a source pixel.
        const int from = x * length;
        const int to = from + length;
        const int first = from / width;
        const int last = (to - 1) / width;
        for (int y = 0; y < source.Height(); ++y) {
            const Pixel* row = source.Row(y);
            // An even stretch averages to its own colour, so copying it gives the same result for
            // less work.
            if (std::all_of(row + first, row + last, [&](Pixel pixel) { return pixel == row[last]; })) {
                result.Row(x)[y] = row[last];
                continue;
            }
            int sums[4] = {};
            for (int i = first; i <= last; ++i) {
                const int covered = std::min(to, (i + 1) * width) - std::max(from, i * width);
                for (int channel = 0; channel < 4; ++channel) {
                    sums[channel] += static_cast<int>(row[i] >> channel * 8 & 0xff) * covered;
                }
            }
            for (int channel = 0; channel < 4; ++channel) {
                // Adding half the divisor rounds to nearest. The channels are merged by OR, so the
                // pixel must start at zero.
                result.Row(x)[y] |= static_cast<Pixel>((sums[channel] + length / 2) / length) << channel * 8;
            }
        }
    }
    return result;
}

} // namespace

// Half-transparent (1, 0.5, 0) has a scaled alpha of 127.5, which gives 128 for alpha and red, 64
// for green and 0 for blue: 0x80804000.
Pixel ToPixel(const Color& color) {
    const float alpha = std::clamp(color.a, 0.0f, 1.0f) * 255;
    const auto channel = [alpha](float value) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and this runs for every pixel of a panel.
        return static_cast<Pixel>(std::clamp(value, 0.0f, 1.0f) * alpha + 0.5f);
    };
    return channel(1) << 24 | channel(color.r) << 16 | channel(color.g) << 8 | channel(color.b);
}

// Widening before the multiplication keeps a large area from overflowing int.
Bitmap::Bitmap(int width, int height, Pixel fill)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height, fill) {}

// Takes ownership of the surface and frees it on return; null gives an empty bitmap.
Bitmap Bitmap::Take(SDL_Surface* surface, bool isPremultiplied) {
    const Surface owned(surface, SDL_FreeSurface);
    if (!surface) {
        return {};
    }
    Bitmap bitmap(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_ARGB8888, bitmap.Row(0), surface->w * static_cast<int>(sizeof(Pixel)));
    if (!isPremultiplied) {
        // Nearly every pixel is opaque or clear, and SDL's own routine divides for those too.
        for (Pixel& pixel : bitmap._pixels) {
            if (const Pixel alpha = pixel >> 24; alpha != 255) {
                pixel = alpha == 0 ? 0 : Faded(pixel | 0xff000000, alpha + 1);
            }
        }
    }
    return bitmap;
}

Bitmap Bitmap::Shrunk(int width, int height) const {
    if (IsEmpty() || (width >= _width && height >= _height)) {
        return *this;
    }
    // Clamping means neither side grows or reaches zero: 100x50 asked for 40x80 becomes 40x50.
    return ShrinkAndTranspose(ShrinkAndTranspose(*this, std::clamp(width, 1, _width)), std::clamp(height, 1, _height));
}

// Keeps the top left corner, and goes row by row because the two widths may differ.
Bitmap Bitmap::Cropped(int width, int height) const {
    Bitmap part(std::min(width, _width), std::min(height, _height));
    for (int y = 0; y < part._height; ++y) {
        std::copy_n(Row(y), part._width, part.Row(y));
    }
    return part;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    // The surface borrows the pixels and does not free them; saving only reads, so the const_cast
    // changes nothing.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(Row(0)), _width, _height, 32,
                                                             _width * static_cast<int>(sizeof(Pixel)),
                                                             SDL_PIXELFORMAT_ARGB8888),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), SDL_GetError()));
    }
}

} // namespace Engine
