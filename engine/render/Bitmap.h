#pragma once

#include "engine/render/Color.h"

#include <cstdint>
#include <filesystem>
#include <vector>

struct SDL_Surface;

namespace Engine {

/// 0xAARRGGBB with the colour already multiplied by the alpha, so that filtering leaves no dark fringes.
using Pixel = std::uint32_t;

Pixel ToPixel(const Color& color);

/// Every channel times `share` / 256, two channels to a multiplication.
inline Pixel Faded(Pixel pixel, std::uint32_t share) {
    return ((pixel & 0xff00ff) * share >> 8 & 0xff00ff) | ((pixel >> 8 & 0xff00ff) * share & 0xff00ff00);
}

inline Pixel Over(Pixel top, Pixel bottom) {
    return top + Faded(bottom, 256 - (top >> 24));
}

/// Pixels in memory, row by row from the top.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = 0);
    /// Copies the surface and frees it. No surface gives an empty bitmap.
    static Bitmap Take(SDL_Surface* surface, bool isPremultiplied = false);

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsEmpty() const { return _pixels.empty(); }
    std::size_t Bytes() const { return _pixels.size() * sizeof(Pixel); }
    Pixel* Row(int y) { return _pixels.data() + static_cast<std::ptrdiff_t>(y) * _width; }
    const Pixel* Row(int y) const { return _pixels.data() + static_cast<std::ptrdiff_t>(y) * _width; }

    /// A smaller copy, each of whose pixels is the mean of the area it covers.
    Bitmap Shrunk(int width, int height) const;
    /// The top left part.
    Bitmap Cropped(int width, int height) const;
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

} // namespace Engine
