/*
 * Draws one quest from the number, value and completion flag it is given, and looks up the texts,
 * picture and target itself. It keeps no quest state, so each change needs another Show.
 */
#include "game/meta/collection/SecretCollectionUiElement.h"

#include "game/core/TestLogic.h"
#include "game/meta/collection/QuestTexts.h"
#include "game/meta/collection/SecretCollectionController.h"

#include <algorithm>

namespace Tamberlo::Game {

ENGINE_COMPONENT(SecretCollectionUiElement);

void SecretCollectionUiElement::Describe(Engine::Fields& fields) {
    fields("itemIcon", _itemIcon)("uncompletedIcon", _uncompletedIcon)("completeAnimator", _completeAnimator);
    fields("conditionText", _conditionText)("rewardText", _rewardText);
    fields("progressSlider", _progressSlider)("progressText", _progressText);
    fields("completedBg", _completedBg)("incompleteBg", _incompleteBg);
}

void SecretCollectionUiElement::Show(int quest, int value, bool completed) {
    constexpr float Faint = 0.62f;
    _conditionText->SetText(QuestTexts::Condition(quest));
    // Full strength marks what matters now: the condition while the quest is open, the reward once
    // it is completed.
    _conditionText->SetAlpha(completed ? Faint : 1);
    _rewardText->SetText(QuestTexts::Effect(quest));
    _rewardText->SetAlpha(completed ? 1 : Faint);

    _completedBg->SetActive(completed);
    _incompleteBg->SetActive(!completed);
    _itemIcon->SetPicture(Engine::Picture::Find(SecretCollectionController::QuestItemSprite(quest)));
    _itemIcon->Object().SetActive(completed);
    _uncompletedIcon->SetActive(!completed);

    // At least 1, so that a target of 0 does not divide by zero. A value of 3 against 4 gives
    // 0.75.
    const int target = std::max(TestLogic::GetQuestValueByInd(quest), 1);
    _progressText->SetText(QuestTexts::Progress(quest, value));
    _progressSlider->SetProgressAtOnce(static_cast<float>(value) / static_cast<float>(target));
}

} // namespace Tamberlo::Game
