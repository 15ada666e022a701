#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Tamberlo::Game {

/// Gives `LocaleManager` the packed strings of the system's language.
class StringsLoader : public Engine::Component {
public:
    /// "ru" or "en".
    const std::string& Locale() const { return _locale; }

    void Awake() override;

private:
    std::string _locale;
};

} // namespace Tamberlo::Game
