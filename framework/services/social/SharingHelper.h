#pragma once

#include "platform/ISharingSdk.h"
#include "platform/Sdk.h"

#include <string>

namespace Corvane::Framework::SharingHelper {

/// Offers the text to other applications through the system's share sheet.
inline void ShareText(const std::string& text, const std::string& subject) {
    Platform::Sdk<Platform::ISharingSdk>().ShareText(text, subject);
}

} // namespace Corvane::Framework::SharingHelper
