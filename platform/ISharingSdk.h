#pragma once

#include <string>

namespace Platform {

/// Hands things to other applications: a text to the system's share sheet, a link to the browser.
class ISharingSdk {
public:
    virtual ~ISharingSdk() = default;

    virtual void ShareText(const std::string& text, const std::string& title) = 0;
    virtual void OpenUrl(const std::string& url) = 0;
};

} // namespace Platform
