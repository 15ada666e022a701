/*
 * Mirrors the collection in a small widget, with a fill for each completed quest and one of two ad
 * icons. It holds no progress of its own: UpdateState reads the controller and the payer flag
 * afresh on enabling and whenever either changes.
 */
#include "game/meta/collection/SecretCollectionLobbyUI.h"

#include "game/core/EventController.h"
#include "game/core/MainMessageBus.h"
#include "game/core/PlayerPrefsHelper.h"
#include "game/meta/collection/SecretCollectionController.h"

namespace Tamberlo::Game {

ENGINE_COMPONENT(SecretCollectionLobbyUI);

void SecretCollectionLobbyUI::Describe(Engine::Fields& fields) {
    fields("adIconGreen", _adIconGreen)("adIconRed", _adIconRed)("fills", _fills);
}

void SecretCollectionLobbyUI::OnEnable() {
    Bus().OnPayerValueChanged.Receive.Add(this, [this](bool) { UpdateState(); });
    EventController::AddListener<EventMessage::OnQuestProgress>(this, &SecretCollectionLobbyUI::UpdateState);
    UpdateState();
}

void SecretCollectionLobbyUI::OnDisable() {
    Bus().OnPayerValueChanged.Receive.Remove(this);
    EventController::RemoveListener<EventMessage::OnQuestProgress>(this);
}

void SecretCollectionLobbyUI::UpdateState() {
    SecretCollectionController& collection = SecretCollectionController::Instance();
    const bool isPayer = PlayerPrefsHelper::IsPayer();
    for (const int quest : Quests::All) {
        // The list needs an entry for each quest in quest order; at() throws if one is lacking.
        Engine::Animator& fill = *_fills.at(quest - 1);
        fill.Object().SetActive(collection.IsCompleted(quest) || isPayer);
        // A payer sees all fills, but only a completion not yet shown plays. Storing the flag
        // keeps the next redraw from playing it again.
        if (collection.IsCompleted(quest) && !collection.IsCompleteShowed(quest)) {
            fill.SetEnabled(true);
            collection.SetCompleteShowed(quest, true);
        }
    }
    const bool adsAreOff = isPayer || collection.AllQuestCompleted();
    _adIconGreen->SetActive(adsAreOff);
    _adIconRed->SetActive(!adsAreOff);
}

} // namespace Tamberlo::Game
