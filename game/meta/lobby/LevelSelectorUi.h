#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/RecyclingList.h"

namespace Tamberlo::Game {

/// Fills the level selector's list with rows of level buttons, and opens it at the current level.
class LevelSelectorUi : public Engine::Component, public Engine::ListSource {
public:
    void Describe(Engine::Fields& fields) override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    int CellCount() const override;
    float CellSize(int /*index*/) const override { return _groupHeight; }
    void FillCell(Engine::GameObject& cell, int index) override;

private:
    void LevelSelectorOpened();
    void OnGameLevelChanged();

    Engine::Ref<Engine::RecyclingList> _scroller;
    int _levelsCount = 1000;
    /// How many rows stand above the current level's when the selector opens.
    int _currentGroupOffset = 3;
    float _additionalOffset = 10;
    int _groupItemsCount = 0;
    float _groupHeight = 0;
};

} // namespace Tamberlo::Game
