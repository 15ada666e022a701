#pragma once

/// Stops game time while a full-screen ad or the consent form covers the game.
namespace Corvane::Framework::AdTimeScaleController {

/// Saves the time scale and sets it to zero. A second freeze keeps what the first one saved.
void Zero();
/// Goes back to the time scale last saved; with none saved, a stopped game goes on at normal speed.
void Restore();

bool Enabled();
/// Turning the controller off restores the time scale.
void SetEnabled(bool enabled);

} // namespace Corvane::Framework::AdTimeScaleController
