#pragma once

#include "engine/scene/GameObject.h"

#include <vector>

namespace Engine {
class Text;
}

namespace Tamberlo::Game {

/// The bar above a level: its number, the next one, and between them a mark for each stage passed or failed.
class LevelProgressUi : public Engine::Component {
public:
    void Init(int currentLevel, int stagesCount, bool isLastLevel);

    void Describe(Engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    using Objects = std::vector<Engine::Ref<Engine::GameObject>>;

    void OnLevelEventEnd(bool isCorrect);
    void OnPopupFailHide();
    bool ShowMark(const Objects& marks) const;
    void ResetState();
    Engine::Task<> HideRoutine();

    Engine::Ref<Engine::Text> _currentLevelText;
    Engine::Ref<Engine::Text> _nextLevelText;
    Engine::Ref<Engine::GameObject> _nextLevelNumberObject;
    Objects _segmentObjects;
    Objects _imageObjects;
    Objects _imageFailObjects;
    int _stagesCount = 0;
    int _currentStage = 0; ///< From 0.
};

} // namespace Tamberlo::Game
