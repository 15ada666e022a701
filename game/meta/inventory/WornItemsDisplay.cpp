/*
 * Turns the list of worn items into a lookup from item group to item id, then has the derived
 * class redraw through UpdateVisual.
 */
#include "game/meta/inventory/WornItemsDisplay.h"

#include "game/core/MainMessageBus.h"
#include "game/meta/catalogue/Market.h"
#include "game/meta/inventory/VisualItems.h"

namespace Tamberlo::Game {

void WornItemsDisplay::OnEnable() {
    // The lists may be filled later than this call, so the first redraw is handed over as work.
    VisualItems::Instance().WhenInitialized(Guard(&WornItemsDisplay::OnInventoryUpdated));
    Bus().OnInventoryUpdated.Receive.Add(this, &WornItemsDisplay::OnInventoryUpdated);
}

void WornItemsDisplay::OnDisable() {
    Bus().OnInventoryUpdated.Receive.Remove(this);
}

// Gives 0 for a group that has no entry.
int WornItemsDisplay::WornId(std::string_view group) const {
    const auto found = _wornIds.find(group);
    return found == _wornIds.end() ? 0 : found->second;
}

std::string WornItemsDisplay::WornName(std::string_view group) const {
    return ItemName(group, WornId(group));
}

void WornItemsDisplay::OnInventoryUpdated() {
    for (const int id : VisualItems::Instance().EquipedItems()) {
        // Of two worn ids in one group, the later in the list wins.
        _wornIds[Market::Instance().GetGroupIdById(id)] = id;
    }
    UpdateVisual();
}

} // namespace Tamberlo::Game
