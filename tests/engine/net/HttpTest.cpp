/*
 * Sends requests through Http to a local HTTPS site that runs in a temporary folder of its own.
 * The constructor writes the big file, opens the site and overlays its settings, in that order,
 * before a test fetches anything. Fetch makes a plain call of the asynchronous Http::Send by
 * running frames until the answer is ready. The site offers a served folder and a route that
 * echoes the request, and the tests draw both successes and failures from them.
 */
#include "engine/net/Http.h"

#include "engine/core/Settings.h"
#include "engine/storage/Files.h"
#include "server/site/Site.h"
#include "tests/support/EngineTest.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

using LocalServer::WebRequest;
using LocalServer::WebResponse;

class HttpTest : public Testing::EngineTest {
protected:
    HttpTest() : EngineTest(Packed::Empty) {
        Files::Replace(_folder / "public/big file", _big);
        OpenSite();
        Settings::OverlayFile(_site->SettingsFile());
    }

    // Restarts the site too: emplace destroys the old one before it makes the new one in the same
    // folder.
    void OpenSite() {
        _site.emplace(_folder.Path());
        _site->Https().ServeFolder("/files/", _folder / "public");
        // headers.at throws for a request without X-Note, which is how /handler-throws comes to
        // its status 500.
        _site->Https().Route("/", [](const WebRequest& request) {
            return WebResponse{.body = request.method + request.headers.at("x-note") + request.query + request.body};
        });
        _site->Open();
    }

    HttpResponse Fetch(HttpRequest request) {
        const Future<HttpResponse> response = Http::Send(std::move(request));
        EXPECT_TRUE(RunUntil([&] { return response.IsReady(); }));
        Step();
        return response.Get();
    }

    std::string BigFileUrl() const { return _site->Url("/files/" + Http::Escape("big file")); }

    const std::string _big = std::string(1 << 20, 'x');
    Testing::TempFolder _folder;
    std::optional<LocalServer::Site> _site;
};

TEST_F(HttpTest, PostsAndDownloadsWithProgress) {
    // The length is given because the text starts with a zero byte, where a plain C string would
    // end.
    const std::string body("\0binary", 7);
    EXPECT_EQ(Fetch({.url = _site->Url("/echo?q"), .body = body, .headers = {{"X-Note", "-"}}}).body, "POST-q" + body);

    std::vector<float> progress;
    EXPECT_TRUE(Fetch({.url = BigFileUrl(), .onProgress = [&](float part) { progress.push_back(part); }}).body == _big);
    ASSERT_GT(progress.size(), 1U);
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(progress.back(), 1);
}

TEST_F(HttpTest, NoPathLeavesTheServedFolder) {
    const std::string absolute = (_folder / "server.key").string();
    // "..%2Fserver.key" decodes to a path beside the served folder, and an absolute path would
    // replace the folder if the two were simply joined.
    for (const std::string& path : {std::string("..%2Fserver.key"), std::string("a%2F..%2F..%2Fserver.key"), absolute,
                                    Http::Escape(absolute), std::string("big%20file%00"), std::string()}) {
        const HttpResponse response = Fetch({.url = _site->Url("/files/" + path)});
        EXPECT_EQ(response.result, HttpResult::ProtocolError) << path;
        EXPECT_EQ(response.status, 404) << path;
    }
}

TEST_F(HttpTest, TellsItsFailuresApart) {
    EXPECT_EQ(Fetch({.url = _site->Url("/handler-throws")}).status, 500);
    EXPECT_EQ(Fetch({.url = BigFileUrl(), .largestBody = 1000}).result, HttpResult::TooLarge);
    EXPECT_EQ(Fetch({.url = "file://" + _site->SettingsFile().string()}).result, HttpResult::ConnectionError);

    // This site is made but not opened yet, so a request to it can end only by its timeout or by
    // being cancelled.
    const Testing::TempFolder otherFolder;
    LocalServer::Site silent(otherFolder.Path());
    EXPECT_EQ(Fetch({.url = silent.Url("/"), .timeout = 0.1s}).result, HttpResult::TimedOut);
    std::stop_source stop;
    const Future<HttpResponse> cancelled = Http::Send({.url = silent.Url("/"), .stop = stop.get_token()});
    stop.request_stop();
    ASSERT_TRUE(RunUntil([&] { return cancelled.IsReady(); }, 10s));
    EXPECT_EQ(cancelled.Get().result, HttpResult::Cancelled);

    // From here it answers, but with a certificate from its own folder, while the overlaid
    // settings belong to the other site.
    silent.Open();
    EXPECT_THAT(Fetch({.url = silent.Url("/")}).error, testing::HasSubstr("certificate"));

    Device::SetReachability(Reachability::NotReachable);
    EXPECT_EQ(Fetch({.url = BigFileUrl()}).result, HttpResult::ConnectionError);
}

TEST_F(HttpTest, ARestartedSiteKeepsItsAddressAndReplacesADamagedCertificate) {
    // The address and the settings date from before the restarts, so the last fetch succeeds only
    // if both still fit the new site.
    const std::string url = BigFileUrl();
    const auto authority = Files::Read(_folder / "ca.pem");
    OpenSite();
    EXPECT_EQ(Files::Read(_folder / "ca.pem"), authority);

    Files::Replace(_folder / "server.key", "noise");
    OpenSite();
    EXPECT_TRUE(Fetch({.url = url}).Succeeded());
}

} // namespace
} // namespace Engine
