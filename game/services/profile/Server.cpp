/*
 * Makes the backend context on first use, connects it and turns its callbacks into messages on the
 * bus. A login request starts the fetch of the attributes, and their arrival sets the flag that
 * ties them to the present login. A lost connection clears that flag and, unless the backend
 * restores it, leads to a new attempt after a delay. A binding collision resets the credentials
 * and then disconnects on purpose, so it ends in that same path.
 */
#include "game/services/profile/Server.h"

#include "backend/client/core/QuorinErrorCodes.h"
#include "backend/services/adapters/QuorinConfigExtention.h"
#include "backend/services/context/QuorinApiContextFactory.h"
#include "backend/services/identity/Bindings.h"
#include "engine/core/Waits.h"
#include "game/core/DebugLog.h"
#include "game/core/MainMessageBus.h"
#include "game/core/PlayerPrefsHelper.h"
#include "game/core/TestLogic.h"
#include "game/services/analytics/AnalyticCore.h"
#include "game/services/console/LogConsole.h"
#include "game/services/profile/LocalProfile.h"

#include <utility>

namespace Tamberlo::Game {

ENGINE_COMPONENT(Server);

namespace Backend = Corvane::Quorin;

namespace {

constexpr auto ReconnectDelay = 1000ms;
constexpr char UserIdKey[] = "id";

// The reference is taken by value, so the coroutine has its own copy while it is suspended.
Engine::Task<> SendLog(Engine::Ref<Backend::LogReporter> reporter) {
    co_await reporter->SendAsync();
}

} // namespace

// The constructor and destructor are defined here because the header only declares the context's
// type, and `unique_ptr` needs the whole type to delete it.
Server::Server() = default;
Server::~Server() = default;

Backend::QuorinApiContext& Server::Quorin() {
    if (!_quorinContext) {
        _quorinContext = Backend::QuorinApiContextFactory().CreateContext(0);
    }
    return *_quorinContext;
}

Backend::UserAttributes& Server::UserAttributes() {
    return Quorin().Api().UserAttr.UserAttributes;
}

// Null until `Quorin` has been called; asking here does not make the context.
Backend::QuorinContext* Server::TryGetQuorinContext() const {
    return _quorinContext.get();
}

void Server::Connect() {
    DebugLog("[Server] Connect");
    // The listeners and the configuration go in before `Start`, so that nothing the communicator
    // reports is missed.
    AddQuorinListeners();
    Backend::InitializeQuorinConfig(TestLogic::Instance(), Quorin().Config());

    Backend::AuthSubsystem& auth = Quorin().Auth();
    auth.AutomaticallyBindCollisions = false;
    auth.UseDefaultBindings = false;
    auth.GetBinding<Backend::FacebookBinding>();

    Backend::QuorinCommunicator& communicator = Quorin().Communicator();
    communicator.AllowRequestsToWaitForLogin = true;
    // Retrying is left to `Reconnect`, which runs when a failure comes with `willRestore` false.
    communicator.RestoreConnectionAttempts = 0;
    communicator.Start();

    // `Connect` runs again after failures. Without the removal, one saved log could be sent
    // several times.
    LogConsole::LogSaved().Remove(this);
    LogConsole::LogSaved().Add(this, &Server::OnReporterLogSaved);
}

Engine::Task<> Server::Reconnect() {
    // With the listeners off during the delay, a further failure cannot start a second `Reconnect`
    // beside this one. If the connection is back by the end of it, only the listeners are missing.
    RemoveQuorinListeners();
    co_await Engine::Delay(ReconnectDelay);
    if (Quorin().Communicator().Connected()) {
        AddQuorinListeners();
    } else {
        Connect();
    }
}

void Server::AddQuorinListeners() {
    // Removing first lets this be called repeatedly without an event reaching the same handler
    // twice.
    RemoveQuorinListeners();
    Quorin().Communicator().ConnectionFailed.Add(this, &Server::OnConnectionFailed);
    Backend::AuthSubsystem& auth = Quorin().Auth();
    auth.AccountBindingCollision.Add(this, &Server::OnAccountBindingCollision);
    auth.LoginRequested.Add(this, &Server::OnLoginRequested);
    auth.LoginSucceeded.Add(this, &Server::OnLoginSucceeded);
}

void Server::RemoveQuorinListeners() {
    Quorin().Communicator().ConnectionFailed.Remove(this);
    Backend::AuthSubsystem& auth = Quorin().Auth();
    auth.AccountBindingCollision.Remove(this);
    auth.LoginRequested.Remove(this);
    auth.LoginSucceeded.Remove(this);
}

void Server::OnConnectionFailed(bool willRestore) {
    // The flag is read and cleared in one step, so it marks a single disconnection. It changes
    // only the log text: a manual disconnection reconnects like any other.
    if (std::exchange(_isManualDisconnected, false)) {
        DebugLog("[Server] Disconnected manually (willRestore {})", willRestore);
    } else {
        DebugLog("[Server] OnConnectionFailed (willRestore {})", willRestore);
    }
    // The next login may be another user's, so the writes that wait are dropped. The prefs hold their values.
    _hasUserAttributes = false;
    UserAttributes().Dispose();
    if (!willRestore) {
        Run(Reconnect());
    }
}

void Server::OnAccountBindingCollision(Backend::AuthBinding& binding, const std::string& /*userName*/) {
    DebugLog("[Server] OnAccountBindingCollision");
    // Before the reply stores the other user's credentials: the credentials and the prefs are two files, and a game
    // killed between their writes must not take the other user's profile for its own.
    LocalProfile::MarkAnotherUsers(Quorin().Auth().UserID());
    binding.ResetAuth(Guard(&Server::OnAuthReset));
}

void Server::OnAuthReset(const std::string& errorCode) {
    DebugLog("[Server] ResetAuth (errorCode {})", errorCode);
    if (errorCode == Backend::QuorinErrorCodes::Ok) {
        // Set before `Disconnect`, so that `OnConnectionFailed` finds it even if it is called from
        // within.
        _isManualDisconnected = true;
        Quorin().Auth().ClearAllBindings();
        Quorin().Communicator().Disconnect();
    } else {
        LocalProfile::ClearAnotherUsersIfLeft(Quorin().Auth().UserID());
    }
}

void Server::OnLoginRequested() {
    // Cleared before the request, so that the attributes of an earlier login do not count as this
    // user's while the new ones are on their way.
    _hasUserAttributes = false;
    Quorin().Api().UserAttr.GetAll(Guard(&Server::OnUserDataUpdated));
}

void Server::OnLoginSucceeded() {
    Backend::AuthSubsystem& auth = Quorin().Auth();
    const std::string userId = std::to_string(auth.UserID());
    DebugLog("[Server] LoggedIn  UserId {} (Just registered {})", userId, auth.JustRegistered());
    // The id is stored before the message goes out, so receivers of `OnLoginSucceed` already find
    // the new one in the prefs.
    PlayerPrefsHelper::SetString(UserIdKey, userId);
    AnalyticCore::Instance().SetUserId(userId);
    Bus().OnLoginSucceed.Send();
}

void Server::OnUserDataUpdated(const std::string& errorCode, const Backend::UserAttributes& data) {
    // This comes a frame after the reply, so the connection may be gone again.
    if (errorCode == Backend::QuorinErrorCodes::Ok && Quorin().Communicator().LoggedIn()) {
        // Set before sending, so that a receiver that asks `HasUserAttributes` gets true.
        _hasUserAttributes = true;
        Bus().OnUserAttributesReceived.Send(data);
    }
}

void Server::OnReporterLogSaved() {
    Run(SendLog(&Quorin().LogReporter()));
}

} // namespace Tamberlo::Game
