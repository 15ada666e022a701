/*
 * Asks a running site for content paths over HTTPS and compares the bodies. Each file holds its
 * own relative path as its text, so the body alone shows which file was served. The file "secret"
 * lies beside the served folder and must not be reached.
 */
#include "server/content/ContentRoutes.h"

#include "engine/core/Settings.h"
#include "engine/net/Http.h"
#include "engine/storage/Files.h"
#include "server/site/Site.h"
#include "tests/support/EngineTest.h"

namespace LocalServer {
namespace {

using ContentRoutesTest = Testing::EngineTest;

TEST_F(ContentRoutesTest, OffersTheServedFolderAndNothingBesideIt) {
    const Testing::TempFolder folder;
    for (const char* name : {"served/levels1000.json", "served/Android/level6", "secret"}) {
        Engine::Files::Replace(folder / name, name);
    }
    Site site(folder / "site");
    AddContentRoutes(site, folder / "served");
    site.Open();
    // Lays the site's own address over the unreachable one that EngineTest sets, so that
    // content.firstServer leads here.
    Engine::Settings::OverlayFile(site.SettingsFile());

    // The last two paths try to leave the folder, one by an escaped "../" and one by an absolute
    // path, which in std::filesystem replaces whatever it is appended to.
    const std::pair<std::string, std::string> cases[] = {
        {"levels1000.json", "served/levels1000.json"},
        {"Android/7.1/Android/level6", "served/Android/level6"},
        {"Android/7.1/Android/level7", "Not found"},
        {"Android/7.1/Android", "Not found"},
        {"Android/7.1", "Not found"},
        {"Android/7.1/..%2fsecret", "Not found"},
        {"Android/7.1/" + (folder / "secret").string(), "Not found"},
    };
    for (const auto& [path, body] : cases) {
        const auto reply = Engine::Http::Send({Engine::Settings::GetString("content.firstServer") + "/lmb2/" + path});
        ASSERT_TRUE(RunUntil([&] { return reply.IsReady(); }));
        EXPECT_EQ(reply.Get().body, body) << path;
    }
    site.Https().Stop();
}

} // namespace
} // namespace LocalServer
