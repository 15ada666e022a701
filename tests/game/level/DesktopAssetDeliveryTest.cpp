/*
 * Uses a folder as the asset store and pretends to be on mobile data. Retrieve answers
 * WaitingForWifi until ShowCellularDataConfirmation has been accepted, after which the same
 * request delivers the file. Answers are futures, so the engine must run until they are ready.
 */
#include "platform/desktop/DesktopAssetDelivery.h"

#include "engine/core/Settings.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/ui/Button.h"
#include "tests/support/EngineTest.h"

#include <nlohmann/json.hpp>

namespace Platform {
namespace {

using Status = Engine::AssetDelivery::Status;
using DesktopAssetDeliveryTest = Testing::EngineTest;

TEST_F(DesktopAssetDeliveryTest, OnMobileDataItDeliversOnlyOnceThePlayerAgrees) {
    DesktopAssetDelivery store;
    const auto await = [&](auto future) {
        EXPECT_TRUE(RunUntil([&] { return future.IsReady(); }));
        return future.Get();
    };
    Engine::Files::Replace(DataFolder() / "store/level7", "archive");
    Engine::Settings::Set("desktop.assetDelivery.folder", (DataFolder() / "store").string());
    Engine::Settings::Set("desktop.assetDelivery.onMobileData", true);
    // The store holds level7 alone; a missing bundle is reported as such and not as waiting for
    // Wi-Fi.
    EXPECT_EQ(await(store.Retrieve("level8", {})).errorCode, "BundleUnavailable");

    // Cancel comes first, so the second round's Retrieve also proves that refusing gave no
    // permission.
    for (const std::string button : {"Cancel", "Download"}) {
        EXPECT_EQ(await(store.Retrieve("level7", {})).status, Status::WaitingForWifi);
        // The future becomes ready through a button, so the click has to come before the wait.
        const auto allowed = store.ShowCellularDataConfirmation();
        Engine::Ref(Engine::Scenes::FindObject("SheetMobileData/" + button))->Get<Engine::Button>()->Clicked.Raise();
        EXPECT_EQ(await(allowed), button == "Download");
    }
    EXPECT_EQ(await(store.Retrieve("level7", {})).archive, "archive");
}

} // namespace
} // namespace Platform
