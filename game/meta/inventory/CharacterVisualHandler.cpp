#include "engine/scene/GameObject.h"
#include "game/core/ui/SpriteHelper.h"
#include "game/meta/catalogue/MarketItem.h"
#include "game/meta/inventory/WornItemsDisplay.h"

namespace Tamberlo::Game {

namespace {

/// Dresses a character that is made of sprites in the worn skins, through the SpriteHelper that knows its parts.
class CharacterVisualHandler : public WornItemsDisplay {
public:
    void Describe(Engine::Fields& fields) override { fields.Required("parts", _parts); }

private:
    void UpdateVisual() override {
        _parts->bodyInd = WornId(ItemGroups::Body);
        _parts->headInd = WornId(ItemGroups::Head);
        _parts->footInd = WornId(ItemGroups::Legs);
        _parts->UpdateVisual();
    }

    Engine::Ref<SpriteHelper> _parts;
};

} // namespace

ENGINE_COMPONENT(CharacterVisualHandler);

} // namespace Tamberlo::Game
