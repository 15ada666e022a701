#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Fonts.h"
#include "engine/render/TextLayout.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// Sets a text in its object's rectangle: wrapped, and shrunk until it fits. See LayOutText.
class Text : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Awake() override { FitWidth(); }
    void Draw(Painter& painter) override;

    const std::string& GetText() const { return _text; }
    /// Where the text was set when it was last drawn.
    const TextBox& Box() const { return _box; }
    void SetText(std::string_view text);

private:
    void FitWidth();

    std::string _text;
    TextStyle _style;
    TextBox _box;
    /// With it, the object's rectangle is as wide as the text, up to this width: for a text in a row.
    std::optional<float> _fitWidthUpTo;
    std::optional<std::vector<TextRun>> _runs;
};

} // namespace Engine
