#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Bitmap;
class Field;

/// An SVG drawing or an emoji, or nothing. Cheap to copy, and rasterised only when it is drawn. It outlives the bundle
/// it came from.
class Picture {
public:
    Picture() = default;

    /// By its content path, such as "art/ui/coin.svg", or by the emoji itself. Throws a DataError.
    static Picture Load(std::string_view name);
    /// The same, but gives no picture where there is none of that name.
    static Picture Find(std::string_view name);
    /// Throws a DataError when the text is no SVG that states its size.
    static Picture FromSvg(std::string_view name, std::string svg);

    explicit operator bool() const { return _source != nullptr; }
    bool operator==(const Picture& other) const { return Id() == other.Id(); }

    /// Empty for no picture.
    std::string_view Name() const;
    /// In the drawing's own units.
    glm::vec2 Size() const;
    /// The same for pictures that look the same.
    std::uint64_t Id() const;

    /// How far the picture can be enlarged and still gain detail.
    float LargestZoom() const;
    Bitmap Rasterise(glm::ivec2 size) const;

private:
    struct Source;
    std::shared_ptr<const Source> _source;
};

/// By its name; null stands for no picture.
void ReadField(const Field& field, Picture& picture);

} // namespace Engine
