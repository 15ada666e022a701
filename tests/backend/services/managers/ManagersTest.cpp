/*
 * Drives the badge, graph and logic managers with messages raised on a communicator, and checks
 * the state they keep, the events they raise and the requests they send. A shared fixture builds
 * each manager around an empty table, a request factory that records instead of sending, and two
 * lists of texts: one for what was sent and one for what was heard. Tests fill the table, raise
 * messages, let engine time run where timers matter, then compare the lists. Taking a list empties
 * it, so the next check covers only what came later.
 */
#include "backend/client/communicator/NoData.h"
#include "backend/client/communicator/UnauthorizedRequest.h"
#include "backend/services/context/EngineQuorinServicesFactory.h"
#include "backend/services/managers/badges/BadgesManager.h"
#include "backend/services/managers/graph/GraphLogicManager.h"
#include "backend/services/managers/logic/LogicManager.h"
#include "tests/backend/services/tables/TableFiles.h"
#include "tests/support/EngineTest.h"

namespace Corvane::Quorin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

/// Hands messages to a manager and keeps what it sends.
template <class Manager, class Table>
class ManagerTest : public Testing::EngineTest {
protected:
    // The services are set up first and the manager last, since it is given the communicator, the
    // factory and the table.
    ManagerTest() {
        QuorinServices::Initialize(std::make_unique<EngineQuorinServicesFactory>());
        _communicator.emplace(std::make_shared<QuorinConfig>(0));
        // Each request is noted as its type followed directly by its JSON, such as graph.get{},
        // which is the form the expectations compare with.
        const auto factory = [this](std::string type, QuorinObject data) {
            _sent.push_back(type + data.ToJSONString());
            return UnauthorizedRequest::Create(nullptr, std::move(type));
        };
        _manager = std::make_unique<Manager>(*_communicator, factory, _table);
    }

    // The error code defaults to "ok", so a test names one only to play a failed reply.
    // RaiseGuarded is used so that a throwing handler does not end the test.
    void Receive(const std::string& type, std::string_view data, const std::string& errorCode = "ok") {
        _communicator->MessageReceived.RaiseGuarded(type, errorCode, QuorinObject::FromPlatformJSONString(data), 0);
    }

    // The exchange leaves an empty list behind, so a later check does not see the same entries
    // again.
    Texts TakeSent() { return std::exchange(_sent, {}); }
    Texts TakeHeard() { return std::exchange(_heard, {}); }

    // The manager holds this same table, still empty at first, so a test can fill it later to play
    // a table that loads after messages have arrived.
    const std::shared_ptr<Table> _table = std::make_shared<Table>();
    // Declared before the manager and so destroyed after it.
    std::optional<QuorinCommunicator> _communicator;
    std::unique_ptr<Manager> _manager;
    Engine::Owner _listener;
    Texts _sent;
    Texts _heard;
};

class BadgesManagerTest : public ManagerTest<BadgesManager, BadgesTable> {
protected:
    using Badge = BadgesManager::UserBadge;

    // Both events write to one list, which lets a test check their order relative to each other
    // and to the answers of Get.
    BadgesManagerTest() {
        _manager->BadgesUpdated.Add(&_listener, [this](const auto&) { _heard.emplace_back("list"); });
        _manager->BadgeLevel.Add(
            &_listener, [this](const Badge& badge) { _heard.push_back(fmt::format("level {}", badge.level)); });
    }

    // The answer is noted before the extra step runs, so a step that throws still leaves its
    // entry.
    void Get(std::function<void()> then = nullptr) {
        _manager->Get([this, then](const std::string& errorCode, const BadgesManager::BadgeList& badges) {
            _heard.push_back(fmt::format("{} {}", errorCode, badges.size()));
            if (then) {
                then();
            }
        });
    }

    void ReceiveList() {
        Receive("badgeV2.get", R"({"list": [{"id": 4, "progress": 30, "start": 20, "target": 50}]})");
    }
    void ReceiveLevel(int level) { Receive("badgeV2.level", fmt::format(R"({{"id": 4, "level": {}}})", level)); }
};

// With an empty table the messages wait, however long time runs. Once it is filled, running time
// is enough to release them, without a further message.
TEST_F(BadgesManagerTest, HeldMessagesAreHandledInOrderOnceTheTableIsThere) {
    ReceiveList();
    ReceiveLevel(1);
    RunFor(1s);
    EXPECT_THAT(_heard, IsEmpty());
    Fill(*_table, "{}");
    RunFor(150ms);
    EXPECT_THAT(_heard, ElementsAre("list", "level 1"));
}

TEST_F(BadgesManagerTest, ANewMessageDoesNotOvertakeHeldOnesEvenWhenTheirHandlersFail) {
    // Added after the recording handler, so "list" is noted before this one throws. The failure
    // must be logged and must not stop the messages behind it.
    _manager->BadgesUpdated.Add(&_listener, [](const auto&) { throw std::runtime_error("bad handler"); });
    ReceiveList();
    ReceiveLevel(1);
    Fill(*_table, "{}");
    // The table is ready by now but two messages are still held. This one has to go behind them,
    // or "level 2" would be heard before "level 1".
    ReceiveLevel(2);
    RunFor(1s);
    EXPECT_THAT(_heard, ElementsAre("list", "level 1", "level 2"));
    EXPECT_TRUE(Logged().Contains("bad handler"));
}

TEST_F(BadgesManagerTest, NothingIsHandledAfterTheCommunicatorHasGone) {
    ReceiveList();
    // Disposing has to drop the message already held as well as stop new ones, even though the
    // table is filled afterwards.
    _communicator->Dispose();
    Fill(*_table, "{}");
    ReceiveList();
    RunFor(1s);
    EXPECT_THAT(_heard, IsEmpty());
}

TEST_F(BadgesManagerTest, AHandlerMayDestroyTheManager) {
    // The manager is destroyed while it is working through its held messages, so its loop must
    // notice this and touch no member afterwards.
    _manager->BadgesUpdated.Add(&_listener, [this](const auto&) { _manager.reset(); });
    ReceiveList();
    ReceiveLevel(1);
    Fill(*_table, "{}");
    // No time is run here: the arriving message itself releases the held ones. The first destroys
    // the manager, so neither level is announced.
    ReceiveLevel(2);
    EXPECT_THAT(_heard, ElementsAre("list"));
}

TEST_F(BadgesManagerTest, APushOverwritesAKnownBadgeAndBadMessagesChangeNothing) {
    Fill(*_table, "{}");
    ReceiveList();
    const auto badge = _manager->TryGetBadge(4);
    // None of these four may change anything: an unknown badge, two messages with error codes, and
    // a list with a bad entry. That list is refused whole, so its valid badge 1 is not added
    // either.
    Receive("badgeV2.level", R"({"id": 5, "level": 1})");
    Receive("badgeV2.level", R"({"id": 4, "level": 1})", "serviceOffline");
    Receive("badgeV2.get", R"({"list": [{"id": 1}, 5]})");
    Receive("badgeV2.get", R"({"list": []})", "wrongToken");
    EXPECT_EQ(std::tie(badge->currentValue, badge->startValue, badge->targetValue), std::tuple(30, 20, 50));

    // The push updates the same object the test already holds. It carries no progress, so the
    // current value drops from 30 to 0 instead of being kept.
    ReceiveLevel(2);
    EXPECT_THAT(_heard, ElementsAre("list", "level 2"));
    EXPECT_THAT(_manager->Badges(), ElementsAre(badge));
    EXPECT_EQ(std::tie(badge->level, badge->currentValue), std::tuple(2, 0));
}

TEST_F(BadgesManagerTest, EveryGetIsAnsweredOnce) {
    Fill(*_table, "{}");
    Get([] { throw std::runtime_error("bad callback"); });
    // A Get made from inside a callback belongs to the next reply. It must not be answered by the
    // one being handled, which would add a third "ok 1".
    Get([this] { Get(); });
    ReceiveList();
    EXPECT_THAT(TakeHeard(), ElementsAre("list", "ok 1", "ok 1"));
    // A failed reply still answers the waiting Get, passing its error code and the one badge
    // already known, but announces no new list. The reply after it finds nobody waiting.
    Receive("badgeV2.get", "{}", "wrongToken");
    ReceiveList();
    EXPECT_THAT(TakeHeard(), ElementsAre("wrongToken 1", "list"));
}

class GraphLogicManagerTest : public ManagerTest<GraphLogicManager, GraphsTable> {
protected:
    // The table must be filled before the reply is raised, because graphs are joined to it. The
    // entry 5 is no object and graph 9 is not in the table, so both are skipped. Graph 8 has no
    // state, and graph 7 has variables of three kinds.
    GraphLogicManagerTest() {
        Fill(*_table, R"({"list": [{"id": 7, "name": "Quest"}, {"id": 8}]})");
        Receive("graph.get", R"({"list": [5, {"id": 9}, {"id": 8},
            {"id": 7, "state": {"id": 2, "errorCode": "wait", "vars": {"score": 10, "rate": 0.1, "word": "a"}}}]})");
    }
};

TEST_F(GraphLogicManagerTest, AReplyReplacesTheKnownGraphsAndAnswersWhoeverWaits) {
    // The keys follow the order of the reply, not that of the table.
    EXPECT_THAT(_manager->Graphs().Keys(), ElementsAre(8, 7));
    const LogicGraph quest = *_manager->Graphs().Find(7);
    EXPECT_EQ(std::tie(quest.TableItem->name, quest.State.NodeID, quest.State.Code), std::tuple("Quest", 2, "wait"));

    const auto note = [this](const GraphLogicManager::GraphMap& graphs) {
        _heard.push_back(std::to_string(graphs.Count()));
    };
    // The first reply fails, so the first request is answered with the 2 graphs already known. The
    // request made inside that callback waits for the second reply and gets 0, and the third reply
    // finds no one to answer.
    _manager->RequestGraphGet([&](const auto& graphs) {
        note(graphs);
        _manager->RequestGraphGet(note);
    });
    Receive("graph.get", R"({"list": []})", "wrongToken");
    Receive("graph.get", R"({"list": []})");
    Receive("graph.get", R"({"list": []})");
    EXPECT_THAT(_heard, ElementsAre("2", "0"));
}

TEST_F(GraphLogicManagerTest, VariablesChangeAtOnceAndOnlyRealChangesAreSent) {
    const LogicGraph copy = *_manager->Graphs().Find(7);
    // Values are compared as numbers across types: a 64-bit 10 equals the stored 10, and the float
    // 0.1 counts as equal to the parsed 0.1, although the two differ in double precision.
    _manager->SetGraphVar(7, "score", std::int64_t{10});
    _manager->SetGraphVar(7, "rate", 0.1f);
    _manager->SetGraphVar(7, "missing", 1);
    _manager->ChangeGraphVar(8, "score", 1);
    // The stored text "a" cannot be added to, so the call throws before a request is made.
    EXPECT_THROW(_manager->ChangeGraphVar(7, "word", 1), ConversionError);
    EXPECT_THAT(TakeSent(), IsEmpty());
    EXPECT_EQ(Logged().Count("has no variable named"), 2);
    EXPECT_EQ(Logged().Count("No graph with ID 8 is found"), 1);

    // The new value is kept locally without waiting for a reply, so the decrease works from 20 and
    // gives 17. It is sent as a change of -3, not as the result.
    _manager->SetGraphVar(7, "score", 20);
    _manager->DecGraphVar(7, "score", 3);
    // A copied graph shares its variables with the manager's own, so the copy sees later changes
    // too.
    EXPECT_EQ(copy.State.Vars->SafeGetValue<int>("score"), 17);
    // A refused change leaves the local value in doubt, so the graphs are fetched again.
    Receive("graph.set", "{}", "paramsWrong");
    EXPECT_THAT(TakeSent(), ElementsAre(R"(graph.set{"graphID":7,"name":"score","val":20})",
                                        R"(graph.change{"graphID":7,"name":"score","val":-3})", "graph.get{}"));
}

TEST_F(GraphLogicManagerTest, AnEndIsAnnouncedForAKnownGraphAndFetchedForAny) {
    const std::pair<std::string, Engine::Event<const LogicGraph&>&> ends[] = {
        {"graph.aborted", _manager->GraphAborted},
        {"graph.finished", _manager->GraphFinished},
        {"graph.restarted", _manager->GraphRestarted},
    };
    // No reply arrives between the rounds, so graph 7 must stay known after an end for the next
    // round to announce it. The handlers keep references to the array's entries, which outlive the
    // loop.
    for (const auto& end : ends) {
        end.second.Add(&_listener,
                       [&](const LogicGraph& graph) { _heard.push_back(end.first + graph.TableItem->name); });
        // The failed message has no effect. Graph 9 is unknown and causes only a fetch, while
        // graph 7 causes both a fetch and an announcement.
        Receive(end.first, R"({"id": 7})", "wrongToken");
        Receive(end.first, R"({"id": 9})");
        Receive(end.first, R"({"id": 7})");
        EXPECT_THAT(TakeHeard(), ElementsAre(end.first + "Quest"));
        EXPECT_THAT(TakeSent(), ElementsAre("graph.get{}", "graph.get{}"));
    }
}

class LogicManagerTest : public ManagerTest<LogicManager, LogicTable> {
protected:
    static constexpr const char* Fetch = R"(logic.get{"noDump":false})";

    // Both trees carry the tag "both", which makes that lookup ambiguous on purpose. The checks
    // supply countdowns for nodes whose reply sends none: 60 seconds for node 10 and 20 for node
    // 20.
    LogicManagerTest() {
        Fill(*_table, R"({"list": [
            {"id": 1, "stringID": "offers", "tags": ["shop", "both"], "nodes": [
                {"id": 10, "name": "sale", "vars": [{"type": "condCounter", "name": "wins", "condValue": 2.5},
                                                    {"type": "counter"}],
                 "checks": [{"type": "timeout", "value": 60}, {"type": "paymentItemStringID", "name": "gems"}]}]},
            {"id": 2, "tags": ["both"], "nodes": [{"id": 20, "checks": [{"type": "timer", "value": 20}]}]}]})");
        _manager->LogicUpdated.Add(&_listener, [this](const auto&) { _heard.emplace_back("updated"); });
    }

    void ReceiveNodes(std::initializer_list<std::string_view> nodes) {
        // Each list starts with a bare 5, so every test that uses it also checks that an entry
        // which is no object is skipped.
        std::string entries = "5";
        for (const std::string_view node : nodes) {
            entries += fmt::format(R"(, {{"node": {}}})", node);
        }
        Receive("logic.get", R"({"logic": [)" + entries + "]}");
    }
};

TEST_F(LogicManagerTest, NodesAreJoinedToTheTableAndFoundByEveryKey) {
    ReceiveNodes({R"({"id": 99})", R"({"id": 10, "vars": [null, {"name": "stray"}, {"type": "timeout", "value": 5},
                      {"name": "wins", "type": "timer", "value": 1, "maxValue": 3}]})",
                  R"({"id": 20})"});
    const auto sale = _manager->GetNodeById(10);
    for (const auto& found : {_manager->GetNodeByTreeId(1), _manager->GetNodeByName("sale"),
                              _manager->GetNodeByTreeStringID("offers"), _manager->GetNodeByTag("shop")}) {
        EXPECT_EQ(found, sale);
    }
    // The timeout of 5 sent by the server takes the place of the 60 in the table. "wins" is sent
    // with the type "timer" and the value 1, but does not affect the countdown.
    EXPECT_EQ(std::tie(sale->timeleft, sale->isTimeout), std::tuple(5, true));
    // The assertion ends the test on a wrong size, before back() could read from an empty list.
    ASSERT_EQ(sale->vars->size(), 2);
    const QuorinLogicNodeVar& wins = sale->vars->back();
    // The value 1 and the maximum 3 come from the message, while the condition value 2.5 comes
    // from the table's variable of the same name.
    EXPECT_EQ(std::tuple(wins.Name(), wins.value, wins.maxValue, wins.CondValue()), std::tuple("wins", 1, 3, 2.5f));
    EXPECT_EQ(sale->GetPurchaseProductSku(), "gems");

    // When several nodes match a tag, the one listed last in the reply is returned. Node 20 was
    // sent without variables, so its 20 seconds come from the table's timer check.
    const auto lastTagged = _manager->GetNodeByTag("both");
    EXPECT_EQ(std::tie(lastTagged->id, lastTagged->timeleft, lastTagged->isTimeout), std::tuple(20, 20, false));
    EXPECT_EQ(_manager->GetNodeById(99)->timeleft, LogicNode::NoCountdown);
    EXPECT_TRUE(Logged().Contains("Table node not found. id = 99"));
}

TEST_F(LogicManagerTest, AReplyThatListsNothingEmptiesTheNodesButOneWithoutDataDoesNot) {
    ReceiveNodes({R"({"id": 10})"});
    // Raised directly because NoData cannot be written as JSON text. It must leave the nodes
    // alone, unlike an empty object, which counts as a reply listing no nodes. Three messages thus
    // bring two updates.
    _communicator->MessageReceived.Raise("logic.get", "ok", NoData(), 0);
    EXPECT_THAT(_manager->Nodes().Keys(), ElementsAre(10));
    Receive("logic.get", "{}");
    EXPECT_THAT(_manager->Nodes().Keys(), IsEmpty());
    EXPECT_THAT(TakeHeard(), ElementsAre("updated", "updated"));
}

TEST_F(LogicManagerTest, ALaterReplyIsMergedAndAnExpiredOneIsFetchedAgainInSilence) {
    ReceiveNodes({R"({"id": 99})", R"({"id": 10})"});
    const auto sale = _manager->GetNodeById(10);
    Receive("logic.get", R"({"logic": []})", "wrongToken");
    // Node 99 is missing from this reply and is dropped, and ID 0 is not accepted. Node 10 is
    // updated in place: it keeps its object and its position before 20. The tag lookup follows the
    // reply instead, where 10 comes last.
    ReceiveNodes({R"({"id": 20})", R"({"id": 0})", R"({"id": 10, "vars": [{"type": "timeout", "value": 7}]})"});
    EXPECT_THAT(_manager->Nodes().Keys(), ElementsAre(10, 20));
    EXPECT_EQ(_manager->GetNodeByTag("both"), sale);
    EXPECT_EQ(sale->timeleft, 7);
    EXPECT_THAT(TakeHeard(), ElementsAre("updated", "updated"));

    // A countdown that arrives at 0 is already over, so the nodes are taken in without an update
    // being announced, and a new fetch is sent.
    ReceiveNodes({R"({"id": 20, "vars": [{"type": "timer", "value": 0}]})"});
    EXPECT_FALSE(_manager->GetNodeByTag("shop"));
    EXPECT_THAT(TakeHeard(), IsEmpty());
    EXPECT_THAT(TakeSent(), ElementsAre(Fetch));
}

TEST_F(LogicManagerTest, CountdownsCatchUpAfterAPauseAndFetchOnceAtZero) {
    ReceiveNodes({R"({"id": 10, "vars": [{"type": "timeout", "value": 20}]})", R"({"id": 20})"});
    const auto sale = _manager->GetNodeById(10);
    // Only whole seconds count: after 2.1 seconds the countdown shows 20 - 2 = 18.
    RunFor(2100ms);
    EXPECT_EQ(sale->timeleft, 18);
    // With the scale at 0 the countdown stops ticking, but the time that passes still counts.
    // After the scale is restored, 2.1 + 10.3 + 1 = 13.4 seconds have gone by, so the next tick
    // shows 20 - 13 = 7.
    Engine::Time::SetScale(0);
    RunFor(10300ms);
    EXPECT_EQ(sale->timeleft, 18);
    Engine::Time::SetScale(1);
    RunFor(1s);
    EXPECT_EQ(sale->timeleft, 7);
    EXPECT_THAT(TakeSent(), IsEmpty());
    // This brings the total to 23.4 seconds, past the 20 of both nodes. The value stops at 0, and
    // the two expiries share one fetch.
    RunFor(10s);
    EXPECT_EQ(sale->timeleft, 0);
    EXPECT_THAT(TakeSent(), ElementsAre(Fetch));
}

TEST_F(LogicManagerTest, OnlyARecentUnansweredFetchHoldsBackAnUnforcedOne) {
    // Clearing the list first means that the result tells only whether this very call sent
    // something.
    const auto fetches = [this](bool force) {
        _sent.clear();
        _manager->RequestLogicGet(force);
        return !_sent.empty();
    };
    EXPECT_TRUE(fetches(false));
    RunFor(10s);
    EXPECT_FALSE(fetches(false));
    EXPECT_TRUE(fetches(true));
    // A failed reply counts as an answer, so the next unforced fetch may go out.
    Receive("logic.get", "{}", "wrongToken");
    EXPECT_TRUE(fetches(false));
    // An increment sent after a fetch lifts the hold, although that fetch is recent and still
    // unanswered.
    _manager->IncVar("wins");
    EXPECT_TRUE(fetches(false));
    RunFor(29s);
    // Being refused does not restart the wait, which runs from the last fetch sent. At 29 seconds
    // it still holds, and at 31 it is over.
    EXPECT_FALSE(fetches(false));
    RunFor(2s);
    EXPECT_TRUE(fetches(false));
}

TEST_F(LogicManagerTest, FollowsIncrementsProgressAndExits) {
    _manager->NodeProgress.Add(&_listener, [this](const auto&, const QuorinLogicNodeVar& var, int oldValue) {
        _heard.push_back(fmt::format("{} {} to {}", var.Name(), oldValue, var.value));
    });
    _manager->ExitNode.Add(&_listener, [this](const LogicManager::Node& node, const QuorinList& results) {
        _heard.push_back(fmt::format("left {} with {}", node ? node->Name() : "unknown", results.size()));
    });
    ReceiveNodes({R"({"id": 10, "vars": [{"name": "wins"}]})"});

    // With a node the request names its tree, and with a null node the treeID is left out. The
    // refused increment then leads to a fetch.
    _manager->IncVar(_manager->GetNodeById(10), "wins");
    _manager->IncVar(nullptr, "wins");
    Receive("logic.incVar", "{}", "paramsWrong");
    EXPECT_THAT(TakeSent(),
                ElementsAre(R"(logic.incVar{"name":"wins","treeID":1})", R"(logic.incVar{"name":"wins"})", Fetch));

    // Node 10 has no variable "losses", so this raises no event.
    Receive("logic.progress", R"({"id": 10, "name": "losses", "value": 9})");
    Receive("logic.progress", R"({"id": 10, "name": "wins", "value": 2, "oldValue": 1})");
    Receive("logic.exitNode", R"({"id": 10, "results": [{}]})");
    // Node 11 is unknown and the message has no results, so handlers get a null node and an empty
    // list and must check the node before using it.
    Receive("logic.exitNode", R"({"id": 11})");
    EXPECT_THAT(_heard, ElementsAre("updated", "wins 1 to 2", "left sale with 1", "left unknown with 0"));
    // Both fetches go out although the one after the refused increment is still unanswered, so
    // they are not held back as an unforced request would be.
    EXPECT_THAT(TakeSent(), ElementsAre(Fetch, Fetch));
}

} // namespace
} // namespace Corvane::Quorin
