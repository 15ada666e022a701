#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Geometry.h"

#include <cstdint>
#include <unordered_map>

namespace Engine {

/// Something rasterised, ready to be drawn. Two rings of pixels surround it: a copy of its edge, so that upright
/// neighbours meet without a seam, and then a clear one, which smooths the edge of a turned picture.
struct Texture {
    static constexpr int Margin = 2;

    std::uint64_t key = 0;
    Bitmap pixels;
    /// Where the content lies in `pixels`.
    Rect content;
};

/// Keeps what was rasterised. Beyond its bound it forgets what was drawn longest ago.
class TextureCache {
public:
    explicit TextureCache(std::size_t maxBytes = 48 << 20) : _maxBytes(maxBytes) {}

    /// The texture stays valid until the next frame begins.
    template <class Rasterise>
    const Texture& Get(std::uint64_t key, Rasterise rasterise) {
        const auto found = _entries.find(key);
        Entry& entry = found != _entries.end() ? found->second : Add(key, rasterise());
        entry.lastFrame = _frame;
        return entry.texture;
    }

    void BeginFrame();
    std::size_t Bytes() const { return _bytes; }

private:
    struct Entry {
        Texture texture;
        std::uint64_t lastFrame = 0;
    };

    Entry& Add(std::uint64_t key, const Bitmap& content);

    std::unordered_map<std::uint64_t, Entry> _entries;
    std::size_t _maxBytes;
    std::size_t _bytes = 0;
    std::uint64_t _frame = 0;
};

} // namespace Engine
