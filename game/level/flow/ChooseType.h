#pragma once

namespace Tamberlo::Game {

/// The kind of a choice. `AD` is an extra way out, bought with a rewarded video.
enum class ChooseType { CORRECT, WRONG, AD };

} // namespace Tamberlo::Game
