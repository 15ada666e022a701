#pragma once

#include "platform/Sdk.h"
#include "tests/support/EngineTest.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace Testing {

/// A running engine with the desktop SDKs installed, and a finger for their sheets.
class ServicesTest : public EngineTest {
protected:
    ServicesTest();

    /// Quits and starts again, with the SDKs back at their default settings.
    void Restart();

    /// Selects how an operation of a desktop SDK ends.
    static void Select(const std::string& operation, const std::string& outcome);

    static bool IsOnScreen(std::string_view path);
    /// Waits until the object is on the screen and stands still, then taps its middle.
    void Tap(std::string_view path);

    template <class Desktop, class Interface>
    static Desktop& Installed() {
        return dynamic_cast<Desktop&>(Platform::Sdk<Interface>());
    }
};

} // namespace Testing
