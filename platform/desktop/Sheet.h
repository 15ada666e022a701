#pragma once

#include "engine/core/Owner.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"

#include <string>
#include <string_view>

namespace Platform {

/// A screen of a desktop SDK: content/sheets/<name>.json, over the game for as long as this object exists. It is no
/// popup, because the game cannot see a real SDK's screens either. Its parts go by the names of their objects.
class Sheet final : public Engine::Owner {
public:
    explicit Sheet(std::string_view name);
    ~Sheet() override;

    /// Stops game time until the sheet closes, as a phone does when another application comes to the front.
    void FreezeGame();

    Engine::GameObject* Find(std::string_view part) const { return _object->Find(part); }
    void SetActive(std::string_view part, bool active);
    void SetText(std::string_view part, std::string_view text);

    /// Waits for a click, and gives the button; the empty text when the limit, in real time, passes first.
    Engine::Task<std::string> Choice(Engine::Seconds limit = Engine::Seconds::max());

private:
    Engine::GameObject& Part(std::string_view part) const;

    Engine::Ref<Engine::GameObject> _object;
    std::string _clicked;
    float _frozenTimeScale = 0;
};

} // namespace Platform
