/*
 * Fills the theme's two maps from theme.json when the object is constructed. If no content is
 * read, an empty object stands in and both maps stay empty.
 */
#include "engine/render/Theme.h"

#include "engine/core/Fields.h"
#include "engine/core/Global.h"
#include "engine/storage/Content.h"

#include <nlohmann/json.hpp>

namespace Engine {

Theme::Theme() {
    const FieldContext context{.file = "theme.json"};
    const Json theme = ParseJson(Content::Read(context.file).value_or("{}"), context.file);
    Fields fields(Field(theme, context));
    if (const auto palette = fields.Take("colors")) {
        for (const auto& [name, field] : palette->Members()) {
            const auto color = Color::FromHex(field.As<std::string>());
            if (!color) {
                field.Fail("a colour such as \"#ff8800\" is expected");
            }
            colors[name] = *color;
        }
    }
    // Comes after "colors" is taken, so that this key does not count as unread.
    fields("textSizes", textSizes).RejectUnread();
}

const Theme& Theme::Get() {
    return Global<Theme>();
}

} // namespace Engine
