// The modules for badges, logic, graphs and social play, against scripted replies and pushes of the local server.

#include "tests/backend/services/LocalContextTest.h"

namespace Corvane::Quorin {
namespace {

// Sends requests and pushes through the real client and compares what callbacks and events pass
// on. Each test logs in first, scripts or pushes messages by type, and gives the API a Note as
// callback or handler. The notes gather in _heard under their message type, where ExpectNote waits
// for them and compares them.
class ModulesOnTheWireTest : public LocalContextTest {
protected:
    /// A callback or handler for any arguments, which it notes as a JSON array under a message type.
    struct Note {
        // The braces keep the arguments in their order, and a call without any gives an empty
        // array. emplace doesn't overwrite, so a second call under the same type fails the test
        // and leaves the first note as it was.
        void operator()(const auto&... arguments) const {
            const QuorinList list{WriteField(arguments)...};
            EXPECT_TRUE(heard.emplace(type, QuorinObject::ConvertToJSONString(list)).second) << "twice: " << type;
        }

        // A reference, so that copies of a note, such as those kept by the API, all write to the
        // fixture's map.
        std::map<std::string, std::string>& heard;
        std::string type;
    };

    // Compares parsed JSON, so spacing and the order of keys don't matter. A timeout leaves this
    // helper alone, and the test goes on to its next check.
    void ExpectNote(const std::string& type, std::string_view arguments) {
        ASSERT_TRUE(RunInRealTimeUntil([&] { return _heard.contains(type); })) << type;
        // The wait has found the key, so the subscript adds no entry here; the last test relies on
        // that when it counts the notes.
        EXPECT_EQ(Engine::Json::parse(_heard[type]), Engine::Json::parse(arguments)) << type;
    }

    std::map<std::string, std::string> _heard;
};

TEST_F(ModulesOnTheWireTest, EachRequestSendsItsKeysAndReadsItsReply) {
    LogIn();
    QuorinApiService& api = _context->Api();
    // One request with all that is expected of it: call makes it and tells whether it was
    // accepted, sent is the data the server should get, reply is the data it answers with, and
    // arguments are what the callback should then be given.
    struct Case {
        std::string type;
        std::function<bool(Note)> call;
        std::string sent, reply, arguments;
    };
    // Replies leave fields out on purpose, to show the defaults: a badgeV2 item with just id and
    // progress arrives with an empty stringID and level 0. Some arguments are left out of the
    // request when they are 0 or false, as in IncVar, which sends name and amount alone, while
    // Choose does send its choice of 0. Clans come as JSON text inside strings: the text null
    // becomes a clan with id 0. The callbacks of room.join and room.leave take no arguments, hence
    // the empty arrays.
    const Case cases[] = {
        {"badge.get", [&](Note note) { return api.Badge.Get(note); }, "{}",
         R"({"list": [{"id": 1, "stringID": "s", "level": 2, "count": 3, "total": 4, "condValue": 0.5}]})",
         R"(["ok", [{"id": 1, "stringID": "s", "level": 2, "count": 3, "total": 4, "condValue": 0.5}]])"},
        {"badgeV2.get", [&](Note note) { return api.BadgeV2.Get(note); }, "{}",
         R"({"list": [{"id": 1, "progress": 3}]})",
         R"(["ok", [{"id": 1, "stringID": "", "level": 0, "progress": 3}]])"},
        {"logic.get", [&](Note note) { return api.Logic.Get(false, note); }, R"({"noDump": false})",
         R"({"logic": [{"id": 1, "node": {"id": 2, "completion": 3, "vars": [{"name": "n", "maxValue": 4}]}}]})",
         R"(["ok", [{"id": 1, "node": {"id": 2, "completion": 3,
             "vars": [{"type": "", "name": "n", "value": 0, "maxValue": 4, "condValue": 0}]}}]])"},
        {"logic.incVar", [&](Note note) { return api.Logic.IncVar("n", 0, 2, note); }, R"({"name": "n", "amount": 2})",
         R"({"name": "n"})", R"(["n", "ok"])"},
        {"logic.fail", [&](Note note) { return api.Logic.Fail(0, note); }, R"({"treeID": 0})", "{}", R"(["ok"])"},
        {"logic.confirm", [&](Note note) { return api.Logic.Confirm(1, note); }, R"({"treeID": 1})", "{}", R"(["ok"])"},
        {"graph.get", [&](Note note) { return api.Graph.Get(note); }, "{}",
         R"({"list": [{"id": 3, "state": {"nodeID": 4, "vars": {"a": 1}}}]})",
         R"(["ok", [{"id": 3, "state": {"nodeID": 4, "vars": {"a": 1}, "errorCode": ""}}]])"},
        {"graph.change", [&](Note note) { return api.Graph.Change("n", 3, 0, note); }, R"({"name": "n", "graphID": 3})",
         R"({"name": "n"})", R"(["n", "ok"])"},
        {"graph.set", [&](Note note) { return api.Graph.Set("n", 3, 5, note); },
         R"({"name": "n", "graphID": 3, "val": 5})", R"({"name": "n"})", R"(["n", "ok"])"},
        {"graph.choose", [&](Note note) { return api.Graph.Choose(3, 0, note); }, R"({"graphID": 3, "choice": 0})",
         "{}", R"(["ok"])"},
        {"room.join", [&](Note note) { return api.Room.Join("duel", 0, note); }, R"({"typeID": "duel", "roomID": 0})",
         "{}", "[]"},
        {"room.broadcast", [&](Note note) { return api.Room.Broadcast("hi", note); }, R"({"msg": "hi"})",
         R"({"msg": "ho"})", R"(["ok", "ho"])"},
        {"room.event", [&](Note note) { return api.Room.Event("go", note); }, R"({"actionID": "go"})", "{}",
         R"(["ok"])"},
        {"room.leave", [&](Note note) { return api.Room.Leave(note); }, "{}", "{}", "[]"},
        {"matchmaking.add", [&](Note note) { return api.Matchmaking.Add("duel", note); }, R"({"typeID": "duel"})", "{}",
         R"(["ok"])"},
        {"matchmaking.remove", [&](Note note) { return api.Matchmaking.Remove(note); }, "{}", "{}", R"(["ok"])"},
        {"leaderboard.get", [&](Note note) { return api.Leaderboard.Get("b", 0, 10, true, false, 0, note); },
         R"({"boardID": "b", "limit": 10, "getSelf": true})",
         R"({"boardID": "b", "list": [{"id": 7, "score": 12}], "timeLeft": 1.5, "period": 2,
             "startTS": 3, "endTS": 4})",
         R"(["ok", "b", [{"id": 7, "place": 0, "score": 12, "info": "", "customInfo": ""}],
             {"id": 0, "place": 0, "score": 0, "info": "", "customInfo": ""}, 1.5, 2, 3, 4])"},
        {"leaderboard.getByScore",
         [&](Note note) { return api.Leaderboard.GetByScore("b", 0, 9, 0, 2, false, true, 5, note); },
         R"({"boardID": "b", "minScore": 0, "maxScore": 9, "offset": 2, "getPrev": true, "entityID": 5})",
         R"({"self": {"place": 1, "info": "i", "customInfo": "c"}})",
         R"(["ok", "", [], {"id": 0, "place": 1, "score": 0, "info": "i", "customInfo": "c"}, 0, 0, 0, 0])"},
        {"leaderboard.place", [&](Note note) { return api.Leaderboard.Place("b", 5, false, note); },
         R"({"boardID": "b", "entityID": 5})", R"({"boardID": "b", "place": 1, "period": 2})", R"(["ok", "b", 1, 2])"},
        {"chat.last", [&](Note note) { return api.Chat.Last(note); }, "{}", R"({"list": [{"line": "hi", "ts": 1}]})",
         R"(["ok", [{"info": "", "line": "hi", "ts": 1, "isSystem": false}]])"},
        {"chat.leave", [&](Note note) { return api.Chat.Leave(note); }, "{}", "{}", R"(["ok"])"},
        {"chat.join", [&](Note note) { return api.Chat.Join(2, note); }, R"({"channelID": 2})",
         R"({"muteTimeLeft": 1, "channelID": 2, "isModerator": true})", R"(["ok", 1, 2, true])"},
        {"chat.say", [&](Note note) { return api.Chat.Say("hi", note); }, R"({"line": "hi"})", R"({"muteTimeLeft": 1})",
         R"(["ok", 1])"},
        {"chat.mute", [&](Note note) { return api.Chat.Mute(1, 60, {}, note); },
         R"({"userID": 1, "time": 60, "reason": null})", "{}", R"(["ok"])"},
        {"clan.login", [&](Note note) { return api.Clan.Login(note); }, "{}", "{}", R"(["ok"])"},
        {"clan.last", [&](Note note) { return api.Clan.Last(note); }, "{}",
         R"({"list": [{"userID": 1, "isSystem": true}]})",
         R"(["ok", [{"userID": 1, "info": "", "line": "", "ts": 0, "isSystem": true}]])"},
        {"clan.say", [&](Note note) { return api.Clan.Say("hi", note); }, R"({"line": "hi"})", "{}", R"(["ok"])"},
        {"clan.get", [&](Note note) { return api.Clan.Get(note); }, "{}",
         R"({"data": {"name": "Owls"}, "info": ["{\"id\": 1}", "null"]})",
         R"(["ok", {"name": "Owls"}, [{"id": 1}, {"id": 0}]])"},
        {"clan.info", [&](Note note) { return api.Clan.Info(2, note); }, R"({"id": 2})",
         R"({"info": "{\"id\": 2}", "userInfos": ["{\"id\": 1}"]})", R"(["ok", {"id": 2}, [{"id": 1}]])"},
        {"clan.search", [&](Note note) { return api.Clan.Search({{"level", ">", 3}}, note); },
         R"({"fields": [{"name": "level", "oper": ">", "value": 3}]})", R"({"results": ["{\"id\": 2}"]})",
         R"(["ok", [{"id": 2}]])"},
    };
    // All requests are made before any reply is awaited, so many are open at once and each reply
    // must find its own callback. The script is set before the call, so that it is there when the
    // request arrives.
    for (const Case& request : cases) {
        Script(request.type, request.reply);
        EXPECT_TRUE(request.call({_heard, request.type}));
    }
    for (const Case& request : cases) {
        ExpectNote(request.type, request.arguments);
        // A copy, so the server's record stays as it is; at throws if no such request came in.
        // debugID is taken out before the comparison because the client adds it to each request,
        // and the table doesn't list it.
        Engine::Json sent = _server.GetBackend().Requests(request.type).at(0);
        sent.erase("debugID");
        EXPECT_EQ(sent, Engine::Json::parse(request.sent)) << request.type;
    }
}

TEST_F(ModulesOnTheWireTest, EachPushRaisesItsEventWithItsFields) {
    LogIn();
    QuorinApiService& api = _context->Api();
    // Adds a note to the event, pushes a message of the given type and waits for the note. The
    // handlers stay in place, so an event raised again by a later push of another type would be
    // noted twice and fail the test.
    const auto expectPush = [&](const std::string& type, auto& event, std::string_view arguments) {
        event.Add(&api, Note{_heard, type});
        // One payload serves all types, and its numbers all differ, so a field read by the wrong
        // name shows up as a wrong number. logic.progress, for instance, must give id 1, the name,
        // treeID 4, oldValue 5, value 6 and maxValue 7.
        Push(type, R"({"id": 1, "level": 2, "progress": 3, "treeID": 4, "oldValue": 5, "value": 6, "maxValue": 7,
                       "userID": 8, "roomID": 9, "channelID": 10, "ts": 11, "name": "n", "info": "i", "line": "l",
                       "isSystem": true, "results": [{"a": 1}], "users": [{"b": 2}]})");
        ExpectNote(type, arguments);
    };
    expectPush("badgeV2.level", api.BadgeV2.Level, "[1, 2]");
    expectPush("badgeV2.progress", api.BadgeV2.Progress, "[1, 2, 3]");
    expectPush("logic.exitNode", api.Logic.ExitNode, R"([1, 4, "n", [{"a": 1}]])");
    expectPush("logic.progress", api.Logic.Progress, R"([1, "n", 4, 5, 6, 7])");
    expectPush("logic.exitReady", api.Logic.ExitReady, "[1, 4]");
    expectPush("graph.aborted", api.Graph.Aborted, "[1]");
    expectPush("graph.finished", api.Graph.Finished, "[1]");
    expectPush("graph.restarted", api.Graph.Restarted, "[1]");
    // The leading ok in this and the following events isn't among the fields pushed; 8 is the
    // userID.
    expectPush("room.left", api.Room.Left, R"(["ok", 8])");
    expectPush("room.dead", api.Room.Dead, R"(["ok"])");
    expectPush("matchmaking.start", api.Matchmaking.Start, R"(["ok", 9, [{"b": 2}]])");
    // Passes isSystem, channelID 10, the info, the line and ts 11. The clan's message below has
    // the same form without a channel.
    expectPush("chat.msg", api.Chat.Msg, R"(["ok", true, 10, "i", "l", 11])");
    expectPush("clan.msg", api.Clan.Msg, R"(["ok", true, "i", "l", 11])");
}

TEST_F(ModulesOnTheWireTest, ARefusedJoinAndUnreadableRepliesCallNothingButAClanErrorIsPassedOn) {
    LogIn();
    QuorinApiService& api = _context->Api();
    // The callback of Join has no parameter for an error code, so a refusal shows in its not being
    // called.
    Script("room.join", "{}", "noSuchRoom");
    api.Room.Join("duel", 1, Note{_heard, "room.join"});
    // The clan is given as an object where the client reads JSON text from a string, so the reply
    // can't be read.
    Script("clan.get", R"({"info": [{"id": 1}]})");
    api.Clan.Get(Note{_heard, "clan.get"});
    // Here the type is right, but the text is broken off after its first brace.
    Script("clan.search", R"({"results": ["{"]})");
    api.Clan.Search({}, Note{_heard, "clan.search"});
    // This request goes out last and is the one whose callback runs in spite of the error, with a
    // clan of id 0 and an empty list of users. Its note is what the test can wait for.
    Script("clan.info", "{}", "noSuchClan");
    api.Clan.Info(2, Note{_heard, "clan.info"});
    ExpectNote("clan.info", R"(["noSuchClan", {"id": 0}, []])");
    // The one entry is that of clan.info, so the three requests before it have left no note.
    EXPECT_EQ(_heard.size(), 1);
}

} // namespace
} // namespace Corvane::Quorin
