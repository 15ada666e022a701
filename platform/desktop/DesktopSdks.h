#pragma once

namespace Platform {

/// Installs the desktop stand-in of every SDK. The settings under "desktop" say how they behave.
void InstallDesktopSdks();

} // namespace Platform
