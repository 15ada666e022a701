/*
 * Drives the market screen around one list, the items of the section opened last. A game event
 * chooses the room or skin tabs, a tab chooses the section, and UpdateMarket lays its items out
 * over a pool of reused tiles. News of prices, inventory, daily items or premium stories repeats
 * that layout for the same list, whereas purchases and currency changes refresh the indicators.
 * Two stored flags record that the hint was shown and that the market has been opened.
 */
#include "game/meta/market/MarketUi.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/GameEvents.h"
#include "game/core/EventController.h"
#include "game/core/MainMessageBus.h"
#include "game/core/PlayerPrefsHelper.h"

#include <algorithm>

namespace Tamberlo::Game {

ENGINE_COMPONENT(MarketUi);

namespace {

/// The hint has been shown. The level flow clears it when it brings the player here.
constexpr char TutorKey[] = "tutor";
/// The player has found the market, so the level flow need not bring them here.
constexpr char AutoExitKey[] = "autoExit";

} // namespace

void MarketUi::Describe(Engine::Fields& fields) {
    fields.Asset("tile", _tileTemplate, "template")("buttonsRoot", _buttonsRoot)("closeButton", _closeButton);
    fields("roomTabs", _roomTabs)("roomToggles", _roomToggles)("roomIndicator", _roomIndicator);
    fields("skinTabs", _skinTabs)("skinToggles", _skinToggles)("skinIndicator", _skinIndicator);
    fields("tutorIndicator", _tutorIndicator);
}

void MarketUi::Start() {
    // No section is open yet, so the list is empty here and no tiles are created.
    UpdateAllPrices();
    UpdateTutorIndicators();
    UpdateIndicators();

    for (const auto* toggles : {&_skinToggles, &_roomToggles}) {
        for (const MarketToggle& tab : *toggles) {
            // The handler holds its own copy of the group name. It ignores the tab that goes off,
            // so a switch between tabs opens just the new section.
            tab.Toggle->ValueChanged.Add(this, [this, group = tab.GroupId](bool isOn) {
                if (isOn) {
                    OnSectionChanged(group);
                }
            });
        }
    }
    Engine::GameEvents::Received().Add(this, &MarketUi::OnGameEvent);
    Bus().OnItemPurchased.Receive.Add(this, &MarketUi::OnItemPurchased);
    Bus().OnCurrencyCountChanged.Receive.Add(this, [this](int) { UpdateIndicators(); });
    Bus().OnDailyDataUpdated.Receive.Add(this, &MarketUi::UpdateMarket);
    Bus().OnPremiumStoryDataUpdated.Receive.Add(this, &MarketUi::UpdateMarket);
    Bus().OnInventoryUpdated.Receive.Add(this, &MarketUi::UpdateMarket);
    Bus().OnDailyItemPressed.Receive.Add(this, &MarketUi::ExecuteCloseButton);
    Bus().OnPremiumItemClick.Receive.Add(this, &MarketUi::ExecuteCloseButton);
    EventController::AddListener<EventMessage::UpdatePrices>(this, &MarketUi::UpdateAllPrices);
}

void MarketUi::OnGameEvent(const std::string& eventName) {
    if (eventName == "OnBtnSkin" || eventName == "OnBtnRoom") {
        _tutorIndicator->SetActive(false);
        OnMarketClick(eventName == "OnBtnRoom" ? MarketType::ROOM : MarketType::SKIN);
    }
}

void MarketUi::OnMarketClick(MarketType marketType) {
    PlayerPrefsHelper::SetInt(AutoExitKey, 1);
    Market::SetMarketType(marketType);
    const bool isRoom = marketType == MarketType::ROOM;
    _roomTabs->SetActive(isRoom);
    _skinTabs->SetActive(!isRoom);

    // The catalogue answers with the name of a group that holds something within reach, or with an
    // empty string. In the latter case the screen opens at a fixed group, windows for the room and
    // heads for skins.
    std::string group =
        isRoom ? Market::Instance().IsAvaliabeItemInHousing() : Market::Instance().IsAvaliabeItemInSkins();
    if (group.empty()) {
        group = isRoom ? ItemGroups::Window : ItemGroups::Head;
    }
    const std::vector<MarketToggle>& toggles = isRoom ? _roomToggles : _skinToggles;
    if (const auto tab = std::ranges::find(toggles, group, &MarketToggle::GroupId); tab != toggles.end()) {
        tab->Toggle->SetOn(true);
    }
    // Called directly as well as through the tab, so the section opens even when no tab carries
    // this group.
    OnSectionChanged(group);

    // Opening the room tabs counts as having seen the new daily item. The exchange reads and
    // clears the flag in one step, and the room test before it keeps the flag alive when the skin
    // tabs are opened.
    if (isRoom && std::exchange(_isThereJustReceivedDailyItem, false)) {
        UpdateIndicators();
    }
}

void MarketUi::OnSectionChanged(const std::string& sectionId) {
    _currentMarketItems = Market::Instance().GetItemsByGroup(sectionId);
    UpdateMarket();
}

void MarketUi::UpdateMarket() {
    Market::ApplyCollectionBuff(_currentMarketItems);
    // The pool grows to the longest section seen and does not shrink. After a section of 12 items,
    // one with 8 fills the first 8 tiles and hides the other 4.
    while (_marketItemButtons.size() < _currentMarketItems.size()) {
        _marketItemButtons.emplace_back(Engine::Instantiate(_tileTemplate, _buttonsRoot.Get()).Get<MarketItemButton>());
    }
    for (std::size_t i = 0; i < _marketItemButtons.size(); ++i) {
        if (i < _currentMarketItems.size()) {
            // Init also decides whether the tile is visible, so a tile hidden by a shorter section
            // can come back here.
            _marketItemButtons[i]->Init(*_currentMarketItems[i]);
        } else {
            _marketItemButtons[i]->SetActive(false);
        }
    }
}

void MarketUi::UpdateAllPrices() {
    Market::Instance().ApplyCollectionBuff();
    // The tiles in sight must show what a tap would charge.
    UpdateMarket();
}

void MarketUi::UpdateIndicators() {
    const Market& market = Market::Instance();
    // A daily item just received lights the room mark even if nothing there is affordable.
    _roomIndicator->SetActive(_isThereJustReceivedDailyItem || !market.IsAvaliabeItemInHousing().empty());
    _skinIndicator->SetActive(!market.IsAvaliabeItemInSkins().empty());
}

void MarketUi::UpdateTutorIndicators() {
    const Market& market = Market::Instance();
    const bool canBuy = !market.IsAvaliabeItemInSkins().empty() || !market.IsAvaliabeItemInHousing().empty();
    // Both conditions matter: without the first, the one showing of the hint would be spent while
    // there is nothing to buy. Setting the key to 1 then keeps it from showing again until the key
    // is cleared.
    if (canBuy && PlayerPrefsHelper::GetInt(TutorKey) == 0) {
        _tutorIndicator->SetActive(true);
        PlayerPrefsHelper::SetInt(TutorKey, 1);
    }
}

void MarketUi::OnItemPurchased(int itemId) {
    const MarketItem* item = Market::Instance().GetItemById(itemId);
    // An id that the catalogue does not know gives null and leaves the flag as it was.
    if (item && item->distributionMethod == DistributionMethod::Daily) {
        _isThereJustReceivedDailyItem = true;
    }
    UpdateIndicators();
}

void MarketUi::ExecuteCloseButton() {
    // Pressing the button, rather than hiding the screen here, sends these messages down the same
    // path as a tap on it.
    _closeButton->Press();
}

} // namespace Tamberlo::Game
