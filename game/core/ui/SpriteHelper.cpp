/*
 * Applies three skin numbers to twelve sprite resolvers by way of one table. Entry i of BodyParts
 * names the field that fills _resolvers[i] and gives the category and label it receives. A changed
 * number shows only after Apply or UpdateVisual.
 */
#include "game/core/ui/SpriteHelper.h"

#include "engine/scene/GameObject.h"

#include <fmt/format.h>

namespace Tamberlo::Game {

ENGINE_COMPONENT(SpriteHelper);

namespace {

struct Skin {
    const char* labelPrefix;
    // A pointer to member lets the constant table read the number from whichever SpriteHelper is
    // being updated.
    int SpriteHelper::* number;
};

constexpr Skin Head = {"skinHead_", &SpriteHelper::headInd};
constexpr Skin Body = {"skinBody_", &SpriteHelper::bodyInd};
constexpr Skin Legs = {"skinLegs_", &SpriteHelper::footInd};

struct BodyPart {
    const char* field;
    const char* category;
    Skin skin;
};

// The size must equal that of _resolvers in the header, as both are walked with one index. Shins
// follow bodyInd; only the feet follow footInd.
constexpr std::array<BodyPart, 12> BodyParts = {{
    {"lArm", "LeftArm", Body},
    {"rArm", "RightArm", Body},
    {"lForearm", "LeftForearm", Body},
    {"rForearm", "RightForearm", Body},
    {"lLeg", "LeftLeg", Body},
    {"rLeg", "RightLeg", Body},
    {"rShin", "RightShin", Body},
    {"lShin", "LeftShin", Body},
    {"torso", "Torso", Body},
    {"head", "Head", Head},
    {"rFoot", "RightFoot", Legs},
    {"lFoot", "LeftFoot", Legs},
}};

} // namespace

void SpriteHelper::Describe(Engine::Fields& fields) {
    fields("headInd", headInd)("bodyInd", bodyInd)("footInd", footInd);
    for (std::size_t i = 0; i < BodyParts.size(); ++i) {
        fields.Required(BodyParts[i].field, _resolvers[i]);
    }
}

void SpriteHelper::UpdateVisual() {
    for (std::size_t i = 0; i < BodyParts.size(); ++i) {
        const auto& [field, category, skin] = BodyParts[i];
        // With bodyInd at 3, the torso gets the category "Torso" and the label "skinBody_3".
        _resolvers[i]->SetCategoryAndLabel(category, fmt::format("{}{}", skin.labelPrefix, this->*skin.number));
    }
}

} // namespace Tamberlo::Game
