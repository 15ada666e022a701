/*
 * Tests how QuorinConfigProvider loads its config over HTTP. Fetch waits until the services exist,
 * posts one request that later fetches join, and reports success or failure to each caller. Answer
 * plays the server for the request of a given number, counted from 0 in order of posting. The hub
 * records the loading reports, and Reset separates one generation of fetches from the next.
 */
#include "backend/services/adapters/QuorinAnalyticsLink.h"
#include "backend/services/adapters/QuorinConfigProvider.h"
#include "engine/core/Device.h"
#include "engine/storage/Files.h"
#include "tests/backend/client/MessagePrinters.h"
#include "tests/backend/client/RecordingHub.h"
#include "tests/backend/services/ScriptedHttp.h"
#include "tests/support/EngineTest.h"

#include <nlohmann/json.hpp>

namespace Corvane::Quorin {
namespace {

using Engine::Json;
using testing::ElementsAre;
using LoadingState = QuorinConfigLoadingStatistics::LoadingState;

class QuorinConfigLoadingTest : public Testing::EngineTest {
protected:
    void Fetch() {
        _provider.Fetch([this](bool success) { _outcomes.push_back(success); });
        // The frame lets the fetch get as far as its request, or its wait for the services, before
        // the test goes on.
        Step();
    }
    void Answer(std::size_t request, int status, std::string body) {
        _http.posts.at(request).Answer(status, std::move(body));
        Step(2);
    }

    ScriptedHttp _http;
    RecordingHub _hub;
    // Takes the hub by reference, so _hub has to be declared before it.
    QuorinAnalyticsLink _link{_hub};
    QuorinConfigProvider _provider{"game"};
    std::vector<bool> _outcomes;
};

TEST_F(QuorinConfigLoadingTest, OneRequestServesEveryoneOnceTheServicesExist) {
    Fetch();
    Fetch();
    // The two fetches above are already waiting. They must notice the services now and share one
    // request.
    _http.Install();
    Step();
    // The test "btn" with variant 2 becomes the entry test_btn = test_btn_Variant2. The one
    // without a variant and the bare 3 are left out without failing the load.
    Answer(0, 200, R"({"data":{"a":"1"},"abTests":[{"stringID":"btn","variantID":2},{"stringID":"x"},3]})");
    // Answered from the loaded config, since the count of posts stays at 1.
    Fetch();

    EXPECT_THAT(_outcomes, ElementsAre(true, true, true));
    EXPECT_EQ(_provider.GetConfig(), (Json{{"a", "1"}, {"test_btn", "test_btn_Variant2"}}));
    ASSERT_EQ(_http.posts.size(), 1);
    EXPECT_EQ(_http.posts[0].timeout, 3s);
    ASSERT_EQ(_hub.reports.size(), 1);
    EXPECT_TRUE(_hub.reports[0].Success);
    EXPECT_EQ(_hub.reports[0].State(), LoadingState::Finished);
}

TEST_F(QuorinConfigLoadingTest, AFailureEndsEveryWaitAndTheNextFetchAsksAgain) {
    _http.Install();
    // Each row fails in its own way: a bad status with a good body, a list, null, broken JSON, no
    // data, and data that is not an object.
    for (const auto& [status, body] : std::vector<std::pair<int, std::string>>{{500, R"({"data":{}})"},
                                                                               {200, "[]"},
                                                                               {200, "null"},
                                                                               {200, "{"},
                                                                               {200, R"({"abTests":[]})"},
                                                                               {200, R"({"data":5})"}}) {
        // The number that the next post will get, as the posts of earlier rows stay in the list.
        const std::size_t request = _http.posts.size();
        Fetch();
        Fetch();
        Answer(request, status, body);
        EXPECT_THAT(std::exchange(_outcomes, {}), ElementsAre(false, false)) << body;
    }
    // Six loads failed, but one report was made.
    ASSERT_EQ(_hub.reports.size(), 1);
    EXPECT_FALSE(_hub.reports[0].Success);
}

TEST_F(QuorinConfigLoadingTest, AResetBeforeTheServicesExistCancelsQuietly) {
    Fetch();
    // Nothing has been posted yet. The waiting fetch must still be answered, with false, and
    // without an error in the log.
    _provider.Reset();
    Step();
    EXPECT_THAT(_outcomes, ElementsAre(false));
    EXPECT_THAT(Logged().Errors(), ElementsAre());
}

TEST_F(QuorinConfigLoadingTest, AFetchFromBeforeAResetNeverDisturbsANewerOne) {
    _http.Install();
    for (int i = 0; i < 3; ++i) {
        // Each reset abandons the request before it, so three requests are open and number 2 is
        // the current one.
        _provider.Reset();
        Fetch();
    }
    Answer(0, 200, R"({"data":{"from":0}})");
    // The answer to request 0 was ignored, and this fetch joins request 2 without making a fourth.
    Fetch();
    EXPECT_EQ(_http.posts.size(), 3);
    EXPECT_EQ(_provider.GetConfig(), nullptr);

    Answer(2, 200, R"({"data":{"from":2}})");
    // An old answer that arrives after the current one must not overwrite it: "from" stays 2.
    Answer(1, 200, R"({"data":{"from":1}})");
    EXPECT_EQ(_provider.GetConfigValue("from", -1), 2);
    EXPECT_THAT(_outcomes, ElementsAre(true, true, true, true));
}

TEST_F(QuorinConfigLoadingTest, SavedParametersJoinTheRequestAndDamagedOnesAreIgnored) {
    _http.Install();
    // A saved parameter with the name of a standard field replaces its value in place, so version
    // becomes "9" ahead of platform, while the new name channel goes last.
    _provider.SaveAdditionalParams({{"channel", "ads"}, {"version", "9"}});
    Fetch();
    const Json body = Json::parse(_http.posts.at(0).body);
    std::vector<std::string> keys;
    for (const auto& item : body.items()) {
        keys.push_back(item.key());
    }
    EXPECT_THAT(keys, ElementsAre("project", "deviceID", "identifier", "version", "platform", "packageVersion",
                                  "deviceName", "osName", "osVersion", "channel"));
    EXPECT_EQ(body["version"], "9");

    // Overwrites the saved file with broken JSON. The Reset below makes the provider ask again,
    // and the request still goes out, just without the channel.
    Engine::Files::Replace(DataFolder() / fmt::format("additionalParams{}.json", Engine::AppInfo::Get().version), "{");
    _provider.Reset();
    Fetch();
    EXPECT_FALSE(Json::parse(_http.posts.at(1).body).contains("channel"));
}

} // namespace
} // namespace Corvane::Quorin
