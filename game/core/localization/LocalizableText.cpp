/*
 * Stores a key and three fill-ins, and writes the translated result to the Text on the same
 * object. Awake, the two setters and `UpdateAll` end in `UpdateValue`, which reads the language in
 * use at that moment.
 */
#include "game/core/localization/LocalizableText.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "game/core/localization/LocalizationController.h"

namespace Tamberlo::Game {

ENGINE_COMPONENT(LocalizableText);

void LocalizableText::UpdateAll() {
    // Inactive objects are included because nothing here refreshes a text when it is switched on
    // again.
    for (LocalizableText* text : Engine::Scenes::FindComponents<LocalizableText>(Engine::Search::IncludeInactive)) {
        text->UpdateValue();
    }
}

void LocalizableText::Describe(Engine::Fields& fields) {
    if (const auto value = fields.Take("value"); value && !value->IsNull()) {
        _value = value->As<std::string>();
        value->Mention("text", std::string(Engine::Trim(*_value)));
    }
    fields("addDataX", _addDataX)("addDataY", _addDataY)("addDataZ", _addDataZ);
}

void LocalizableText::SetValue(std::string key) {
    _value = std::move(key);
    UpdateValue();
}

// Omitted values arrive empty and clear the earlier ones. Data set before a key is kept until
// `SetValue` supplies one.
void LocalizableText::SetData(std::string x, std::string y, std::string z) {
    _addDataX = std::move(x);
    _addDataY = std::move(y);
    _addDataZ = std::move(z);
    UpdateValue();
}

void LocalizableText::UpdateValue() {
    if (auto* text = Object().Get<Engine::Text>(); text && _value) {
        text->SetText(LocalizationController::GetString(Engine::Trim(*_value), _addDataX, _addDataY, _addDataZ));
    }
}

} // namespace Tamberlo::Game
