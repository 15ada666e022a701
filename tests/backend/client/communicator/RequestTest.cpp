#include "backend/client/communicator/QuorinCommunicatorRequest.h"
#include "backend/client/communicator/UnauthorizedRequest.h"
#include "tests/backend/client/ConnectionTest.h"

namespace Corvane::Quorin {
namespace {

using namespace testing;

class RequestTest : public ConnectionTest {
protected:
    RequestTest() { _communicator->MergeableRequestTypes = {{"attr.get"}}; }

    std::shared_ptr<AbstractCommunicatorRequest> Make(std::string type, QuorinObject data = {}) {
        return QuorinCommunicatorRequest::Create(&*_communicator, &*_auth, std::move(type), std::move(data));
    }

    /// Notes each answer as its name, the code and the "v" of the data.
    AbstractCommunicatorRequest::ResponseHandler Note(std::string name) {
        return [this, name](const std::string& code, const QuorinObject& data) {
            _answers.push_back(name + " " + code + data.SafeGetString("v"));
        };
    }

    std::vector<std::string> _answers;
};

TEST_F(RequestTest, IsAnsweredOnceByItsOwnReplyOrAPush) {
    LogIn();
    const auto first = Make("a.b");
    first->Request(Note("first"));
    first->Request(Note("again"));
    Make("a.b")->Request(Note("second"));
    Make("", {{"t", "c.d"}})->Request(Note("third"));
    EXPECT_THAT(Sent("a.b"), SizeIs(2));

    Receive("other", first->RequestId(), "ok");
    Reply("a.b", "ok", {{"v", 2}});
    Receive("c.d", 0, "pushed");
    Receive("a.b", first->RequestId(), "paramsWrong");
    Receive("a.b", first->RequestId(), "ok");
    EXPECT_THAT(_answers, ElementsAre("second ok2", "third pushed", "first paramsWrong"));
    EXPECT_THAT(_communicator->Requests(), IsEmpty());
}

TEST_F(RequestTest, FailsAtOnceWhenItCannotBeSent) {
    _communicator->AllowRequestsToWaitForLogin = false;
    UnauthorizedRequest::Create(nullptr, "a.b")->Request(Note("orphan"));
    Make("")->Request(Note("untyped"));
    Make("a.b")->Request(Note("early"));
    Make("a.b")->Request([](auto&&...) { throw std::runtime_error("broken"); });
    EXPECT_THAT(_answers, ElementsAre("orphan notReady", "untyped invalidData", "early notReady"));
    EXPECT_THAT(_communicator->Requests(), IsEmpty());
}

TEST_F(RequestTest, WaitsForTheConnectionOrTheLogin) {
    _auth->SetAuthData({"login", "key"});
    _auth->AutoLogin = false;
    UnauthorizedRequest::Create(&*_communicator, "server.ping")->Request();
    Make("dropped")->Request(Note("dropped"));
    Connect();
    EXPECT_THAT(Sent("server.ping"), SizeIs(1));

    _auth->Authorize();
    Make("a.b", {{"token", "secret"}})->Request(Note("waiting"));
    EXPECT_THAT(Sent("a.b"), IsEmpty());
    Reply("user.login", "ok");
    Reply("a.b", "ok");
    EXPECT_THAT(_answers, ElementsAre("waiting ok"));
    EXPECT_THAT(Sent("dropped"), IsEmpty());
    EXPECT_FALSE(Logged().Contains("secret"));
}

TEST_F(RequestTest, MergesOnlyWithAnEqualPayload) {
    LogIn();
    Make("attr.get", {{"key", "coins"}})->Request();
    Make("attr.get", {{"key", "coins"}, {"userID", 9}})->Request(Note("theirs"));
    const auto mine = Make("attr.get", {{"key", "coins"}});
    mine->Request(Note("mine"));
    Make("attr.get", {{"userID", 9}, {"key", "coins"}})->Request(Note("theirs too"));
    Make("attr.get", {{"key", "coins"}})->Request();
    EXPECT_THAT(Sent("attr.get"), SizeIs(2));

    Reply("attr.get", "ok", {{"v", 9}});
    Receive("attr.get", mine->RequestId(), "ok", {{"v", 7}});
    EXPECT_THAT(_answers, ElementsAre("theirs ok9", "theirs too ok9", "mine ok7"));
}

TEST_F(RequestTest, MergesOnlyWhatItsDescriptorNames) {
    _communicator->MergeableRequestTypes = {{"logic.get", {{"noDump", false}}}};
    LogIn();
    for (const bool noDump : {false, false, true, true}) {
        Make("logic.get", {{"noDump", noDump}})->Request(Note(""));
    }
    EXPECT_THAT(Sent("logic.get"), SizeIs(3));
}

TEST_F(RequestTest, NeverMergesOntoAReplyThatHasCome) {
    LogIn();
    Make("attr.get")->Request([&](auto&&...) { Make("attr.get")->Request(Note("fresh")); });
    Make("attr.get")->Request(Note("merged"));
    Reply("attr.get", "ok", {{"v", 1}});
    Reply("attr.get", "ok", {{"v", 2}});
    EXPECT_THAT(_answers, ElementsAre("merged ok1", "fresh ok2"));
}

TEST_F(RequestTest, DisposeUnlistsTheRequestItself) {
    const auto first = Make("a.b");
    Make("a.b")->Dispose();
    EXPECT_THAT(_communicator->Requests(), ElementsAre(first));
}

TEST_F(RequestTest, RetriesThreeTimesWhileTheServiceIsOffline) {
    LogIn();
    Make("attr.get")->Request(Note("first"));
    Make("attr.get")->Request(Note("merged"));
    for (std::size_t sent = 1; sent <= 3; ++sent) {
        Reply("attr.get", "serviceOffline");
        Skip(900ms);
        EXPECT_THAT(Sent("attr.get"), SizeIs(sent));
        Skip(100ms);
    }
    EXPECT_THAT(_answers, IsEmpty());
    Reply("attr.get", "serviceOffline");
    EXPECT_THAT(Sent("attr.get"), SizeIs(4));
    EXPECT_THAT(_answers, ElementsAre("first serviceOffline", "merged serviceOffline"));
}

TEST_F(RequestTest, RoomRequestsWaitForTheRoomAndEndWithIt) {
    LogIn();
    Make("room.broadcast")->Request(Note("broadcast"));
    Make("a.b")->Request(Note("other"));
    Make("room.join")->Request(Note("join"));
    EXPECT_THAT(Sent("room.broadcast"), IsEmpty());
    Reply("room.join", "alreadyInRoom");
    EXPECT_EQ(_communicator->RoomJoined(), true);

    Receive("room.dead", 0, "");
    Reply("room.broadcast", "ok");
    Reply("a.b", "ok");
    Make("room.leave")->Request(Note("leave"));
    EXPECT_THAT(_answers, ElementsAre("join alreadyInRoom", "other ok", "leave notReady"));
}

} // namespace
} // namespace Corvane::Quorin
