#pragma once

namespace App {

/// Tells the settings which values each key of content/settings/ that needs more than a type can take, such as the
/// numbers of a port or a file that must be there, and that no other key is taken, so that a settings file giving one
/// that its reader would misread, or that nothing reads, is refused at the start.
void LimitSettings();

} // namespace App
