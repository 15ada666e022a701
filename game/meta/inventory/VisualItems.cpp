/*
 * Holds the lists of owned and worn items and keeps them in step with the prefs and the server
 * profile. Start waits for the catalogue, since the default items come from it, and Init then
 * fills the lists from a valid profile or, without one, from the prefs. Purchases and equips
 * arrive as bus messages and are held until then, while a profile update replaces both lists
 * outright. Displays follow OnInventoryUpdated, which the purchase and equip handlers leave to the
 * sender of those messages.
 */
#include "game/meta/inventory/VisualItems.h"

#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "game/core/IntList.h"
#include "game/core/MainMessageBus.h"
#include "game/core/PlayerPrefsHelper.h"
#include "game/core/PrefsKeys.h"
#include "game/meta/catalogue/Market.h"
#include "game/meta/collection/SecretCollectionController.h"
#include "game/services/profile/Network.h"
#include "game/services/profile/QuorinAttributesKeys.h"

#include <algorithm>

namespace Tamberlo::Game {

ENGINE_COMPONENT(VisualItems);

namespace {

// A missing list and an empty one are treated alike: both give the default items.
std::vector<int> OrDefaultItems(const UserData::List& list) {
    return list && !list->empty() ? *list : Market::Instance().GetDefaultItemsArray();
}

std::vector<int> GetBoughtItems() {
    return OrDefaultItems(ParseIntList(PlayerPrefsHelper::GetString(PrefsKeys::ITEMS_KEY)));
}

std::vector<int> GetEquipedItems() {
    return OrDefaultItems(ParseIntList(PlayerPrefsHelper::GetString(PrefsKeys::EQUIPPED_ITEMS_KEY)));
}

} // namespace

// The update goes last so that, with the lists already filled, displays read them with the item in
// place.
void VisualItems::GrantAndWear(int itemId) {
    Bus().OnItemPurchased.Send(itemId);
    Bus().OnItemEquipped.Send(itemId);
    Bus().OnInventoryUpdated.Send();
}

void VisualItems::OnEnable() {
    Bus().OnUserDataUpdated.Receive.Add(this, &VisualItems::OnUserDataUpdated);
    // Stored before the lists are filled, an item would replace all that the player has.
    Bus().OnItemPurchased.Receive.Add(this, [this](int id) { WhenInitialized([this, id] { OnItemPurchased(id); }); });
    Bus().OnItemEquipped.Receive.Add(this, [this](int id) { WhenInitialized([this, id] { OnItemEquipped(id); }); });
}

void VisualItems::Start() {
    Object().KeepAcrossLoads();
    Run(InitAfterCatalogue());
}

void VisualItems::OnDisable() {
    Bus().OnUserDataUpdated.Receive.Remove(this);
    Bus().OnItemPurchased.Receive.Remove(this);
    Bus().OnItemEquipped.Receive.Remove(this);
}

void VisualItems::WhenInitialized(std::function<void()> work) {
    if (_isInitialized) {
        work();
    } else {
        _heldWork.push_back(std::move(work));
    }
}

bool VisualItems::IsItemBought(int itemId) const {
    return std::ranges::count(_userItems, itemId) > 0;
}

bool VisualItems::IsItemEquiped(int itemId) const {
    return std::ranges::count(_equipedItems, itemId) > 0;
}

// Repeated ids count too: 9 owned entries against 6 defaults give 3. The result has a meaning only
// once the lists have been filled.
int VisualItems::GetReceivedItemsCount() const {
    return static_cast<int>(std::ssize(_userItems) - std::ssize(Market::Instance().GetDefaultItemsArray()));
}

Engine::Task<> VisualItems::InitAfterCatalogue() {
    co_await Engine::WaitUntil([] { return Market::Instance().HasLoaded(); });
    Init();
}

void VisualItems::Init() {
    if (const auto profile = Network::ValidProfile()) {
        OnUserDataUpdated(*profile);
    } else {
        _userItems = GetBoughtItems();
        _equipedItems = GetEquipedItems();
    }
    // Set before the held work runs, so whatever that work passes to WhenInitialized runs at once
    // instead of joining a queue that has already been taken.
    _isInitialized = true;
    for (const auto& work : std::exchange(_heldWork, {})) {
        Engine::Log::Guarded(work);
    }
}

void VisualItems::OnUserDataUpdated(const UserData& data) {
    _userItems = OrDefaultItems(data.items);
    _equipedItems = OrDefaultItems(data.equippedItems);
    // The data came from the profile, so it is saved in the prefs but not pushed back.
    AcceptChangesItems(false);
    Bus().OnInventoryUpdated.Send();
}

void VisualItems::OnItemPurchased(int itemId) {
    _userItems.push_back(itemId);
    AcceptChangesItems(true);
    // Ids from Quests::FirstItemId on are stored like the others but do not report ItemsReceived.
    if (itemId < Quests::FirstItemId) {
        SecretCollectionController::Instance().OnQuestProgress(Quests::ItemsReceived, 0);
    }
}

void VisualItems::OnItemEquipped(int itemId) {
    RemoveEquippedItem(itemId);
    _equipedItems.push_back(itemId);
    AcceptChangesItems(true);
}

// Makes room for the new item in its group: if 7 is worn and 12 of the same group comes, 7 goes
// before 12 is added. At most one entry is removed, and none if the group has nothing worn.
void VisualItems::RemoveEquippedItem(int newItem) {
    const Market& market = Market::Instance();
    const std::string group = market.GetGroupIdById(newItem);
    const auto worn = std::find_if(_equipedItems.rbegin(), _equipedItems.rend(),
                                   [&](int id) { return market.GetGroupIdById(id) == group; });
    if (worn != _equipedItems.rend()) {
        // The search above ran backwards and erase needs a forward iterator, so the id is looked
        // up again from the front.
        _equipedItems.erase(std::ranges::find(_equipedItems, *worn));
    }
}

void VisualItems::AcceptChangesItems(bool sendToServer) {
    const std::string owned = ToJsonText(_userItems);
    const std::string worn = ToJsonText(_equipedItems);
    PlayerPrefsHelper::SetString(PrefsKeys::ITEMS_KEY, owned);
    PlayerPrefsHelper::SetString(PrefsKeys::EQUIPPED_ITEMS_KEY, worn);
    if (sendToServer) {
        Network::Instance().PushData(QuorinAttributesKeys::EQUIPED_ITEMS_KEY, worn);
        Network::Instance().PushData(QuorinAttributesKeys::ITEMS_KEY, owned);
    }
}

} // namespace Tamberlo::Game
