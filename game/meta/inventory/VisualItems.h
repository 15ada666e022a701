#pragma once

#include "game/core/MonoSingleton.h"
#include "game/core/UserData.h"

#include <functional>
#include <vector>

namespace Tamberlo::Game {

/// The inventory: which items the player owns and which of them are worn. It is changed through the message bus, keeps
/// both lists in the prefs and mirrors them to the server profile.
class VisualItems : public MonoSingleton<VisualItems> {
public:
    /// Makes the item owned and worn, and lets the displays follow.
    static void GrantAndWear(int itemId);

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    /// True once the lists have been filled, which needs the catalogue.
    bool IsInitialized() const { return _isInitialized; }
    /// Runs the work at once, or holds it, in order, until the lists have been filled.
    void WhenInitialized(std::function<void()> work);

    bool IsItemBought(int itemId) const;
    bool IsItemEquiped(int itemId) const;
    const std::vector<int>& EquipedItems() const { return _equipedItems; }
    /// How many items the player has beyond those of the start.
    int GetReceivedItemsCount() const;

private:
    Engine::Task<> InitAfterCatalogue();
    void Init();
    void OnUserDataUpdated(const UserData& data);
    void OnItemPurchased(int itemId);
    void OnItemEquipped(int itemId);
    void RemoveEquippedItem(int newItem);
    void AcceptChangesItems(bool sendToServer);

    /// In the order of receipt; an id may repeat.
    std::vector<int> _userItems;
    std::vector<int> _equipedItems;
    std::vector<std::function<void()>> _heldWork;
    bool _isInitialized = false;
};

} // namespace Tamberlo::Game
