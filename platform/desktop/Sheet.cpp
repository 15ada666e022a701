/*
 * Shows a sheet from construction to destruction and turns its button clicks into a value that a
 * task can wait for. The handlers store the clicked button's name, and Choice takes it from there.
 */
#include "platform/desktop/Sheet.h"

#include "engine/core/Loop.h"
#include "engine/core/Waits.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Platform {

Sheet::Sheet(std::string_view name) : _object(&Engine::Instantiate(fmt::format("sheets/{}", name))) {
    _object->KeepAcrossLoads();
    // Includes hidden buttons, since SetActive may show them later and they need their handler by
    // then.
    for (auto* button : _object->GetAllInChildren<Engine::Button>(Engine::Search::IncludeInactive)) {
        button->Clicked.Add(this, [this, part = button->Object().Name()] { _clicked = part; });
    }
}

Sheet::~Sheet() {
    if (!_object) {
        return;
    }
    _object->SetActive(false);
    _object->Destroy();
    // Puts back only what this sheet stopped, and only if time still stands. Frozen at 1, it
    // returns to 1; if something else has set 0.5 meanwhile, that stays.
    if (_frozenTimeScale > 0 && Engine::Time::Scale() == 0) {
        Engine::Time::SetScale(_frozenTimeScale);
    }
}

void Sheet::FreezeGame() {
    const auto freeze = [this](auto...) {
        // Runs again and again, so a scale of 0 must not overwrite the one saved for the
        // destructor.
        if (Engine::Time::Scale() > 0) {
            _frozenTimeScale = Engine::Time::Scale();
            Engine::Time::SetScale(0);
        }
    };
    freeze();
    // The game cannot see the sheet and may start its time again: it takes a return from the background for an ad's
    // end.
    Engine::Loop::Get().PauseChanged.Add(this, freeze);
    Engine::Loop::Get().Systems.Add(this, freeze);
}

void Sheet::SetActive(std::string_view part, bool active) {
    Part(part).SetActive(active);
}

void Sheet::SetText(std::string_view part, std::string_view text) {
    Engine::Ref(Part(part).Get<Engine::Text>())->SetText(text);
}

Engine::Task<std::string> Sheet::Choice(Engine::Seconds limit) {
    Engine::RealDelay timeout(limit);
    co_await Engine::WaitUntil([&] { return !_clicked.empty() || timeout.IsOver(); });
    // Empties the stored click, so that a second Choice waits for a new one.
    co_return std::exchange(_clicked, "");
}

Engine::GameObject& Sheet::Part(std::string_view part) const {
    if (Engine::GameObject* found = Find(part)) {
        return *found;
    }
    throw Engine::DataError(_object->Name(), part, "the sheet has no such part");
}

} // namespace Platform
