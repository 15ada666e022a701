#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/meta/catalogue/Market.h"
#include "game/meta/market/MarketItemButton.h"

#include <string>
#include <vector>

namespace Tamberlo::Game {

/// The tab of one section.
struct MarketToggle {
    Engine::Ref<Engine::Toggle> Toggle;
    std::string GroupId;

    void Describe(Engine::Fields& fields) { fields.Required("toggle", Toggle).Required("groupId", GroupId); }
};

/// The market screen. It shows one group of items at a time, and marks the kinds that hold something affordable. The
/// game events "OnBtnSkin" and "OnBtnRoom" open its two rows of tabs.
class MarketUi : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Start() override;

    void OnMarketClick(MarketType marketType);
    void OnSectionChanged(const std::string& sectionId);

private:
    void OnGameEvent(const std::string& eventName);
    void OnItemPurchased(int itemId);
    void UpdateMarket();
    void UpdateAllPrices();
    void UpdateIndicators();
    void UpdateTutorIndicators();
    void ExecuteCloseButton();

    std::string _tileTemplate;
    Engine::Ref<Engine::GameObject> _buttonsRoot;
    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::GameObject> _roomTabs;
    Engine::Ref<Engine::GameObject> _skinTabs;
    Engine::Ref<Engine::GameObject> _skinIndicator;
    Engine::Ref<Engine::GameObject> _roomIndicator;
    Engine::Ref<Engine::GameObject> _tutorIndicator;
    std::vector<MarketToggle> _roomToggles;
    std::vector<MarketToggle> _skinToggles;

    std::vector<Engine::Ref<MarketItemButton>> _marketItemButtons;
    /// The section that was opened last.
    ItemList _currentMarketItems;
    bool _isThereJustReceivedDailyItem = false;
};

} // namespace Tamberlo::Game
