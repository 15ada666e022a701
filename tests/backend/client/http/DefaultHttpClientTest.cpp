#include "backend/client/http/DefaultHttpClient.h"

#include "engine/core/Settings.h"
#include "server/site/Site.h"
#include "tests/support/EngineTest.h"

#include <nlohmann/json.hpp>

namespace Corvane::Quorin {
namespace {

using namespace testing;

class DefaultHttpClientTest : public Testing::EngineTest {
protected:
    DefaultHttpClientTest() {
        // Answers with the status that the query names, and with the request's headers and body.
        _site.Https().Route("/echo", [](const LocalServer::WebRequest& request) {
            Engine::Json echo = request.headers;
            echo["body"] = request.body;
            return LocalServer::WebResponse{std::stoi(request.query), echo.dump()};
        });
        _site.Open();
        Engine::Settings::OverlayFile(_site.SettingsFile());
    }

    HttpClientResponse Await(const Engine::Future<HttpClientResponse>& response) {
        EXPECT_TRUE(RunInRealTimeUntil([&] { return response.IsReady(); }));
        return response.Get();
    }

    Engine::Json Post() {
        return Engine::Json::parse(Await(_client->PostJson(_site.Url("/echo?200"), "é", 0s)).Content);
    }

    Testing::TempFolder _serverFolder;
    LocalServer::Site _site{_serverFolder.Path()};
    std::unique_ptr<IHttpClient> _client = DefaultHttpClientFactory().CreateHttpClient();
};

TEST_F(DefaultHttpClientTest, IdentifiesItselfInPostsOnly) {
    _client->SetAuthToken("token");
    _client->SetPersistentClientId("id");
    Engine::Json post = Post();
    EXPECT_EQ(post["authorization"], "Bearer token");
    EXPECT_EQ(post["deviceid"], "id");
    EXPECT_EQ(post["content-type"], "application/json; charset=UTF-8");
    EXPECT_EQ(post["body"], "é");
    EXPECT_THAT(Await(_client->Get(_site.Url("/echo?200"))).Content,
                AllOf(HasSubstr("no-cache"), Not(HasSubstr("token")), Not(HasSubstr("deviceid"))));

    _client->Reset();
    EXPECT_FALSE(Post().contains("authorization"));
    _client->SetAuthToken("token\r\nInjected: 1");
    EXPECT_THROW(Post(), HttpRequestException);
}

TEST_F(DefaultHttpClientTest, TellsARefusalFromNoResponse) {
    const HttpClientResponse refused = Await(_client->Get(_site.Url("/echo?429")));
    EXPECT_EQ(refused.ResponseCode, 429);
    EXPECT_FALSE(refused.IsSuccess());

    _site.Https().Stop();
    const HttpClientResponse none = Await(_client->Get(_site.Url("/echo?200")));
    EXPECT_EQ(none.ResponseCode, 400);
    EXPECT_THAT(none.Error, HasSubstr("connect"));
}

} // namespace
} // namespace Corvane::Quorin
