#pragma once

#include "backend/client/message/QuorinObject.h"
#include "engine/core/Time.h"
#include "framework/analytics/backend/IQuorinCommunicatorAnalyticsTracker.h"
#include "framework/analytics/backend/IQuorinConfigLoadingAnalyticsTracker.h"

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace Corvane::Quorin {

using Framework::Analytics::IQuorinCommunicatorAnalyticsTracker;
using Framework::Analytics::IQuorinConfigLoadingAnalyticsTracker;
using Framework::Analytics::QuorinConfigLoadingStatistics;

/// A second sink for the replies that are not "ok", for debugging.
class IQuorinErrorsTracker {
public:
    virtual ~IQuorinErrorsTracker() = default;
    virtual void TrackNotOk(const QuorinObject& properties) = 0;
};

/// The unit of the times in the backend's events.
inline double Milliseconds(Engine::Seconds span) {
    return span / 1ms;
}

/// The backend's own analytics for one context, forwarded to the application's hub on the main thread. Events are
/// dropped while the hub is not ready; the user id and the debug id wait for it.
class QuorinAnalyticsTracker final : public IQuorinConfigLoadingAnalyticsTracker,
                                     public std::enable_shared_from_this<QuorinAnalyticsTracker> {
public:
    static constexpr const char* EVENT_NAME = "Quorin Event";
    static constexpr const char* EVENT_COMMUNICATOR_START_CONNECTION = "Communicator Start Connection";
    static constexpr const char* EVENT_COMMUNICATOR_CONNECTED = "Communicator Connected";
    static constexpr const char* EVENT_COMMUNICATOR_DISCONNECTED = "Communicator Disconnected";
    static constexpr const char* EVENT_ERROR_CODE_NOT_OK = "ErrorCode not ok";

    QuorinAnalyticsTracker(int contextId, IQuorinCommunicatorAnalyticsTracker* externalTracker,
                           std::shared_ptr<IQuorinErrorsTracker> errorsTracker)
        : _contextId(contextId), _errorsTracker(std::move(errorsTracker)), _externalTracker(externalTracker) {}

    // For the main thread.
    void SetExternalTracker(IQuorinCommunicatorAnalyticsTracker* externalTracker);
    void SetUserId(std::string uid);
    void SetDebugId(std::string id);
    void TrackErrorCodeNotOk(const std::string& messageType, const std::string& errorCode, const QuorinObject* data);
    bool ConnectionEventsEnabled = true;

    // For any thread.
    void TrackEvent(std::string_view name, QuorinObject properties = {});
    void TrackError(std::string_view name, std::exception_ptr exception, QuorinObject properties = {});
    void TrackQuorinConfigLoadingStats(const QuorinConfigLoadingStatistics& statistics) override;

    /// Where the current connection attempt goes.
    std::string ConnectionUrl() const;
    void SetConnectionUrl(std::string url);

    std::atomic<Engine::Seconds> PingTime{};
    std::atomic<Engine::Seconds> ServerReaction{};
    std::atomic<Engine::Seconds> ConnectionEstablishmentTime{};
    std::atomic<Engine::Seconds> UdpConnectionTime{};

private:
    bool CheckReady();
    void AddContext(QuorinObject& properties) const;
    void AddEventProperties(std::string_view name, QuorinObject& properties) const;
    void OnMainThread(std::function<void()> work);

    const int _contextId;
    const std::shared_ptr<IQuorinErrorsTracker> _errorsTracker;
    IQuorinCommunicatorAnalyticsTracker* _externalTracker;
    std::optional<std::string> _pendingUserId;
    std::optional<std::string> _pendingDebugId;
    mutable std::mutex _urlMutex;
    std::string _connectionUrl;
};

} // namespace Corvane::Quorin
