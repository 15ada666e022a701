/*
 * Stores rasterised bitmaps by key, each with a margin added, and counts their bytes. Get in the
 * header calls Add for a missing key and stamps the entry with the current frame; BeginFrame uses
 * those stamps to choose what to drop.
 */
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Engine {
namespace {

Bitmap WithMargin(const Bitmap& content) {
    constexpr int Margin = Texture::Margin;
    const int width = content.Width();
    Bitmap result(width + 2 * Margin, content.Height() + 2 * Margin);
    // Runs one row beyond the content at both ends, and clamping repeats the edge row there. A 3
    // by 2 bitmap becomes 7 by 6, with its outermost ring left unwritten.
    for (int y = -1; y <= content.Height() && !content.IsEmpty(); ++y) {
        const Pixel* from = content.Row(std::clamp(y, 0, content.Height() - 1));
        Pixel* to = result.Row(y + Margin) + Margin;
        std::copy_n(from, width, to);
        to[-1] = from[0];
        to[width] = from[width - 1];
    }
    return result;
}

} // namespace

TextureCache::Entry& TextureCache::Add(std::uint64_t key, const Bitmap& content) {
    const glm::vec2 corner(Texture::Margin);
    // Rehashing does not move map elements, so textures handed out earlier in the frame stay
    // valid.
    Entry& entry = _entries[key];
    entry.texture = {key, WithMargin(content), {corner, corner + glm::vec2(content.Width(), content.Height())}};
    _bytes += entry.texture.pixels.Bytes();
    return entry;
}

void TextureCache::BeginFrame() {
    const std::uint64_t previous = _frame++;
    if (_bytes <= _maxBytes) {
        return;
    }
    std::vector<std::pair<std::uint64_t, std::uint64_t>> byAge;
    for (const auto& [key, entry] : _entries) {
        // What is on screen stays, or it would be rasterised anew in every frame.
        if (entry.lastFrame != previous) {
            byAge.emplace_back(entry.lastFrame, key);
        }
    }
    std::ranges::sort(byAge);
    // May stop with the total still above the bound, when the last frame's textures alone exceed
    // it.
    for (auto oldest = byAge.begin(); oldest != byAge.end() && _bytes > _maxBytes; ++oldest) {
        _bytes -= _entries.extract(oldest->second).mapped().texture.pixels.Bytes();
    }
}

} // namespace Engine
