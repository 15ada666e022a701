#pragma once

#include "engine/ui/ScrollView.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// Tells a RecyclingList what it holds.
class ListSource {
public:
    virtual ~ListSource() = default;

    virtual int CellCount() const = 0;
    /// Along the direction of scrolling.
    virtual float CellSize(int index) const = 0;
    /// The cell is active. It is new, or has shown another index before.
    virtual void FillCell(GameObject& cell, int index) = 0;
};

/// A scroll view of any number of cells that has objects only for those in sight, made from the template `cell`.
class RecyclingList : public ScrollView {
public:
    void Describe(Fields& fields) override;
    void LateUpdate() override { ShowCellsInSight(); }

    /// The source must be an Owner too; once it is gone, the list stays as it is.
    template <class Source>
    void SetSource(Source* source) {
        _source = source;
        _sourceLife = source->GetLife();
        Reload();
    }

    /// An inactive cell, for a source that needs to know what its cells look like.
    const GameObject& CellTemplate();

    /// Asks the source anew for everything, and keeps the position as far as it can.
    void Reload();
    /// Scrolls at once so that this cell, or the nearest that exists, comes first.
    void JumpTo(int index);

private:
    static constexpr int Unused = -1;

    struct Cell {
        Ref<RectTransform> rect;
        int index = Unused;
    };

    bool HasSource() const { return _sourceLife && _sourceLife->alive; }
    GameObject& MakeCell();
    void ShowCellsInSight();
    void ShowCell(int index);

    std::string _cellTemplate;
    float _padding = 0;
    ListSource* _source = nullptr;
    std::shared_ptr<const Life> _sourceLife;
    Ref<GameObject> _sample;
    std::vector<float> _edges{0}; ///< Where each cell starts, and then where the last one ends.
    std::vector<Cell> _cells;
};

} // namespace Engine
