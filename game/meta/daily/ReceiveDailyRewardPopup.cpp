/*
 * Fills in the picture of the item from the last daily reward, read once at the start, so that
 * reward must be recorded before the popup opens.
 */
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/meta/catalogue/Market.h"
#include "game/meta/daily/DailyController.h"

namespace Tamberlo::Game {

namespace {

/// Shows the item that a daily box held.
class ReceiveDailyRewardPopup : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields("itemImage", _itemImage); }

    void Start() override {
        // For coins `Value` is no item id, so the picture stays untouched.
        if (const DailyReward reward = DailyController::Instance().LastTakenReward(); reward.IsItem) {
            _itemImage->SetPicture(Engine::Picture::Find(Market::Instance().GetItemSpriteById(reward.Value)));
        }
    }

private:
    Engine::Ref<Engine::Image> _itemImage;
};

} // namespace

ENGINE_COMPONENT(ReceiveDailyRewardPopup);

} // namespace Tamberlo::Game
