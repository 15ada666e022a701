#pragma once

#include "backend/services/context/IQuorinContextReference.h"
#include "game/core/MonoSingleton.h"

#include <memory>
#include <string>

namespace Corvane::Quorin {
class AuthBinding;
class QuorinApiContext;
class UserAttributes;
} // namespace Corvane::Quorin

namespace Tamberlo::Game {

/// Holds the game's one backend context and keeps it logged in, trying again a second after every failure, for ever.
/// It sends `OnLoginSucceed` and `OnUserAttributesReceived` for each login.
class Server : public MonoSingleton<Server>, public Corvane::Quorin::IQuorinContextReference {
public:
    Server();
    ~Server() override;

    /// The first call makes the context.
    Corvane::Quorin::QuorinApiContext& Quorin();
    Corvane::Quorin::UserAttributes& UserAttributes();
    Corvane::Quorin::QuorinContext* TryGetQuorinContext() const override;

    /// Whether the attributes have come over the present connection, and so are the logged-in user's.
    bool HasUserAttributes() const { return _hasUserAttributes; }

    void Connect();

private:
    void InitSingleton() override { Object().KeepAcrossLoads(); }

    Engine::Task<> Reconnect();
    void AddQuorinListeners();
    void RemoveQuorinListeners();

    void OnConnectionFailed(bool willRestore);
    void OnAccountBindingCollision(Corvane::Quorin::AuthBinding& binding, const std::string& userName);
    void OnAuthReset(const std::string& errorCode);
    void OnLoginRequested();
    void OnLoginSucceeded();
    void OnUserDataUpdated(const std::string& errorCode, const Corvane::Quorin::UserAttributes& data);
    void OnReporterLogSaved();

    std::unique_ptr<Corvane::Quorin::QuorinApiContext> _quorinContext;
    bool _isManualDisconnected = false;
    bool _hasUserAttributes = false;
};

} // namespace Tamberlo::Game
