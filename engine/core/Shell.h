#pragma once

#include <string>

/// The desktop around the window. Each call says whether it worked, which it never does without a window.
namespace Engine::Shell {

bool CopyToClipboard(const std::string& text);

/// Opens an https address in the browser.
bool OpenUrl(const std::string& url);

} // namespace Engine::Shell
