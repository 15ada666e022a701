/*
 * Hands text and links to SDL once its video subsystem is running, and reports failure otherwise.
 */
#include "engine/core/Shell.h"

#include <SDL.h>

namespace Engine::Shell {

bool CopyToClipboard(const std::string& text) {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(text.c_str()) == 0;
}

bool OpenUrl(const std::string& url) {
    // The prefix is matched exactly, so an address in capitals is refused.
    return SDL_WasInit(SDL_INIT_VIDEO) != 0 && url.starts_with("https://") && SDL_OpenURL(url.c_str()) == 0;
}

} // namespace Engine::Shell
