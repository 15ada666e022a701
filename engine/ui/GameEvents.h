#pragma once

#include "engine/core/Event.h"

#include <string>

/// Events that are only a name, so that scene data can send and answer them. Every listener hears every one.
namespace Engine::GameEvents {

Event<const std::string&>& Received();
void Send(const std::string& name);

} // namespace Engine::GameEvents
