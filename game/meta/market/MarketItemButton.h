#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Progressor.h"
#include "engine/ui/Text.h"
#include "game/meta/catalogue/MarketItem.h"

namespace Tamberlo::Game {

/// One tile of the market screen: an item's picture, with what it takes to get it or whether it is worn.
class MarketItemButton : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    /// The tile stays hidden while the feature that grants the item is off.
    void Init(const MarketItem& itemData);
    void UpdateUI();
    void SetActive(bool isActive) { Object().SetActive(isActive); }

private:
    void UpdatePrice(bool owned);
    void UpdatePriceColor();

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::Text> _price;
    Engine::Ref<Engine::Progressor> _progressor;
    Engine::Ref<Engine::GameObject> _coinIcon;
    Engine::Ref<Engine::GameObject> _adIcon;
    Engine::Ref<Engine::GameObject> _equipedIcon;
    Engine::Ref<Engine::GameObject> _priceObject;
    Engine::Ref<Engine::GameObject> _dailyPriceObject;
    Engine::Ref<Engine::GameObject> _premiumPriceObject;
    Engine::Color _enoughMoneyColor;
    Engine::Color _notEnoughMoneyColor;
    const MarketItem* _itemData = nullptr;
};

} // namespace Tamberlo::Game
