/*
 * Draws the quests from the controller's state and starts the purchase that completes them. The
 * button only opens the purchase; its outcome returns as an event or a payer change, and UpdateUi
 * then redraws everything. Completion animations are owed through a shared set, which each redraw
 * pays off.
 */
#include "game/meta/collection/SecretCollectionPopup.h"

#include "engine/core/Global.h"
#include "game/core/EventController.h"
#include "game/core/MainMessageBus.h"
#include "game/core/PlayerPrefsHelper.h"
#include "game/meta/collection/SecretCollectionController.h"
#include "game/meta/offers/OfferTexts.h"
#include "game/services/purchases/IAPService.h"

#include <set>

namespace Tamberlo::Game {

ENGINE_COMPONENT(SecretCollectionPopup);

namespace {

// Kept outside the popup, so that an animation can be owed while no popup exists. Being a set, it
// plays a quest owed twice only once.
struct OwedAnimations {
    std::set<int> completedQuests;
};

} // namespace

void SecretCollectionPopup::OweAnimation(int quest) {
    Engine::Global<OwedAnimations>().completedQuests.insert(quest);
}

void SecretCollectionPopup::Describe(Engine::Fields& fields) {
    fields("collectionItems", _collectionItems)("splitPanel", _splitPanel)("completedPanel", _completedPanel);
    fields("descriptionFinished", _descriptionFinished)("descriptionUnfinished", _descriptionUnfinished);
    fields("buyBt", _buyBt)("priceText", _priceText);
}

void SecretCollectionPopup::OnEnable() {
    EventController::AddListener<EventMessage::OnCollectionBought>(this, &SecretCollectionPopup::UpdateUi);
    Bus().OnPayerValueChanged.Receive.Add(this, [this](bool) { UpdateUi(); });
    _buyBt->Clicked.Add(this, [] { IAPService::Instance().BuyNoAds("SecretCollectionPopup"); });
    UpdateUi();
}

void SecretCollectionPopup::OnDisable() {
    EventController::RemoveListener<EventMessage::OnCollectionBought>(this);
    Bus().OnPayerValueChanged.Receive.Remove(this);
    // The reference may be empty by now, and using it then would fail.
    if (_buyBt) {
        _buyBt->Clicked.Remove(this);
    }
}

void SecretCollectionPopup::UpdateUi() {
    SecretCollectionController& collection = SecretCollectionController::Instance();
    _priceText->SetText(OfferTexts::NoAdsPrice());
    for (const int quest : Quests::All) {
        SetElement(quest);
    }
    // Showing the popup counts as having looked at all quests, including the open ones.
    collection.SaveSq();

    const bool isPayer = PlayerPrefsHelper::IsPayer();
    const bool finished = collection.AllQuestCompleted();
    _splitPanel->SetActive(!isPayer && !finished);
    _completedPanel->SetActive(isPayer);
    _descriptionUnfinished->SetActive(!finished);
    _descriptionFinished->SetActive(finished);
}

void SecretCollectionPopup::SetElement(int quest) {
    const SecretCollectionController& collection = SecretCollectionController::Instance();
    SecretCollectionUiElement& element = *_collectionItems.at(quest - 1);
    element.Show(quest, collection.GetValue(quest), collection.IsCompleted(quest));
    // The erase both tests and settles the debt, so a second redraw does not replay the animation.
    // It follows Show, which has already switched the element to its completed look.
    if (Engine::Global<OwedAnimations>().completedQuests.erase(quest) > 0) {
        element.PlayCompletion();
    }
}

} // namespace Tamberlo::Game
