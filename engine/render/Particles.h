#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Picture.h"

#include <vector>

namespace Engine {

/// A burst of small pictures, such as coins or confetti, thrown from its object in real time.
class Particles : public Drawable {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override { _flying.clear(); }
    void Update() override;
    void Draw(Painter& painter) override;

    /// Throws one more burst, making the object active if it is not.
    void Play();
    bool IsPlaying() const { return !_flying.empty(); }

private:
    struct Particle {
        glm::vec2 velocity;
        float spin;
        float size;
        float age;
        std::size_t look;
    };

    void Burst();

    std::vector<Picture> _pictures;
    std::vector<Color> _colors;
    int _count = 20;
    float _size = 70;
    float _speed = 1300;
    float _spread = 100; ///< Degrees, around straight up.
    float _gravity = 2200;
    float _seconds = 1.2f;
    bool _playOnEnable = false;
    std::vector<Particle> _flying;
};

} // namespace Engine
