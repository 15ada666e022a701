/*
 * Keeps the running sum of the cell sizes as a sorted list of edges, so that a binary search finds
 * the cells in sight. Objects whose cells have scrolled out are marked unused and given to those
 * coming in. Reload rebuilds the edges and refills the cells; LateUpdate only fills what has newly
 * come into sight.
 */
#include "engine/ui/RecyclingList.h"

#include "engine/scene/Scenes.h"

#include <algorithm>

namespace Engine {

ENGINE_COMPONENT(RecyclingList);

void RecyclingList::Describe(Fields& fields) {
    ScrollView::Describe(fields);
    fields.Asset("cell", _cellTemplate, "template")("padding", _padding);
}

// Made at the first call and kept out of _cells, so it is never handed out to show an index.
const GameObject& RecyclingList::CellTemplate() {
    if (!_sample) {
        _sample = &MakeCell();
        _sample->SetName("CellTemplate");
        _sample->SetActive(false);
    }
    return *_sample;
}

GameObject& RecyclingList::MakeCell() {
    GameObject& cell = Instantiate(_cellTemplate, &Content().Object());
    if (!cell.Get<RectTransform>()) {
        cell.Add<RectTransform>();
    }
    return cell;
}

void RecyclingList::Reload() {
    if (!HasSource()) {
        return;
    }
    // Padding 10 and two cells of 50 give edges 10, 60, 110 and a content length of 120.
    _edges = {_padding};
    for (int index = 0, count = _source->CellCount(); index < count; ++index) {
        _edges.push_back(_edges.back() + _source->CellSize(index));
    }
    // Without this, a cell that keeps its index would go on showing the old data.
    for (Cell& cell : _cells) {
        cell.index = Unused;
    }
    PinToStart(Content(), _edges.back() + _padding);
    // Clamps the old position to the new length, which also stops any motion.
    SetPosition(Position());
    ShowCellsInSight();
}

void RecyclingList::JumpTo(int index) {
    SetPosition(_edges[std::clamp(index, 0, static_cast<int>(_edges.size()) - 1)] - _padding);
    ShowCellsInSight();
}

void RecyclingList::ShowCellsInSight() {
    if (!HasSource()) {
        return;
    }
    const auto starts = _edges.begin();
    const auto ends = starts + 1;
    // The first cell that ends beyond the position, up to the first that starts at or beyond the
    // far side. With edges 10, 60, 110, position 60 and a view of 40, that is cell 1 alone.
    const auto first = static_cast<int>(std::upper_bound(ends, _edges.end(), Position()) - ends);
    const auto end = static_cast<int>(std::lower_bound(starts, _edges.end() - 1, Position() + ViewLength()) - starts);
    for (Cell& cell : _cells) {
        if (cell.index < first || cell.index >= end) {
            cell.index = Unused;
        }
    }
    for (int index = first; index < end; ++index) {
        if (std::ranges::count(_cells, index, &Cell::index) == 0) {
            ShowCell(index);
        }
    }
    for (const Cell& cell : _cells) {
        cell.rect->Object().SetActive(cell.index != Unused);
    }
}

void RecyclingList::ShowCell(int index) {
    auto cell = std::ranges::find(_cells, Unused, &Cell::index);
    if (cell == _cells.end()) {
        // Growing the vector may move its elements, so the iterator is taken anew.
        cell = _cells.insert(cell, {MakeCell().Get<RectTransform>()});
    }
    cell->index = index;
    PinToStart(*cell->rect, _edges[index + 1] - _edges[index]);
    cell->rect->SetAnchoredPosition(-Shift(_edges[index]));
    cell->rect->Object().SetActive(true);
    _source->FillCell(cell->rect->Object(), index);
}

} // namespace Engine
