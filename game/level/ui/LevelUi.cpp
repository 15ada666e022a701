/*
 * Deals a stage's pictures and roles out to three buttons and passes taps and outcomes on to them.
 * The buttons sit in a fixed order, which Describe can check only by their count and which the
 * indexing in SetButtons relies on. Taps and outcomes go to all three, and each button decides by
 * its role whether it is meant.
 */
#include "game/level/ui/LevelUi.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/level/ui/LevelChooseButtonUi.h"
#include "game/level/ui/LevelPayload.h"

namespace Tamberlo::Game {

ENGINE_COMPONENT(LevelUi);

namespace {

// Indexes into _chooseButtons. The unscoped enum converts to an index without a cast, and
// PlaceCount comes out as 3, the size that Describe demands.
enum ButtonPlace : std::size_t { Left, Right, Bought, PlaceCount };

} // namespace

void LevelUi::Describe(Engine::Fields& fields) {
    fields("chooseButtons", _chooseButtons).Required("buttonAdContainer", _buttonAdContainer);
    fields("masterCanvas", masterCanvas)("levelView", levelView);
    if (_chooseButtons.size() != PlaceCount) {
        fields.Self().Fail("three chooseButtons are expected: left, right and bought");
    }
}

void LevelUi::SetButtons(const LevelChooseVariants& variants) {
    // The flag is read in opposite ways on these two lines, so the two roles cannot land on one
    // button: true puts CORRECT at 0 and WRONG at 1.
    _chooseButtons[variants.isLeftCorrect ? Left : Right]->SetChooseType(ChooseType::CORRECT, variants.correctVariant);
    _chooseButtons[variants.isLeftCorrect ? Right : Left]->SetChooseType(ChooseType::WRONG, variants.wrongVariant);
    _chooseButtons[Bought]->SetChooseType(ChooseType::AD, variants.adVariant);
    // A stage with no picture for the bought choice hides that button together with its container.
    SetAdButtonActive(static_cast<bool>(variants.adVariant));
}

void LevelUi::OnChooseClicked(ChooseType type) {
    for (const auto& button : _chooseButtons) {
        button->OnChooseClicked(type);
    }
}

void LevelUi::OnChoosedEventEnd(ChooseType type) {
    for (const auto& button : _chooseButtons) {
        button->OnChooseEventEnd(type);
    }
}

void LevelUi::ScaleButtonsDown() {
    for (const auto& button : _chooseButtons) {
        button->Object().Local().scale = glm::vec2(0);
    }
}

void LevelUi::SetInteractable(bool interactable) {
    for (const auto& button : _chooseButtons) {
        button->GetButton().SetInteractable(interactable);
    }
}

void LevelUi::SetButtonsActive(bool active) {
    for (const auto& button : _chooseButtons) {
        button->Object().SetActive(active);
    }
}

void LevelUi::SetAdButtonActive(bool active) {
    _chooseButtons[Bought]->Object().SetActive(active);
    _buttonAdContainer->SetActive(active);
}

} // namespace Tamberlo::Game
