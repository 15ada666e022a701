#pragma once

#include "engine/core/Owner.h"
#include "platform/ISharingSdk.h"

namespace Platform {

/// Shares a text by copying it to the clipboard, and does the same with a link that no browser takes.
class DesktopSharing final : public ISharingSdk, private Engine::Owner {
public:
    void ShareText(const std::string& text, const std::string& title) override;
    void OpenUrl(const std::string& url) override;

private:
    void Copy(const std::string& text);
};

} // namespace Platform
