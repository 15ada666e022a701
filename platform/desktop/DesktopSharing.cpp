/*
 * Stands in for the share dialog of a phone with the clipboard and a short notice. Both public
 * calls log what they were given and may end in Copy, which shows whether the copying worked.
 */
#include "platform/desktop/DesktopSharing.h"

#include "engine/core/Log.h"
#include "engine/core/Shell.h"
#include "platform/desktop/Sheet.h"

namespace Platform {
namespace {

Engine::Task<> ShowNotice(std::string text, bool copied) {
    Sheet sheet("SheetCopied");
    sheet.SetText("Text", text);
    sheet.SetActive(copied ? "Copied" : "NotCopied", true);
    // The notice goes after three seconds or at a click, whichever is first; which button it was
    // does not matter.
    co_await sheet.Choice(3s);
}

} // namespace

void DesktopSharing::ShareText(const std::string& text, const std::string& title) {
    Engine::Log::Info("[DesktopSharing] Share '{}': {}", title, text);
    Copy(text);
}

void DesktopSharing::OpenUrl(const std::string& url) {
    Engine::Log::Info("[DesktopSharing] Open {}", url);
    if (!Engine::Shell::OpenUrl(url)) {
        Copy(url);
    }
}

void DesktopSharing::Copy(const std::string& text) {
    // Ends the notice of an earlier copy, so that two quick shares do not leave two sheets on the
    // screen.
    StopTasks();
    Run(ShowNotice(text, Engine::Shell::CopyToClipboard(text)));
}

} // namespace Platform
