/*
 * Draws its picture centred in the area, at the size the fit decides.
 */
#include "engine/ui/Image.h"

#include "engine/render/Painter.h"

#include <algorithm>

namespace Engine {

ENGINE_COMPONENT(Image);

void Image::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("picture", _picture);
    fields.OneOf("fit", _fit, {{"contain", Fit::Contain}, {"cover", Fit::Cover}, {"stretch", Fit::Stretch}});
}

void Image::Draw(Painter& painter) {
    if (!_picture) {
        return;
    }
    glm::vec2 zoom = painter.Area().Size() / _picture.Size();
    if (_fit != Fit::Stretch) {
        // A picture of 100 by 50 in an area of 200 by 200 has zooms 2 and 4: contain draws it 200
        // by 100, cover 400 by 200.
        zoom = glm::vec2(_fit == Fit::Contain ? std::min(zoom.x, zoom.y) : std::max(zoom.x, zoom.y));
    }
    painter.DrawPicture(_picture, Rect::Around(painter.Area().Centre(), _picture.Size() * zoom), GetColor());
}

} // namespace Engine
