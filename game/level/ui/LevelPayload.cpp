/*
 * Lists the scene fields that fill a level's stages, where only the correct and the wrong picture
 * are marked as required.
 */
#include "game/level/ui/LevelPayload.h"

namespace Tamberlo::Game {

ENGINE_COMPONENT(LevelPayload);

void LevelChooseVariants::Describe(Engine::Fields& fields) {
    fields.Required("correctVariant", correctVariant).Required("wrongVariant", wrongVariant);
    fields("adVariant", adVariant)("isLeftCorrect", isLeftCorrect);
}

void LevelPayload::Describe(Engine::Fields& fields) {
    fields("chooseVariants", ChooseVariants);
}

} // namespace Tamberlo::Game
