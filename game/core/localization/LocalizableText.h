#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace Tamberlo::Game {

/// Keeps the Text of its object on the translation of a key, with "XXX", "YYY" and "ZZZ" filled in. Without a key it
/// leaves the Text alone.
class LocalizableText : public Engine::Component {
public:
    /// For after a change of language.
    static void UpdateAll();

    void Describe(Engine::Fields& fields) override;
    void Awake() override { UpdateValue(); }

    void SetValue(std::string key);
    void SetData(std::string x, std::string y = {}, std::string z = {});
    void UpdateValue();

private:
    std::optional<std::string> _value;
    std::string _addDataX;
    std::string _addDataY;
    std::string _addDataZ;
};

} // namespace Tamberlo::Game
