#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Popup.h"
#include "engine/ui/Text.h"

namespace Tamberlo::Game {

/// Announces one completed quest with its item and bonus. The last of a row of them leads on to the collection.
class ReceiveSecretCollectionItemPopup : public Engine::Component {
public:
    static constexpr char POPUP_NAME[] = "PopupReceiveSecretCollectionItem";

    /// Puts the announcement into the popup queue.
    static void Announce(int quest);

    void Describe(Engine::Fields& fields) override;

private:
    void Init(int questInd);

    Engine::Ref<Engine::Popup> _popup;
    Engine::Ref<Engine::Image> _itemIcon;
    Engine::Ref<Engine::Text> _rewardEffectDescription;
    Engine::Ref<Engine::Text> _questText;
    Engine::Ref<Engine::Text> _questProgress;
};

} // namespace Tamberlo::Game
