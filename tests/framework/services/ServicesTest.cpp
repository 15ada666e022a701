/*
 * Runs service tests on an engine whose platform calls end in the desktop SDKs. Construction and
 * each restart install them, Select steers how their operations end, and Tap answers the sheets
 * they put up. A test selects an outcome before the call it should affect.
 */
#include "tests/framework/services/ServicesTest.h"

#include "engine/core/Settings.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Input.h"
#include "platform/desktop/DesktopSdks.h"

namespace Testing {
namespace {

/// Sheets name this component of the game, which is not linked here.
class LocalizableText final : public Engine::Component {
    void Describe(Engine::Fields& fields) override { fields.Take("value"); }
};

ENGINE_COMPONENT(LocalizableText);

} // namespace

ServicesTest::ServicesTest() {
    Platform::InstallDesktopSdks();
}

void ServicesTest::Restart() {
    EngineTest::Restart();
    Platform::InstallDesktopSdks();
}

void ServicesTest::Select(const std::string& operation, const std::string& outcome) {
    Engine::Settings::Set("desktop." + operation, outcome);
}

bool ServicesTest::IsOnScreen(std::string_view path) {
    return Engine::Scenes::FindObject(path) != nullptr;
}

void ServicesTest::Tap(std::string_view path) {
    ASSERT_TRUE(RunUntil([&] { return IsOnScreen(path); })) << path;
    // Half a second more lets an opening object settle, and the check after it catches one that
    // vanished meanwhile. A failed ASSERT leaves Tap only, so the calling test goes on.
    RunFor(500ms);
    ASSERT_TRUE(IsOnScreen(path)) << path;
    const Engine::Placement placement = Engine::Screen::PlacementOf(*Engine::Scenes::FindObject(path));
    // The middle is found in the object's own space and then mapped: corners (0, 0) and (200, 100)
    // give (100, 50) before toScreen.
    const glm::vec2 middle = placement.toScreen * ((placement.area.min + placement.area.max) / 2.0f);
    Engine::Input::PressPointer(middle);
    Engine::Input::ReleasePointer(middle);
    Step(2);
}

} // namespace Testing
