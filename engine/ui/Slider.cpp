#include "engine/render/Screen.h"
#include "engine/ui/Control.h"
#include "engine/ui/Progressor.h"

namespace Engine {

namespace {

/// Lets the pointer set the Progressor of its object.
class Slider : public Control {
public:
    void OnPointerAt(glm::vec2 point) override {
        const Rect area = Screen::PlacementOf(Object()).area;
        if (Progressor* progressor = Object().Get<Progressor>()) {
            progressor->SetProgressAtOnce((point.x - area.min.x) / area.Width());
        }
    }
};

} // namespace

ENGINE_COMPONENT(Slider);

} // namespace Engine
