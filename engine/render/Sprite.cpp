/*
 * Draws a picture centred on its object's origin, at the size set for it or else at the picture's
 * own size divided by PictureUnits.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Painter.h"

namespace Engine {

ENGINE_COMPONENT(Sprite);

void Sprite::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("picture", _picture)("size", _size);
}

void Sprite::Draw(Painter& painter) {
    const Rect area = Rect::Around({0, 0}, _size.value_or(_picture.Size() / PictureUnits));
    painter.DrawWrapped(_picture, area, _textureOffset, GetColor());
}

} // namespace Engine
