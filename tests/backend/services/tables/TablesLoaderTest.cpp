/*
 * Drives the tables loader through whole loads and checks where each table came from, what was
 * asked of the web, what stayed in the cache and what was reported. Every source is played by the
 * fixture: Web answers the requests, Pack supplies the built-in files, and PutInCache writes into
 * the cache folder. The sources hold files with different marks in row 1, so the name that Load
 * returns tells which source won. A test sets up its sources first, then calls Load, then looks at
 * the requests and events of that one load.
 */
#include "backend/client/config/TablesConfig.h"
#include "backend/services/managers/badges/QuorinTableBadgesItem.h"
#include "backend/services/managers/graph/QuorinTableGraphsItem.h"
#include "backend/services/tables/QuorinApiTables.h"
#include "backend/services/tables/TablesCache.h"
#include "engine/core/Device.h"
#include "engine/storage/Files.h"
#include "server/tables/Gzip.h"
#include "tests/backend/client/RecordingHub.h"
#include "tests/backend/services/ScriptedHttp.h"
#include "tests/support/EngineTest.h"

#include <deque>

namespace Corvane::Quorin {
namespace {

using enum QuorinTable::LoadingLocation;
using testing::ElementsAre;
using testing::IsEmpty;

/// The tables server, played by the test.
struct Web {
    // A response code that stands for no answer yet: the request stays open until the test sets
    // unanswered.
    static constexpr int Silence = 0;

    /// By file name. The last answer repeats, and a file without any is not found.
    std::map<std::string, std::deque<HttpClientResponse>> answers;
    // Full addresses in the order of the requests, so the server prefix "a/" or "b/" can be
    // checked too.
    std::vector<std::string> asked;
    std::stop_token latestStop;
    // Shared by all silent requests, so setting it once answers each of them.
    Engine::Promise<HttpClientResponse> unanswered;

    Engine::Future<HttpClientResponse> Get(const std::string& url, std::stop_token stop) {
        asked.push_back(url);
        latestStop = std::move(stop);
        // The key is the part after the last slash, so "a/version.json" and "b/version.json" share
        // one queue. Looking up an unknown name adds an empty queue, which then counts as not
        // found.
        auto& left = answers[url.substr(url.rfind('/') + 1)];
        // Copied before the queue is shortened, because removing the front would destroy the
        // answer.
        const HttpClientResponse answer = left.empty() ? HttpClientResponse{404} : left.front();
        if (left.size() > 1) {
            left.pop_front();
        }
        if (answer.ResponseCode == Silence) {
            return unanswered.GetFuture();
        }
        const Engine::Promise<HttpClientResponse> promise;
        promise.Set(answer);
        return promise.GetFuture();
    }
};

/// A table file whose one row tells where it came from.
std::string File(std::string_view mark) {
    // The doubled braces are literal ones in the format string; only the single pair takes the
    // mark.
    return LocalServer::Gzip(fmt::format(R"({{"list": [{{"id": 1, "name": "{}"}}]}})", mark));
}

HttpClientResponse Ok(std::string content) {
    return {200, "", std::move(content)};
}

// The entries 5 and "lone" are there to be passed over: one is no object and the other has no
// version. The loads that use this listing still find the last entry.
std::string Listing(int badgesVersion, std::string_view name = "Badges") {
    return fmt::format(R"({{"tables": [5, {{"name": "lone"}}, {{"name": "{}", "version": {}}}]}})", name,
                       badgesVersion);
}

class TablesLoaderTest : public Testing::EngineTest {
protected:
    // Requests, analytics and the two server paths are set up before the loader is created. Badges
    // is registered here, so a test that registers another table places it after Badges.
    TablesLoaderTest() : EngineTest(Packed::Empty) {
        _http.onGet = std::bind_front(&Web::Get, &_web);
        _http.Install();
        QuorinServices::Analytics().SetTracker(&_hub);
        TablesConfig::Init({{"tables_path", QuorinList{"a/", "b/"}}});
        Pack("__catalog__.txt", "/quorin_tables.json");
        _tables.emplace().Register<QuorinTableBadgesItem>("Badges");
    }

    /// Packed files are looked up in lower case, and packed versions by the exact name.
    void PackBadges(int version) {
        Pack("quorin_tables.json", fmt::format(R"({{"tables": [{{"name": "badges", "version": {0}}},
                                                               {{"name": "Badges", "version": {0}}}]}})",
                                               version));
        Pack(fmt::format("{}_badges.jsongz", version), File("packed"));
    }

    // The content may stay empty where a test looks only at which file names survive.
    static void PutInCache(const std::string& fileName, std::string_view content = "") {
        Engine::Files::Replace(TablesCache::GetCacheDirectoryPath() / fileName, content);
    }

    static std::vector<std::string> CachedFiles() {
        std::vector<std::string> names;
        for (const auto& file : Engine::Files::List(TablesCache::GetCacheDirectoryPath())) {
            names.push_back(file.filename());
        }
        return names;
    }

    /// Loads anew, and gives the mark of the badges table.
    std::string Load() {
        // Requests and events are cleared so that a test sees those of the latest load alone. The
        // errors of the hub are not cleared and add up over a test.
        _web.asked.clear();
        _hub.events.clear();
        // The argument true forces a new run even when a load is going on or has already
        // succeeded.
        const Engine::TaskHandle loading = _tables->Load(true);
        EXPECT_TRUE(RunInRealTimeUntil([&] { return !loading.IsRunning(); }));
        Step(); // Analytics arrive a frame later.
        return Badges().Loaded() ? Badges()[1]->name : "not loaded";
    }

    const BadgesTable& Badges() const { return *_tables->GetTable<QuorinTableBadgesItem>(); }

    // Members are destroyed in reverse order, so the loader goes first, while the web, the client
    // and the hub it reaches still exist.
    Web _web;
    ScriptedHttp _http;
    RecordingHub _hub;
    // Optional because it is filled in the constructor body, after the configuration is in place.
    std::optional<QuorinApiTables> _tables;
};

TEST_F(TablesLoaderTest, TakesTheWantedVersionFromTheCacheThenThePackageThenTheWeb) {
    _web.answers = {{"version.json", {Ok(Listing(7))}}, {"7_Badges.json.gz", {Ok(File("web"))}}};
    PackBadges(7);
    PutInCache("7_Badges.json.gz", File("cached"));
    EXPECT_EQ(Load(), "cached");
    EXPECT_EQ(Badges().LoadedFrom(), Cache);

    // From here each step damages the source that won before, so the load falls through to the
    // next one.
    PutInCache("7_Badges.json.gz", "damaged");
    EXPECT_EQ(Load(), "packed");
    EXPECT_EQ(Badges().LoadedFrom(), BuiltIn);

    Pack("7_badges.jsongz", "damaged");
    EXPECT_EQ(Load(), "web");
    EXPECT_EQ(Badges().LoadedFrom(), Network);
    // The listing was asked for in the earlier loads as well, but the table itself is downloaded
    // only now, when neither local copy can be read.
    EXPECT_THAT(_web.asked, ElementsAre("a/version.json", "a/7_Badges.json.gz"));
    EXPECT_EQ(_hub.Events("TablesLoader - Loaded").size(), 1);
    // The download has replaced the damaged file in the cache.
    EXPECT_EQ(Engine::Files::Read(TablesCache::GetCachePath("Badges", 7)), File("web"));
}

TEST_F(TablesLoaderTest, WithoutAVersionsFileOnlyThePackedVersionsAreUsed) {
    struct Case {
        HttpClientResponse answer;
        std::size_t attempts;
        std::string event;
    };
    // A 404 and a listing of the wrong shape end the attempts at once. A server error is tried
    // again, and so is a listing without a usable entry; the version "7" is text and does not
    // count as one.
    const Case cases[] = {
        {{404}, 1, "Tables - LoadVersion Failed to load url"},
        {{500}, 3, "Tables - LoadVersion Failed to load url"},
        {Ok(R"({"tables": 5})"), 1, "Tables - LoadVersion Failed to prase versions json"},
        {Ok("{}"), 3, "Tables - LoadVersion Failed"},
        {Ok(R"({"tables": [{"name": "Badges", "version": "7"}]})"), 3, "Tables - LoadVersion Failed"},
    };
    PackBadges(5);
    for (const auto& [answer, attempts, event] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", answer.ResponseCode, answer.Content));
        _web.answers["version.json"] = {answer};
        const Engine::Seconds start = Engine::Time::Real();
        EXPECT_EQ(Load(), "packed");
        // There is a pause of at least half a second between attempts: three attempts take at
        // least 1 s, and a single one needs no pause.
        EXPECT_GE(Engine::Time::Real() - start, 500ms * (attempts - 1));
        EXPECT_EQ(_web.asked.size(), attempts);
        EXPECT_EQ(std::ranges::adjacent_find(_web.asked), _web.asked.end()) << "each attempt takes the next server";
        EXPECT_FALSE(_hub.Events(event).empty());
    }

    // With the packed file unreadable as well there is no source left. The load reports one
    // failure and does not go back to the web.
    Pack("5_badges.jsongz", "damaged");
    _web.answers["version.json"] = {{404}};
    Load();
    EXPECT_EQ(_web.asked.size(), 1);
    EXPECT_EQ(_hub.Events("TablesLoader - Failed").size(), 1);
}

TEST_F(TablesLoaderTest, ADownloadIsTriedThreeTimesAndAFullDiskDoesNotFailIt) {
    // A refused request and a file that cannot be decoded each use up one attempt, so the third
    // and last one succeeds.
    _web.answers = {{"version.json", {Ok(Listing(7))}}, {"7_Badges.json.gz", {{503}, Ok("damaged"), Ok(File("web"))}}};
    SetDiskFull(true);
    EXPECT_EQ(Load(), "web");
    EXPECT_THAT(CachedFiles(), IsEmpty());
}

TEST_F(TablesLoaderTest, TheFirstFailingTableEndsThePassAndThePackedVersionsFollow) {
    _tables->Register<QuorinTableGraphsItem>("graphs");
    _web.answers["version.json"] = {
        Ok(R"({"tables": [{"name": "Badges", "version": 7}, {"name": "graphs", "version": 1}]})")};
    PackBadges(5);

    // The packed version 5 may not stand in here, so the missing download leaves the table
    // unloaded.
    TablesConfig::SetVersioning(TablesConfig::VersionsResolution::ForceExternal);
    EXPECT_EQ(Load(), "not loaded");
    // Unlike the listing, a table that is not found is asked for three times, and from the same
    // server. No address for graphs appears, because the pass ended at Badges.
    EXPECT_THAT(_web.asked,
                ElementsAre("a/version.json", "a/7_Badges.json.gz", "a/7_Badges.json.gz", "a/7_Badges.json.gz"));
    EXPECT_THAT(_hub.errors, ElementsAre("Tables - Failed to load table 'Badges'"));
    const auto& graphs = *_tables->GetTable<QuorinTableGraphsItem>();
    EXPECT_TRUE(Badges().LoadingFailed());
    EXPECT_FALSE(graphs.LoadingFailed()) << "it was never tried";

    TablesConfig::SetVersioning(TablesConfig::VersionsResolution::Default);
    // The web pass fails at Badges again, but now a pass over the packed versions follows. It
    // finds Badges 5 and no entry for graphs, so one table loads and the whole does not.
    EXPECT_EQ(Load(), "packed");
    EXPECT_TRUE(Logged().Contains("Failed to get table version for table 'graphs'"));
    EXPECT_FALSE(_tables->Loaded());
    EXPECT_FALSE(Badges().LoadingFailed());
    EXPECT_TRUE(graphs.LoadingFailed());
}

TEST_F(TablesLoaderTest, TheWebIsLeftAloneWhenUnreachableOrForbidden) {
    PackBadges(5);
    TablesConfig::SetVersioning(TablesConfig::VersionsResolution::ForceBuiltIn);
    EXPECT_EQ(Load(), "packed");
    EXPECT_THAT(_web.asked, IsEmpty());

    TablesConfig::SetVersioning(TablesConfig::VersionsResolution::Default);
    Engine::Device::SetReachability(Engine::Reachability::NotReachable);
    Load();
    EXPECT_THAT(_web.asked, IsEmpty());
}

TEST_F(TablesLoaderTest, OutdatedFilesGoBeforeALoadAndOtherVersionsAfterASuccessfulOne) {
    for (const char* name : {"4_Badges.json.gz", "5_Badges.json.gz", "7_my_Badges.json.gz", "notes.txt", "x.json.gz"}) {
        PutInCache(name);
    }
    // The version is listed under "badges" while the table is registered as "Badges", so the load
    // finds no version to use. The cleaning before it still removes version 4 as older than the
    // packed 5, and version 5 itself stays.
    Pack("quorin_tables.json", Listing(5, "badges"));
    EXPECT_EQ(Load(), "not loaded");
    EXPECT_THAT(CachedFiles(), ElementsAre("5_Badges.json.gz", "7_my_Badges.json.gz", "notes.txt", "x.json.gz"));

    _web.answers = {{"version.json", {Ok(Listing(7))}}, {"7_Badges.json.gz", {Ok(File("web"))}}};
    EXPECT_EQ(Load(), "web");
    // After a success the other .json.gz files go, even those of another table or without a
    // version. A file with a different ending is left alone.
    EXPECT_THAT(CachedFiles(), ElementsAre("7_Badges.json.gz", "notes.txt"));
}

TEST_F(TablesLoaderTest, VersionZeroTakesAnyVersionButOnlyOfThatTable) {
    _web.answers["version.json"] = {Ok(Listing(0))};
    PackBadges(5);
    // The name ends in "_Badges" but belongs to the table "old_Badges", so matching by the ending
    // alone would load the wrong file.
    PutInCache("1_old_Badges.json.gz", File("another table"));
    EXPECT_EQ(Load(), "packed");
    PutInCache("9_Badges.json.gz", File("cached"));
    EXPECT_EQ(Load(), "cached");
}

TEST_F(TablesLoaderTest, ARestartEndsTheEarlierRunWhoseLateAnswerChangesNothing) {
    _web.answers = {{"version.json", {Ok(Listing(6)), Ok(Listing(7))}},
                    {"6_Badges.json.gz", {{Web::Silence}}},
                    {"7_Badges.json.gz", {Ok(File("new"))}}};
    const Engine::TaskHandle first = _tables->Load();
    // Without the argument true a second call joins the run in progress, which is why the listing
    // is asked for once.
    const Engine::TaskHandle joined = _tables->Load();
    ASSERT_TRUE(RunInRealTimeUntil([&] { return _web.asked.size() == 2; }));
    EXPECT_THAT(_web.asked, ElementsAre("a/version.json", "a/6_Badges.json.gz"));
    EXPECT_TRUE(first.IsRunning() && joined.IsRunning());

    // Copied now, because the requests of the restarted load overwrite latestStop.
    const std::stop_token download = _web.latestStop;
    EXPECT_EQ(Load(), "new");
    EXPECT_TRUE(download.stop_requested());
    EXPECT_EQ(Logged().Count("Badges   (task canceled)"), 1);
    // The abandoned download is answered only after the new load has finished. The second that
    // follows gives it time to do harm, and the row must keep its new mark.
    _web.unanswered.Set(Ok(File("old")));
    RunFor(1s);
    EXPECT_EQ(Badges()[1]->name, "new");
    EXPECT_THAT(_hub.errors, IsEmpty());
    // Both handles of the ended run have stopped, and a plain Load after a success starts nothing.
    EXPECT_FALSE(first.IsRunning() || joined.IsRunning() || _tables->Load().IsRunning());
}

} // namespace
} // namespace Corvane::Quorin
