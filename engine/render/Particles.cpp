/*
 * Throws short bursts of pictures and animates them. Burst adds particles with random launch
 * values, Update ages them and removes the expired, and Draw works out position, turn, size and
 * opacity from the age, so no other state changes in flight.
 */
#include "engine/render/Particles.h"

#include "engine/core/Random.h"
#include "engine/render/Painter.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr int MostInABurst = 1000;
/// The share of its life over which a particle appears, and over which it fades.
constexpr float Growth = 0.08f;
constexpr float Fade = 0.3f;

} // namespace

ENGINE_COMPONENT(Particles);

void Particles::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Required("pictures", _pictures)("colors", _colors)("count", _count)("size", _size)("speed", _speed);
    fields("spread", _spread)("gravity", _gravity)("seconds", _seconds)("playOnEnable", _playOnEnable);
}

void Particles::OnEnable() {
    if (_playOnEnable) {
        Burst();
    }
}

void Particles::Play() {
    // Read before SetActive, because waking the object lets OnEnable burst by itself; a second
    // Burst here would double the count.
    const bool playsByItself = _playOnEnable && !Object().IsActive();
    Object().SetActive(true);
    if (!playsByItself) {
        Burst();
    }
}

void Particles::Burst() {
    // Without pictures nothing is thrown, which keeps the modulo in Draw from dividing by zero.
    for (int i = 0; i < std::min(_count, MostInABurst) && !_pictures.empty(); ++i) {
        const Affine aim = Affine::From({0, 0}, Random::Range(-_spread / 2, _spread / 2));
        // Ages start up to 0.15 seconds below zero to stagger the burst: Draw clamps the scale to
        // 0 until the age passes zero.
        _flying.push_back({.velocity = aim.yAxis * _speed * Random::Range(0.45f, 1.0f),
                           .spin = Random::Range(-360.0f, 360.0f),
                           .size = Random::Range(0.7f, 1.1f),
                           .age = Random::Range(-0.15f, 0.0f),
                           .look = _flying.size()});
    }
}

void Particles::Update() {
    for (Particle& particle : _flying) {
        particle.age += static_cast<float>(Time::RealDelta().count());
    }
    std::erase_if(_flying, [this](const Particle& particle) { return particle.age >= _seconds; });
}

void Particles::Draw(Painter& painter) {
    for (const auto& [velocity, spin, size, age, look] : _flying) {
        // The look is fixed at the throw, so a particle keeps its picture and colour when others
        // are erased.
        const Picture& picture = _pictures[look % _pictures.size()];
        const Color color = GetColor() * (_colors.empty() ? Color() : _colors[look % _colors.size()]);
        const glm::vec2 position = velocity * age - glm::vec2(0, _gravity * age * age / 2);
        // With the default 1.2 seconds, full size is reached at 0.096 seconds and fading starts at
        // 0.84.
        const float scale = size * std::clamp(age / _seconds / Growth, 0.0f, 1.0f);
        painter.DrawPicture(picture, Rect::Around({0, 0}, picture.Size() * (_size / picture.Size().y)),
                            color.WithAlpha(color.a * std::min(1.0f, (1 - age / _seconds) / Fade)),
                            Affine::From(position, spin * age, glm::vec2(scale)));
    }
}

} // namespace Engine
