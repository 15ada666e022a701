/*
 * Drives the service modules of a logged-in context against a scripted wire. A test calls an
 * operation, compares the text of the request that TakeSent returns, and feeds an answer through
 * Reply. The callback made by Note turns whatever it receives into one JSON line in _answers, so
 * operations with different signatures can share one table. The later tests cover what lies around
 * a single request: waiting for login, merging, missing data, a null communicator, game variables
 * and the disposal of contexts.
 */
#include "backend/services/api/QuorinApiBaseModuleVars.h"
#include "backend/services/attributes/UserAttributeGetter.h"
#include "engine/core/Loop.h"
#include "tests/backend/services/ContextTest.h"

namespace Corvane::Quorin {
namespace {

using testing::ElementsAre;

class QuorinApiServiceTest : public ContextTest {
protected:
    /// A callback for any operation, which notes its arguments as a JSON list.
    auto Note() {
        // The generic pack lets one lambda stand in for callbacks of different signatures, and
        // WriteField makes each argument a JSON value, so a whole call compares as one string such
        // as ["ok","k",5]. It holds `this`, so it must not be called after the fixture is gone.
        return [this](const auto&... arguments) {
            _answers.push_back(QuorinObject::ConvertToJSONString(QuorinList{WriteField(arguments)...}));
        };
    }

    std::vector<std::string> _answers;
};

TEST_F(QuorinApiServiceTest, EachOperationHasItsRequestAndReadsItsReply) {
    LogIn();
    auto& attr = Api().UserAttr;
    const UserAttributeGetter getter(&_context->Communicator());
    const UnauthorizedUserAttributeGetter stranger(&_context->Communicator());
    // The null item is there on purpose: the list operations read it as an entry with an empty key
    // and a null value, as `items` shows, and do not drop it.
    const std::string list = R"({"data":[{"key":"a","val":1},null],"key":"k"})";
    const std::string items = R"([{"key":"a","val":1},{"key":"","val":null}])";
    struct Case {
        std::function<void()> call;
        std::string request, reply, answer;
    };
    // In the requests, an argument given as {} is left out while "" is sent, and a userID of 0 is
    // left out while a val or ackID of 0 is sent. In the replies, "42" is read as the number 42,
    // "x" as 0 and a missing key as "". GetUserAttributes differs from the list operations: it
    // skips the item 7, lets the later of two equal keys win, giving {"a":2}, and reports an error
    // when there is no data list.
    for (const Case& test : std::vector<Case>{
             {[&] { attr.Get("k", {}, {}, 0, Note()); }, R"(attr.get {"key":"k"})", "{}", R"(["ok","","","",0,null])"},
             {[&] { attr.Get("k", "", "fb", 42, Note()); },
              R"(attr.get {"key":"k","login":"","provider":"fb","userID":42})",
              R"({"key":"k","login":"l","provider":"p","userID":"42","val":[1]})", R"(["ok","k","l","p",42,[1]])"},
             {[&] { attr.Set("k", nullptr, Note()); }, R"(attr.set {"key":"k","val":null})",
              R"({"key":"k","val":true})", R"(["ok","k",true])"},
             {[&] { attr.Inc("k", 0, Note()); }, R"(attr.inc {"key":"k","val":0})", R"({"val":3})", R"(["ok","",3])"},
             {[&] { attr.Dec("k", 2, Note()); }, R"(attr.dec {"key":"k","val":2})", R"({"val":"x"})", R"(["ok","",0])"},
             {[&] { attr.GetMulti({"a"}, {}, {}, "t", 0, "n", Note()); },
              R"(attr.getMulti {"keys":["a"],"tag":"t","userName":"n"})",
              R"({"key":"k","login":"l","provider":"p","tag":"t","userID":1,"userName":"n"})",
              R"(["ok",[],"k","l","p","t",1,"n"])"},
             {[&] { attr.SetMulti({{"a", 1, "inc"}}, Note()); },
              R"(attr.setMulti {"data":[{"key":"a","val":1,"action":"inc"}]})", list, R"(["ok",)" + items + R"(,"k"])"},
             {[&] { attr.GetPrivate(Note()); }, "attr.getPrivate {}", R"({"data":"x"})", R"(["ok",[]])"},
             {[&] { attr.GetPublic({}, {}, 5, {}, Note()); }, R"(attr.getPublic {"userID":5})", list,
              R"(["ok",)" + items + "]"},
             {[&] { Api().Vars.GetAll(Note()); }, "vars.getAll {}", list, R"(["ok",)" + items + "]"},
             {[&] { Api().Action.Run("gift", Note()); }, R"(action.run {"actionID":"gift"})", R"({"actionID":"gift"})",
              R"(["ok","gift"])"},
             {[&] { Api().Ack.Ack(0, Note()); }, R"(ack.ack {"ackID":0})", "{}", R"(["ok"])"},
             {[&] { Api().Proxy.Get(1, Note()); }, R"(blob.get {"i":1})", "{}", R"(["ok",null])"},
             {[&] { getter.GetUserAttribute(42, "k", Note()); }, R"(attr.get {"userID":42,"key":"k"})",
              R"({"key":"k","val":5})", R"(["ok","k",5])"},
             {[&] { getter.GetUserAttribute("fb", "1", "k", Note()); },
              R"(attr.get {"provider":"fb","login":"1","key":"k"})", "{}", R"(["ok","",null])"},
             {[&] { getter.GetUserAttributes(42, {"a"}, Note()); }, R"(attr.getMulti {"userID":42,"keys":["a"]})",
              R"({"data":[{"key":"a","val":1},7,{"key":"a","val":2}]})", R"(["ok",{"a":2}])"},
             {[&] { getter.GetUserAttributes("fb", "1", {}, Note()); },
              R"(attr.getMulti {"provider":"fb","login":"1","keys":[]})", R"({"key":"a"})", R"(["error",null])"},
             {[&] { stranger.GetUserAttribute("fb", "1", "k", Note()); },
              R"(auth.getAttr {"provider":"fb","login":"1","key":"k"})", R"({"name":"Ann","key":"k","val":5})",
              R"(["ok","Ann","k",5])"},
         }) {
        test.call();
        EXPECT_THAT(TakeSent(), ElementsAre(test.request));
        Reply("ok", Parse(test.reply));
        // The exchange empties _answers for the next row, and ElementsAre with one element also
        // fails if the callback ran twice or not at all.
        EXPECT_THAT(std::exchange(_answers, {}), ElementsAre(test.answer)) << test.request;
    }
}

TEST_F(QuorinApiServiceTest, BlobsTravelAsBytes) {
    LogIn();
    // Neither byte would survive as plain text: 0 ends a C string and 255 occurs in no UTF-8 text.
    const Bytes blob{0, 255};
    Api().Proxy.Set(3, blob);
    // The bytes are compared in the message itself, since the text form below is checked just up
    // to the index.
    EXPECT_EQ((*Wire().sent.back().FindObject("data"))["data"], blob);
    EXPECT_THAT(TakeSent(), ElementsAre(testing::StartsWith(R"(blob.set {"i":3,)")));

    // Stays empty unless the callback runs, so a missing call cannot pass for an empty blob.
    std::optional<Bytes> received;
    Api().Proxy.Get(3, [&](const auto&, const auto& data) { received = data; });
    Reply("ok", {{"data", blob}});
    EXPECT_EQ(received, blob);
}

TEST_F(QuorinApiServiceTest, AnUnreadableListIsLoggedAndAnswersNobody) {
    LogIn();
    Api().Vars.GetAll(Note());
    // A number in place of an item spoils the whole list here, the good item "a" included, and the
    // callback is not called at all.
    Reply("ok", Parse(R"({"data":[{"key":"a"},5]})"));
    EXPECT_THAT(_answers, ElementsAre());
    EXPECT_TRUE(Logged().Contains("vars.getAll Callback invokation error"));
}

TEST_F(QuorinApiServiceTest, RequestsWaitForTheLoginAndOnlyReadsAreMerged) {
    // The login data has to be set before Connect, which sends user.login with it.
    _context->Auth().SetAuthData({"device-login", "device-key"});
    Connect();
    // Four calls are made, yet three requests leave after the login: both acks go, while the
    // second GetAll joins the first, which keeps its place between them.
    for (int i = 0; i < 2; ++i) {
        Api().Ack.Ack(1);
        Api().Vars.GetAll(Note());
    }
    EXPECT_THAT(TakeSent(), ElementsAre(testing::StartsWith("user.login")));
    Reply("ok", {{"id", 7}});
    EXPECT_THAT(TakeSent(), ElementsAre(R"(ack.ack {"ackID":1})", "vars.getAll {}", R"(ack.ack {"ackID":1})"));
}

TEST_F(QuorinApiServiceTest, AGetterKeepsTheServersCodeUnlessTheReplyHasNoDataAtAll) {
    LogIn();
    const UserAttributeGetter getter(&_context->Communicator());
    getter.GetUserAttribute(42, "k", Note());
    // Here the reply does have data, though empty, so the server's code passes through and the key
    // reads as "".
    Reply("noSuchUser", {});
    getter.GetUserAttribute(42, "k", Note());
    // Built by hand to leave out the data field altogether. It carries the id of the last request
    // so that it is matched to it. The code "ok" then becomes "error", and the key is the one
    // asked for.
    Wire().Receive({{"t", "attr.get"}, {"id", Wire().sent.back()["id"]}, {"errorCode", "ok"}});
    Step();
    EXPECT_THAT(_answers, ElementsAre(R"(["noSuchUser","",null])", R"(["error","k",null])"));
}

TEST_F(QuorinApiServiceTest, GettersWithoutACommunicatorFailAtOnce) {
    // No Step or Reply follows, so the callbacks must have run before each call returned.
    UserAttributeGetter(nullptr).GetUserAttribute(1, "k", Note());
    UserAttributeGetter(nullptr).GetUserAttributes(1, {"k"}, Note());
    UnauthorizedUserAttributeGetter(nullptr).GetUserAttribute("fb", "1", "k", Note());
    EXPECT_THAT(_answers, ElementsAre(R"(["error","k",null])", R"(["error",null])", R"(["error","","k",null])"));
}

TEST_F(QuorinApiServiceTest, GameVariablesAreFoundByNameAndType) {
    // The using declarations make these members callable from the test.
    struct Variables : QuorinApiBaseModuleVars {
        using QuorinApiBaseModuleVars::QuorinApiBaseModuleVars;
        using QuorinApiBaseModuleVars::Register;
        using QuorinApiBaseModuleVars::SetValuesInitialized;
    };
    EXPECT_EQ(Api().TryGetModule<Variables>(), nullptr);
    // Constructing the module with the api is what registers it. From then on it is also found by
    // its base type.
    Variables variables(Api());
    EXPECT_EQ(Api().TryGetModule<QuorinApiBaseModuleVars>(), &variables);

    variables.Register("lives", 1.5F);
    // Registering the name again with an int replaces the float variable. There is still one key,
    // asking for an int gives 4, and asking for a float gives the caller's default of 9.
    variables.Register("lives", 3)->Value = 4;
    EXPECT_THAT(variables.Keys(), ElementsAre("lives"));
    EXPECT_EQ(variables.GetValue("lives", 0), 4);
    EXPECT_EQ(variables.GetValue("lives", 9.0F), 9.0F);

    variables.ValuesInitializationFinished.Add(&_owner, Note());
    variables.SetValuesInitialized();
    // The second call must raise nothing, hence one answer.
    variables.SetValuesInitialized();
    EXPECT_EQ(_answers.size(), 1);
}

TEST_F(QuorinApiServiceTest, AContextIsDisposedOnceAndTheOthersAtQuit) {
    const auto other = QuorinApiContextFactory().CreateContext(2);
    // Context 3 is destroyed before Quitting is raised, so the quit has to reach context 2 without
    // touching it.
    QuorinApiContextFactory().CreateContext(3).reset();
    LogIn();
    _context->Communicator().PreDestroy.Add(&_owner, Note());
    _context->Dispose();
    EXPECT_FALSE(_context->Communicator().Connected());
    EXPECT_FALSE(other->IsDisposed());

    Engine::Loop::Get().Quitting.Raise();
    EXPECT_TRUE(other->IsDisposed());
    // Quitting comes after _context was disposed by hand, and PreDestroy must not be raised a
    // second time.
    EXPECT_EQ(_answers.size(), 1);
}

} // namespace
} // namespace Corvane::Quorin
