#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Picture.h"

namespace Engine {

/// A picture in its object's rectangle, tinted by its colour.
class Image : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

    const Picture& GetPicture() const { return _picture; }
    void SetPicture(Picture picture) { _picture = std::move(picture); }

private:
    /// The first two keep the picture's shape: all of it shows, or it fills the rectangle and overflows.
    enum class Fit { Contain, Cover, Stretch };

    Picture _picture;
    Fit _fit = Fit::Contain;
};

} // namespace Engine
