#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Painter.h"
#include "engine/render/Picture.h"
#include "engine/scene/GameObject.h"

#include <cmath>
#include <vector>

namespace Tamberlo::Game {

/// A level's setting: layers that repeat sideways and slide past the more slowly the farther away they are. Its object
/// stands on the ground line.
class Backdrop final : public Engine::Drawable {
public:
    void Describe(Engine::Fields& fields) override {
        SetOrder(BehindEverything);
        fields.Required("layers", _layers);
    }

    void Draw(Engine::Painter& painter) override {
        const Engine::Camera* camera = Engine::Camera::Main();
        const glm::vec2 view = camera ? camera->Object().WorldPosition() - Object().WorldPosition() : glm::vec2(0);
        // The level itself is centred on the camera's first place, where no layer is shifted yet.
        const glm::vec2 travel = view + Object().Local().position;
        for (const Layer& layer : _layers) {
            const glm::vec2 size = layer.picture.Size() * layer.height / layer.picture.Size().y;
            const float drift = layer.wind * static_cast<float>(Engine::Time::Game().count());
            const glm::vec2 origin = travel * layer.depth + glm::vec2(drift - size.x / 2, layer.bottom);
            const int first = static_cast<int>(std::floor((view.x - HalfView - origin.x) / size.x));
            const int last = static_cast<int>(std::floor((view.x + HalfView - origin.x) / size.x));
            for (int tile = first; tile <= last; ++tile) {
                const glm::vec2 corner = origin + glm::vec2(static_cast<float>(tile) * size.x, 0);
                painter.DrawPicture(layer.picture, Engine::Rect{corner, corner + size}.Grown({SeamOverlap, 0}));
            }
        }
    }

private:
    struct Layer {
        Engine::Picture picture;
        float bottom = 0;
        float height = 1;
        float depth = 0; ///< 0 moves with the ground, and 1 with the camera.
        float wind = 0;  ///< Units a second.

        void Describe(Engine::Fields& fields) {
            fields.Required("picture", picture)("bottom", bottom).Required("height", height);
            fields("depth", depth)("wind", wind);
            if (!picture || picture.Size().x * height < picture.Size().y) {
                fields.Self().Fail("a layer needs a picture at least one unit wide");
            }
        }
    };

    static constexpr int BehindEverything = -100;
    static constexpr float HalfView = 4;
    static constexpr float SeamOverlap = 0.02F;

    std::vector<Layer> _layers;
};

ENGINE_COMPONENT(Backdrop);

} // namespace Tamberlo::Game
