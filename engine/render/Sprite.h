#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Picture.h"

#include <optional>

namespace Engine {

/// A picture in the world, centred on its object.
class Sprite : public Drawable {
public:
    /// Without a size, this many units of the picture make one of the world.
    static constexpr float PictureUnits = 100;

    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

    const Picture& GetPicture() const { return _picture; }
    void SetPicture(Picture picture) { _picture = std::move(picture); }
    void SetSize(glm::vec2 size) { _size = size; }

    /// Slides the picture to the left inside its rectangle, by a share of its width, wrapping round.
    float TextureOffset() const { return _textureOffset; }
    void SetTextureOffset(float offset) { _textureOffset = offset; }

private:
    Picture _picture;
    std::optional<glm::vec2> _size;
    float _textureOffset = 0;
};

} // namespace Engine
