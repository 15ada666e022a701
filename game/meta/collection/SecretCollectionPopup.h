#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/meta/collection/SecretCollectionUiElement.h"

#include <vector>

namespace Tamberlo::Game {

/// Shows the six quests, and sells the removal of ads that completes them all.
class SecretCollectionPopup : public Engine::Component {
public:
    static constexpr char POPUP_NAME[] = "PopupSecretCollection";

    /// Makes the next display play the quest's completion.
    static void OweAnimation(int quest);

    void Describe(Engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateUi();
    void SetElement(int quest);

    std::vector<Engine::Ref<SecretCollectionUiElement>> _collectionItems;
    Engine::Ref<Engine::GameObject> _splitPanel;
    Engine::Ref<Engine::GameObject> _completedPanel;
    Engine::Ref<Engine::GameObject> _descriptionFinished;
    Engine::Ref<Engine::GameObject> _descriptionUnfinished;
    Engine::Ref<Engine::Button> _buyBt;
    Engine::Ref<Engine::Text> _priceText;
};

} // namespace Tamberlo::Game
