/*
 * Matches the room's furniture to what is worn: when the base class calls UpdateVisual, six
 * containers are paired with item groups and ShowWorn switches their children by name. Beds follow
 * the Chair group and pictures the Window group.
 */
#include "game/meta/inventory/RoomVisual.h"

#include "game/meta/catalogue/MarketItem.h"

namespace Tamberlo::Game {

ENGINE_COMPONENT(RoomVisual);

void RoomVisual::Describe(Engine::Fields& fields) {
    fields.Required("walls", _walls).Required("floors", _floors).Required("pictures", _pictures);
    fields.Required("beds", _beds).Required("tables", _tables).Required("lamps", _lamps);
}

void RoomVisual::UpdateVisual() {
    ShowWorn(*_walls, ItemGroups::Wall);
    ShowWorn(*_floors, ItemGroups::Floor);
    ShowWorn(*_pictures, ItemGroups::Window);
    ShowWorn(*_tables, ItemGroups::Table);
    ShowWorn(*_lamps, ItemGroups::Lamp);
    ShowWorn(*_beds, ItemGroups::Chair);
}

// A variant under any other name than the worn item's is hidden, so with no match the container
// shows nothing.
void RoomVisual::ShowWorn(const Engine::GameObject& container, std::string_view group) const {
    const std::string worn = WornName(group);
    for (const auto& variant : container.Children()) {
        variant->SetActive(variant->Name() == worn);
    }
}

} // namespace Tamberlo::Game
