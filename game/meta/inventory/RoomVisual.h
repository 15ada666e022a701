#pragma once

#include "engine/scene/GameObject.h"
#include "game/meta/inventory/WornItemsDisplay.h"

#include <string_view>

namespace Tamberlo::Game {

/// Furnishes the player's room. Each piece is a container whose children are its variants, named after their items.
class RoomVisual : public WornItemsDisplay {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void UpdateVisual() override;
    void ShowWorn(const Engine::GameObject& container, std::string_view group) const;

    Engine::Ref<Engine::GameObject> _walls;
    Engine::Ref<Engine::GameObject> _floors;
    Engine::Ref<Engine::GameObject> _pictures;
    Engine::Ref<Engine::GameObject> _beds;
    Engine::Ref<Engine::GameObject> _tables;
    Engine::Ref<Engine::GameObject> _lamps;
};

} // namespace Tamberlo::Game
