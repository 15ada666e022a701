#pragma once

#include <string>

namespace Tamberlo::Game {

/// How the popups put a quest into words. Play time is counted in seconds and shown in hours.
namespace QuestTexts {

/// What the player must do, such as "Open 50 levels".
std::string Condition(int quest);
/// The lasting bonus.
std::string Effect(int quest);
/// Such as "12/50".
std::string Progress(int quest, int value);

} // namespace QuestTexts

} // namespace Tamberlo::Game
