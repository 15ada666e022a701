/*
 * Fills a queued popup for one completed quest and, when it has finished hiding, hands the quest
 * on to the collection popup. Several announcements can wait in the queue. Each leaves its own
 * animation owed, and the last one opens the collection unless that popup already exists.
 */
#include "game/meta/collection/ReceiveSecretCollectionItemPopup.h"

#include "game/core/TestLogic.h"
#include "game/meta/collection/QuestTexts.h"
#include "game/meta/collection/SecretCollectionController.h"
#include "game/meta/collection/SecretCollectionPopup.h"

#include <algorithm>

namespace Tamberlo::Game {

ENGINE_COMPONENT(ReceiveSecretCollectionItemPopup);

void ReceiveSecretCollectionItemPopup::Announce(int quest) {
    if (auto* popup = Engine::Popup::Show<ReceiveSecretCollectionItemPopup>(POPUP_NAME, {.queued = true})) {
        popup->Init(quest);
    }
}

void ReceiveSecretCollectionItemPopup::Describe(Engine::Fields& fields) {
    fields("popup", _popup)("itemIcon", _itemIcon)("rewardEffectDescription", _rewardEffectDescription);
    fields("questText", _questText)("questProgress", _questProgress);
}

void ReceiveSecretCollectionItemPopup::Init(int questInd) {
    _questText->SetText(QuestTexts::Condition(questInd));
    // The target itself is passed as the value, so the line reads as full, such as 50/50.
    _questProgress->SetText(QuestTexts::Progress(questInd, TestLogic::GetQuestValueByInd(questInd)));
    _rewardEffectDescription->SetText(QuestTexts::Effect(questInd));
    _itemIcon->SetPicture(Engine::Picture::Find(SecretCollectionController::QuestItemSprite(questInd)));

    _popup->HideFinished.Add(this, [questInd] {
        // Comes first, so that the animation is already owed when the collection opens below.
        SecretCollectionPopup::OweAnimation(questInd);
        // This announcement is itself still in the queue.
        const bool isLast = std::ranges::count(Engine::Popup::Queue(), POPUP_NAME, &Engine::Popup::Name) == 1;
        // A count of 2 means another announcement follows, and opening the collection is left to
        // that one.
        if (isLast && !Engine::Popup::Find(SecretCollectionPopup::POPUP_NAME)) {
            Engine::Popup::Show(SecretCollectionPopup::POPUP_NAME);
        }
    });
}

} // namespace Tamberlo::Game
