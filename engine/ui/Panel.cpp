#include "engine/ui/Panel.h"

#include "engine/render/Painter.h"

namespace Engine {

ENGINE_COMPONENT(Panel);

void Panel::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("bottomColor", _bottomColor)("radius", _style.radius)("lip", _style.lip)("shadow", _style.shadow);
    fields("border", _style.border)("borderColor", _style.borderColor)("gloss", _style.gloss);
}

void Panel::Draw(Painter& painter) {
    // The alpha goes into the tint, so that a fade needs no new texture.
    const Color solid = GetColor().WithAlpha(1);
    _style.top = Mix(solid, Color(), _style.gloss * 0.15f);
    _style.bottom = _bottomColor.value_or(solid);
    painter.DrawPanel(_style, painter.Area(), Color().WithAlpha(GetColor().a));
}

} // namespace Engine
