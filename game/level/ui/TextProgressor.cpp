#include "engine/scene/GameObject.h"
#include "engine/ui/Progressor.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <cmath>

namespace Tamberlo::Game {

/// Prints a progress bar's value as a percentage. Halves round to the even neighbour.
class TextProgressor : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override {
        fields.Required("text", _text).Required("progressor", _progressor)("prefix", _prefix)("postfix", _postfix);
    }

    void Update() override {
        _text->SetText(fmt::format("{}{}{}", _prefix, std::lrint(_progressor->Value() * 100), _postfix));
    }

private:
    Engine::Ref<Engine::Text> _text;
    Engine::Ref<Engine::Progressor> _progressor;
    std::string _prefix;
    std::string _postfix;
};

ENGINE_COMPONENT(TextProgressor);

} // namespace Tamberlo::Game
