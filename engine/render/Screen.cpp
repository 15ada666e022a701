/*
 * Lays out the active objects of the loaded scenes and paints them or finds those under a pixel. A
 * Stage walks each scene from parent to child, deriving every placement from the one above, and
 * sorts the result from back to front. Paint and ObjectsAt both start with a new survey, so
 * drawing and pointer hits follow the same order. The stage, textures and draw list live in one
 * global state and are reused between calls.
 */
#include "engine/render/Screen.h"

#include "engine/core/Global.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/render/TextureCache.h"
#include "engine/render/Visual.h"
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <limits>
#include <span>
#include <tuple>
#include <vector>

namespace Engine {

namespace {

constexpr float WidestShape = 3.0f / 4;
constexpr float UsualShape = 9.0f / 16;

Placement WorldPlacement() {
    const Rect viewport = Screen::Viewport();
    const Camera* camera = Camera::Main();
    // On a viewport narrower than 9:16 the width sets the scale, so the sides of the world are not
    // cut off: 900 by 2000 counts as 1600 high.
    const float height = std::min(viewport.Height(), viewport.Width() / UsualShape);
    const float scale = height / (2 * (camera ? camera->Size() : Camera::DefaultSize));
    const glm::vec2 centre = camera ? camera->Object().WorldPosition() : glm::vec2(0);
    // The camera's centre goes to the middle of the viewport, and the negative scale turns y up
    // into y down. The lowest layer puts the world behind whatever takes a higher one.
    return {.toScreen = Affine::From(viewport.Centre(), 0, {scale, -scale}) * Affine::From(-centre),
            .clip = viewport,
            // Not the camera's own scale, so that zooming does not rasterise everything anew in each frame.
            .restingScale = height / (2 * Camera::DefaultSize),
            .layer = std::numeric_limits<int>::min()};
}

/// The visible objects of one moment, from back to front. Its lists keep their memory from frame to frame.
class Stage {
public:
    // Visuals are kept as a range of indices, since the shared list may move in memory as it
    // grows.
    struct Entry {
        Placement placement;
        GameObject* object;
        std::size_t firstVisual;
        std::size_t visualCount;
    };

    // The result is valid until the next survey, which clears it. A survey started while the
    // entries are being walked would break the walk.
    const std::vector<Entry>& Survey() {
        _entries.clear();
        _visuals.clear();
        _canvases = 0;
        const Placement world = WorldPlacement();
        for (const auto& scene : Scenes::All()) {
            AddChildren(scene->Root(), world);
        }
        // The sort is not stable, so the index of the first visual settles ties in the order of
        // the walk. It is unique, as each entry has at least one visual.
        std::ranges::sort(_entries, {}, [](const Entry& entry) {
            return std::tuple(entry.placement.layer, entry.placement.canvas, entry.placement.order, entry.firstVisual);
        });
        return _entries;
    }

    std::span<Visual* const> VisualsOf(const Entry& entry) const {
        return std::span(_visuals).subspan(entry.firstVisual, entry.visualCount);
    }

    // Climbs to the root and places each object on the way back down. The visuals that Place
    // appends are dropped again, so the entries of the last survey keep their ranges.
    Placement PlacementOf(const GameObject& object) {
        const Placement parent = object.Parent() ? PlacementOf(*object.Parent()) : WorldPlacement();
        const std::size_t first = _visuals.size();
        const Placement placement = Place(object, parent);
        _visuals.resize(first);
        return placement;
    }

private:
    void AddChildren(const GameObject& parent, const Placement& parentPlacement) {
        for (const auto& child : parent.Children()) {
            // An inactive object hides its whole subtree. One without visuals gets no entry, but
            // still passes its placement on.
            if (child->IsActive()) {
                const std::size_t first = _visuals.size();
                const Placement placement = Place(*child, parentPlacement);
                if (_visuals.size() > first) {
                    _entries.push_back({placement, child.get(), first, _visuals.size() - first});
                }
                AddChildren(*child, placement);
            }
        }
    }

    /// Also appends the object's visuals to the list.
    Placement Place(const GameObject& object, const Placement& parent) {
        const std::size_t first = _visuals.size();
        Placement placement = parent;
        placement.area = Rect::Around({0, 0}, parent.area.Size());
        glm::vec2 anchor = parent.area.Centre();
        // Frame runs before the matrix is built, because it may change the anchor and the area.
        // Adjust runs afterwards, on a placement that already has its matrix.
        for (const auto& component : object.Components()) {
            if (auto* visual = dynamic_cast<Visual*>(component.get()); visual && visual->IsEnabled()) {
                _visuals.push_back(visual);
                visual->Frame(parent.area, anchor, placement.area);
            }
        }
        const Transform& local = object.Local();
        placement.toScreen = parent.toScreen * Affine::From(anchor + local.position, local.rotation, local.scale);
        // Copied from the parent, so it is cleared here; otherwise each descendant of a canvas
        // would open one too.
        placement.opensCanvas = false;
        for (const Visual* visual : std::span(_visuals).subspan(first)) {
            visual->Adjust(placement);
        }
        if (placement.opensCanvas) {
            // Children copy this number, which keeps a canvas and its contents together in the
            // sort.
            placement.canvas = ++_canvases;
        }
        return placement;
    }

    std::vector<Entry> _entries;
    std::vector<Visual*> _visuals;
    int _canvases = 0;
};

struct ScreenState {
    glm::ivec2 size = Screen::DefaultSize;
    Stage stage;
    TextureCache textures;
    DrawList frame;
};

} // namespace

glm::ivec2 Screen::Size() {
    return Global<ScreenState>().size;
}

void Screen::SetSize(glm::ivec2 pixels) {
    // At least one pixel each way, so that later divisions by the size do not meet zero.
    Global<ScreenState>().size = {std::max(pixels.x, 1), std::max(pixels.y, 1)};
}

Rect Screen::Viewport() {
    const glm::vec2 size = Size();
    // Bars appear only on screens wider than 3:4, in whole pixels: 1000 by 1000 leaves 125 on each
    // side and a viewport 750 wide.
    const float bar = std::max(0.0f, std::floor((size.x - size.y * WidestShape) / 2));
    return {{bar, 0}, {size.x - bar, size.y}};
}

Placement Screen::PlacementOf(const GameObject& object) {
    return Global<ScreenState>().stage.PlacementOf(object);
}

GameObject* Screen::ObjectAt(glm::vec2 pixel) {
    const std::vector<GameObject*> hits = ObjectsAt(pixel);
    return hits.empty() ? nullptr : hits.front();
}

std::vector<GameObject*> Screen::ObjectsAt(glm::vec2 pixel) {
    Stage& stage = Global<ScreenState>().stage;
    std::vector<GameObject*> hits;
    for (const Stage::Entry& entry : stage.Survey()) {
        if (std::ranges::any_of(stage.VisualsOf(entry), &Visual::CatchesPointer) && entry.placement.Covers(pixel)) {
            // The survey runs from back to front, so inserting at the beginning puts the frontmost
            // object first, where ObjectAt takes it.
            hits.insert(hits.begin(), entry.object);
        }
    }
    return hits;
}

// Returns the shared draw list, which the next call overwrites. Its quads point to textures in the
// cache rather than holding copies.
const DrawList& Screen::Paint() {
    auto& [size, stage, textures, frame] = Global<ScreenState>();
    textures.BeginFrame();
    frame.quads.clear();
    frame.size = size;
    frame.viewport = Viewport();
    frame.background = Camera::Main() ? Camera::Main()->Background() : Color{0, 0, 0, 1};
    for (const Stage::Entry& entry : stage.Survey()) {
        Painter painter(entry.placement, textures, frame);
        for (Visual* visual : stage.VisualsOf(entry)) {
            visual->Draw(painter);
        }
    }
    return frame;
}

void Screen::SavePng(const std::filesystem::path& file) {
    Composite(Paint()).SavePng(file);
}

} // namespace Engine
