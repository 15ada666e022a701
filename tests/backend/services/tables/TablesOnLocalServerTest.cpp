/*
 * Runs the tables and their managers against the local server, with real downloads and a real
 * cache folder. The fixture publishes one row per table as a file on the server, and a login with
 * AllTablesFactory registers the tables and starts their load. The tests then follow a table from
 * the network into the cache, or script replies and pushes and wait for the managers to take them
 * in. Network and server work goes on in real time, so results are polled for instead of being
 * read at once.
 */
#include "backend/services/managers/badges/BadgesManager.h"
#include "backend/services/managers/calendar/CalendarManager.h"
#include "backend/services/managers/calendar/CalendarV2Manager.h"
#include "backend/services/managers/graph/GraphLogicManager.h"
#include "backend/services/managers/logic/LogicManager.h"
#include "backend/services/tables/TablesCache.h"
#include "engine/storage/Files.h"
#include "tests/backend/services/LocalContextTest.h"

namespace Corvane::Quorin {
namespace {

using enum QuorinTable::LoadingLocation;

// Supplies the five tables that the managers under test read. The names given here must match the
// published files, whose names are a version, an underscore and the table name.
class AllTablesFactory final : public QuorinApiContextFactory {
    std::unique_ptr<QuorinTables> CreateTables() const override {
        auto tables = std::make_unique<QuorinTables>();
        tables->Register<QuorinTableLogicItem>("logic");
        tables->Register<QuorinTableGraphsItem>("graphs");
        tables->Register<QuorinTableCalendarItem>("calendar");
        tables->Register<QuorinTableCalendarV2Item>("calendar_v2");
        // Last, so that no later table can fail and have it loaded once more.
        tables->Register<QuorinTableBadgesItem>("badges");
        return tables;
    }
};

class TablesOnLocalServerTest : public LocalContextTest {
protected:
    TablesOnLocalServerTest() {
        // Node 11 has a name here, and the scripted replies later give only its id, so finding it
        // by name proves that reply and table are joined.
        Publish("3_logic", R"({"id": 1, "nodes": [{"id": 10, "checks": [{"type": "timer", "value": 60}]},
                                                  {"id": 11, "name": "reward"}]})");
        Publish("1_graphs", R"({"id": 7})");
        Publish("9_badges", R"({"id": 4, "name": "Explorer"})");
        // The stage repeats each week on day 1, which is the Monday the calendar check below
        // relies on.
        Publish("1_calendar", R"({"stringID": "fair", "isInfinite": true,
                                  "stages": [{"stringID": "mondays", "repeatType": "week", "repeatWeekDays": [1]}]})");
        // The value is text on purpose of the later check, which reads it as an int.
        Publish("1_calendar_v2", R"({"id": 2, "vars": [{"stringID": "prize", "value": "12"}]})");
    }

    // Writes the row as the only one of its table. A file of another version is not removed, so
    // two versions can lie side by side.
    void Publish(const std::string& name, const std::string& row) {
        Engine::Files::Replace(_serverFolder / "tables" / (name + ".json"), R"({"list": [)" + row + "]}");
    }

    /// The connection starts the load. A busy machine can miss its short time-outs, so a failed one is repeated.
    void LogInAndLoad() {
        // Cleared so that the line waited for below comes from this login and not from an earlier
        // one.
        Logged().Clear();
        LogIn(AllTablesFactory());
        ASSERT_TRUE(RunInRealTimeUntil([&] { return Logged().Contains("LoadVersion (0)"); }));
        // Each poll calls Load again: it joins a load in progress, starts a failed one anew, and
        // gives a handle that is not running once all tables are there, which ends the wait.
        ASSERT_TRUE(RunInRealTimeUntil([&] { return !_context->Tables().Load().IsRunning(); }));
    }

    // Looked up at each call, so it follows the context that the latest login left in _context.
    auto Badges() const { return _context->Tables().GetTable<QuorinTableBadgesItem>(); }
};

TEST_F(TablesOnLocalServerTest, ATableIsDownloadedThenCachedAndDownloadedAgainWhenDamagedOrReplaced) {
    LogInAndLoad();
    EXPECT_EQ(Badges()->LoadedFrom(), Network);
    const auto cached = TablesCache::GetCachePath("badges", 9);
    // The cached file is waited for separately, since the end of the load does not promise that it
    // is already written.
    ASSERT_TRUE(RunInRealTimeUntil([&] { return Engine::Files::Exists(cached); }));
    const std::string file = Engine::Files::ReadOrThrow(cached);
    LogInAndLoad();
    EXPECT_EQ(Badges()->LoadedFrom(), Cache);

    // Twenty bytes hold the ten-byte gzip header and a little data but no complete file, so the
    // cached copy cannot be decoded.
    Engine::Files::Replace(cached, file.substr(0, 20));
    LogInAndLoad();
    EXPECT_EQ(Badges()->LoadedFrom(), Network);
    EXPECT_EQ((*Badges())[4]->name, "Explorer");
    EXPECT_TRUE(RunInRealTimeUntil([&] { return Engine::Files::Read(cached) == file; }));

    // Version 9 is still published as well. The new name shows that 10 counts as the higher
    // number, although it would sort before 9 as text.
    Publish("10_badges", R"({"id": 4, "name": "Pathfinder"})");
    LogInAndLoad();
    EXPECT_EQ((*Badges())[4]->name, "Pathfinder");
}

TEST_F(TablesOnLocalServerTest, TheManagersFollowTheirTablesRepliesAndPushes) {
    LogInAndLoad();

    LogicManager& logic = *_context->LogicManager();
    Script("logic.get", R"({"logic": [{"node": {"id": 10}}]})");
    logic.RequestLogicGet();
    ASSERT_TRUE(RunInRealTimeUntil([&] { return logic.GetNodeByTreeId(1) != nullptr; }));
    // Both replies are scripted before the push, and the test sends no further request itself.
    // Node 11 stands in the last reply alone, so reaching it takes requests made by the manager.
    Script("logic.get", R"({"logic": [{"node": {"id": 10, "vars": [{"type": "timer", "value": 0}]}}]})");
    Script("logic.get", R"({"logic": [{"node": {"id": 11}}]})");
    Push("logic.exitNode", R"({"id": 10})");
    ASSERT_TRUE(RunInRealTimeUntil([&] { return logic.GetNodeByName("reward") != nullptr; }));

    GraphLogicManager& graphs = *_context->GraphManager();
    Script("graph.get", R"({"list": [{"id": 7, "state": {"id": 1, "vars": {"score": 1}}}]})");
    Script("graph.change", "{}");
    // The score 5 is not the sum 1 + 2, so finding it shows that the value came from this reply
    // and not from a local increase.
    Script("graph.get", R"({"list": [{"id": 7, "state": {"id": 2, "vars": {"score": 5}}}]})");
    graphs.RequestGraphGet([&](const auto&) { graphs.IncGraphVar(7, "score", 2); });
    ASSERT_TRUE(
        RunInRealTimeUntil([&] { return graphs.Graphs().Find(7) && graphs.Graphs().Find(7)->State.NodeID == 2; }));
    EXPECT_EQ(graphs.TryGetGraphAndVar(7, "score")->value.To<int>(), 5);

    BadgesManager& badges = *_context->BadgesManager();
    Script("badgeV2.get", R"({"list": [{"id": 4}]})");
    // Pushed from within the callback, so the progress arrives after the list that contains the
    // badge.
    badges.Get([&](const auto&...) { Push("badgeV2.progress", R"({"id": 4, "progress": 30})"); });
    ASSERT_TRUE(RunInRealTimeUntil([&] { return badges.TryGetBadge(4) && badges.TryGetBadge(4)->currentValue == 30; }));

    // The test's Monday began at noon UTC, which is 15:00 on the server.
    EXPECT_NEAR(_context->CalendarManager()->GetEvetStageTimeLeft("fair", "mondays") / 1h, 9, 0.5);
    EXPECT_EQ(_context->CalendarV2Manager()->GetValueByName<int>(2, "prize"), 12);

    _context->Dispose();
    // Counts cannot be negative, so a sum of 0 means that both managers are empty.
    EXPECT_EQ(logic.Nodes().Count() + graphs.Graphs().Count(), 0);
    EXPECT_FALSE(_context->CalendarManager()->IsEventActive("fair"));
}

TEST_F(TablesOnLocalServerTest, TheGamesOwnContextHasNoManagerAndLoadsNothing) {
    LogIn();
    EXPECT_FALSE(_context->LogicManager() || _context->GraphManager() || _context->BadgesManager() ||
                 _context->CalendarManager() || _context->CalendarV2Manager());
    // Even a forced load has nothing to run here.
    EXPECT_FALSE(_context->Tables().Load(true).IsRunning());
}

} // namespace
} // namespace Corvane::Quorin
