#pragma once

#include "engine/scene/GameObject.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// What scene data can make a button or a game event do.
class Actions {
public:
    void Describe(Fields& fields);
    void Run(const GameObject& source) const;

private:
    /// An object with a View plays its animation; any other is switched.
    std::vector<Ref<GameObject>> _shows;
    std::vector<Ref<GameObject>> _hides;
    std::optional<std::string> _sends;
    std::optional<std::string> _opens;
    bool _queued = false;
    bool _closesPopup = false;
};

} // namespace Engine
