/*
 * Lays the text out when it is drawn and keeps the runs until the text or the area changes. A text
 * that fits its own width is also measured at Awake and at each change of text, since its
 * rectangle depends on the result.
 */
#include "engine/ui/Text.h"

#include "engine/render/Painter.h"
#include "engine/render/Theme.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Engine {

namespace {

float ReadSize(const Field& field) {
    if (!field.Value().is_string()) {
        // Keeps a size of zero or less from reaching the layout.
        return std::max(field.As<float>(), 0.001f);
    }
    const auto& sizes = Theme::Get().textSizes;
    const auto named = sizes.find(field.As<std::string>());
    if (named == sizes.end()) {
        field.Fail("the theme has no such text size");
    }
    return named->second;
}

} // namespace

ENGINE_COMPONENT(Text);

void Text::Describe(Fields& fields) {
    Drawable::Describe(fields);
    if (const auto size = fields.Take("size")) {
        // The layout reads the size from the box and the painter from the style, so both must
        // agree.
        _style.size = _box.size = ReadSize(*size);
    }
    ReadPlace(fields, "align", _box.alignment);
    fields("text", _text)("wrap", _box.wrap)("shrink", _box.shrink)("fitWidthUpTo", _fitWidthUpTo);
    fields("weight", _style.weight)("outline", _style.outline)("outlineColor", _style.outlineColor);
    _box.weight = _style.weight;
}

void Text::SetText(std::string_view text) {
    if (_text != text) {
        _text = text;
        // Draw compares only the area, so a new text has to drop the old runs itself.
        _runs.reset();
        FitWidth();
    }
}

void Text::FitWidth() {
    if (RectTransform* rect = _fitWidthUpTo ? Object().Get<RectTransform>() : nullptr) {
        const TextBox unbounded{
            .size = _box.size, .weight = _box.weight, .alignment = {0, 0}, .wrap = false, .shrink = false};
        float width = 0;
        for (const TextRun& run : LayOutText(_text, unbounded)) {
            // The right edge of the run: a centre at 30 and a width of 60 give 60.
            width = std::max(width, run.centre.x + run.width / 2);
        }
        // Leaves room for the outline on both sides, which Draw takes off again, and one spare
        // unit. Width 60 and outline 2 give 65, or 50 if that is the limit.
        rect->SetSize({std::min(width + 2 * _style.outline + 1, *_fitWidthUpTo), rect->Size().y});
    }
}

void Text::Draw(Painter& painter) {
    const Rect area = painter.Area().Grown({-_style.outline, 0});
    if (!_runs || _box.area != area) {
        _box.area = area;
        _runs = LayOutText(_text, _box);
    }
    // The alpha is passed apart from the style, so that it is not applied twice.
    _style.color = GetColor().WithAlpha(1);
    for (const TextRun& run : *_runs) {
        painter.DrawText(run, _style, Color().WithAlpha(GetColor().a));
    }
}

} // namespace Engine
