#pragma once

namespace App {

/// Tells the settings which numbers each numeric key of content/settings/ can take, so that a settings file giving
/// one that its reader would misread is refused at the start.
void LimitSettings();

} // namespace App
