/*
 * Combines the default skin with the worn body, head and foot skins into one and puts it on the
 * skeleton whenever the base class calls UpdateVisual.
 */
#include "game/meta/inventory/SpineSkinsHandler.h"

#include "game/meta/catalogue/MarketItem.h"

namespace Tamberlo::Game {

ENGINE_COMPONENT(SpineSkinsHandler);

void SpineSkinsHandler::Awake() {
    if (!_skeletonAnimation) {
        _skeletonAnimation = Object().Get<Engine::SkeletonAnimation>();
    }
}

void SpineSkinsHandler::UpdateVisual() {
    if (!_skeletonAnimation->HasData()) {
        return;
    }
    Engine::Skeleton& skeleton = _skeletonAnimation->GetSkeleton();
    // Built afresh on each update, so skins of items no longer worn do not linger.
    Engine::Skin characterSkin("default-base");
    for (const std::string& name : {std::string("default"), "body/" + WornName(ItemGroups::Body),
                                    "head/" + WornName(ItemGroups::Head), "foot/" + WornName(ItemGroups::Legs)}) {
        // A name that the skeleton data lacks is skipped, and the other parts still show.
        if (const Engine::Skin* skin = skeleton.Data().FindSkin(name)) {
            characterSkin.AddSkin(*skin);
        }
    }
    skeleton.SetSkin(std::move(characterSkin));
}

} // namespace Tamberlo::Game
