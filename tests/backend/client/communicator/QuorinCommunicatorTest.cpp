#include "backend/client/communicator/QuorinCommunicator.h"

#include "backend/client/communicator/UnauthorizedRequest.h"
#include "engine/core/Device.h"
#include "tests/backend/client/ConnectionTest.h"

namespace Corvane::Quorin {
namespace {

using namespace testing;

class QuorinCommunicatorTest : public ConnectionTest {
protected:
    void LoseConnection() {
        Wire().Close();
        Step(2);
    }

    /// The seconds until the next attempt begins.
    double AwaitAttempt() {
        const Engine::Seconds start = Engine::Time::Real();
        EXPECT_TRUE(RunUntil([&] { return Wire().Started(); }, 11s));
        return (Engine::Time::Real() - start).count();
    }
};

TEST_F(QuorinCommunicatorTest, RestoresWithGrowingDelaysUntilItsAttemptsAreUsedUp) {
    _communicator->RestoreConnectionAttempts = 21;
    _communicator->Start();
    for (int attempt = 1; attempt <= 21; ++attempt) {
        LoseConnection();
        EXPECT_NEAR(AwaitAttempt(), attempt < 20 ? 0.5 * attempt + 0.25 : 10, attempt < 20 ? 0.27 : 0.02) << attempt;
    }
    EXPECT_THAT(_failures, AllOf(SizeIs(21), Each(true)));
    LoseConnection();
    RunFor(12s);
    EXPECT_FALSE(_failures.back());
    EXPECT_FALSE(Wire().Started());
    EXPECT_THAT(_hub.Events("Communicator Start Connection"), SizeIs(1));
    EXPECT_THAT(_hub.Events("Communicator Disconnected"), SizeIs(1));
}

TEST_F(QuorinCommunicatorTest, AnOpenConnectionRenewsTheAttempts) {
    _communicator->RestoreConnectionAttempts = 1;
    Connect();
    LoseConnection();
    AwaitAttempt();
    Wire().Open();
    Step();
    _communicator->Start();
    LoseConnection();
    EXPECT_THAT(_failures, ElementsAre(true, true));
    EXPECT_THAT(_transports.made, SizeIs(2));
    const QuorinObject connected = _hub.Events("Communicator Connected").at(1);
    EXPECT_EQ(connected["connection_type"], "websocket");
    EXPECT_EQ(connected["transport_protocol"], "WebSocket");
}

TEST_F(QuorinCommunicatorTest, FailsAtOnceWithoutANetwork) {
    Engine::Device::SetReachability(Engine::Reachability::NotReachable);
    _communicator->Start();
    EXPECT_THAT(_failures, ElementsAre(false));
    EXPECT_EQ(_communicator->Client(), nullptr);
}

TEST_F(QuorinCommunicatorTest, DisconnectEndsAPendingAttemptWithOneFailure) {
    _communicator->Start();
    _communicator->Disconnect();
    _communicator->Disconnect();
    RunFor(3s);
    EXPECT_THAT(_failures, ElementsAre(false));
    EXPECT_FALSE(Wire().Started());
}

TEST_F(QuorinCommunicatorTest, AStartRightAfterADisconnectHearsNothingOfTheOldConnection) {
    LogIn();
    _auth->AutoLogin = false;
    _communicator->Disconnect();
    EXPECT_THAT(_failures, ElementsAre(false));

    _communicator->Start();
    UnauthorizedRequest::Create(&*_communicator, "a.b")->Request();
    Wire().Open();
    Step(2);
    EXPECT_THAT(_failures, ElementsAre(false));
    EXPECT_THAT(Sent("a.b"), SizeIs(1));
}

TEST_F(QuorinCommunicatorTest, AHandlerCanCallOffTheRestore) {
    _communicator->ConnectionFailed.Add(&_owner, [&](bool) { _communicator->Dispose(); });
    Connect();
    LoseConnection();
    RunFor(3s);
    EXPECT_THAT(_transports.made, SizeIs(1));
}

TEST_F(QuorinCommunicatorTest, DropsPendingRequestsWithTheTransportAndCallsNone) {
    LogIn();
    UnauthorizedRequest::Create(&*_communicator, "a.b")->Request([](auto&&...) { ADD_FAILURE(); });
    _communicator->ConnectionFailed.Add(&_owner, [&](bool) { EXPECT_THAT(_communicator->Requests(), IsEmpty()); });
    LoseConnection();
    EXPECT_THAT(_failures, ElementsAre(true));
    EXPECT_FALSE(Engine::RealTimeHold::Any());
}

TEST_F(QuorinCommunicatorTest, StartsAgainAfterDispose) {
    int destroyed = 0;
    _communicator->PreDestroy.Add(&_owner, [] { throw std::runtime_error("broken"); });
    _communicator->PreDestroy.Add(&_owner, [&] { ++destroyed; });
    LogIn();
    _communicator->Dispose();
    EXPECT_FALSE(Wire().Started());
    LogIn();
    Step(2);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(_logins, 2);
    EXPECT_THAT(_failures, IsEmpty());
}

TEST_F(QuorinCommunicatorTest, SurvivesAHandlerThatDestroysIt) {
    const auto destroy = [&](auto&&...) { _communicator.reset(); };
    LogIn();
    _communicator->MessageReceived.Add(&_owner, destroy);
    Wire().Receive({{"t", "kick"}, {"ackID", 1}});
    Step();
    EXPECT_THAT(_hub.Events("ErrorCode not ok"), SizeIs(1));
    EXPECT_FALSE(Wire().Started());

    MakeContext();
    Connect();
    _communicator->ConnectionFailed.Add(&_owner, destroy);
    LoseConnection();
    RunFor(3s);
    EXPECT_FALSE(Wire().Started());

    MakeContext();
    Connect();
    _communicator->ConnectionDisrupted.Add(&_owner, destroy);
    Wire().Close();
    _communicator->Start();
    EXPECT_FALSE(Wire().Started());
}

} // namespace
} // namespace Corvane::Quorin
