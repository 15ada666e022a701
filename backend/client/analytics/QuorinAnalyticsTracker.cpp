/*
 * Completes events and errors with the context, and events also with version and timings, then
 * passes them to the hub. Calls meant for any thread hop to the main thread first, while
 * TrackErrorCodeNotOk calls the hub directly and so must already be there. CheckReady is the gate
 * for events, errors and ids: it must return true before the hub pointer is used, and it also
 * delivers ids that were set too early.
 */
#include "backend/client/analytics/QuorinAnalyticsTracker.h"

#include "backend/client/json/PlatformJSON.h"
#include "backend/client/locator/PackageInfo.h"
#include "backend/client/locator/QuorinServices.h"
#include "backend/client/message/Secrets.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <utility>

namespace Corvane::Quorin {

void QuorinAnalyticsTracker::SetExternalTracker(IQuorinCommunicatorAnalyticsTracker* externalTracker) {
    _externalTracker = externalTracker;
    CheckReady();
}

void QuorinAnalyticsTracker::SetUserId(std::string uid) {
    // Only the latest id waits; a newer one replaces it.
    _pendingUserId = std::move(uid);
    CheckReady();
}

void QuorinAnalyticsTracker::SetDebugId(std::string id) {
    _pendingDebugId = std::move(id);
    CheckReady();
}

void QuorinAnalyticsTracker::TrackErrorCodeNotOk(const std::string& messageType, const std::string& errorCode,
                                                 const QuorinObject* data) {
    // CheckReady has to come first, since it is what rules out a null hub before the call on its
    // right.
    if (!CheckReady() || !_externalTracker->CheckErrorCodeTracking(messageType, errorCode)) {
        return;
    }
    // Secrets are masked before the data leaves for either sink; a null data pointer becomes an
    // empty string.
    QuorinObject properties{{"message_type", messageType},
                            {"error_code", errorCode},
                            {"data", data ? MaskSecrets(*data).ToPlatformJSONString() : ""}};
    AddEventProperties(EVENT_ERROR_CODE_NOT_OK, properties);
    _externalTracker->TrackEvent(EVENT_NAME, ToPlatformJSON(properties));
    if (_errorsTracker) {
        // The second sink gets only what the hub's own filter let through above.
        _errorsTracker->TrackNotOk(properties);
    }
}

void QuorinAnalyticsTracker::TrackEvent(std::string_view name, QuorinObject properties) {
    // Filled in on the calling thread, so that the ping and reaction times are those of the event
    // and not of the later frame that sends it.
    AddEventProperties(name, properties);
    OnMainThread([this, properties = std::move(properties)] {
        if (CheckReady()) {
            _externalTracker->TrackEvent(EVENT_NAME, ToPlatformJSON(properties));
        }
    });
}

void QuorinAnalyticsTracker::TrackError(std::string_view name, std::exception_ptr exception, QuorinObject properties) {
    // Errors carry the context but no package version or timings.
    AddContext(properties);
    // The name is copied into a string because the caller's view may be gone when the work runs.
    OnMainThread(
        [this, name = std::string(name), exception = std::move(exception), properties = std::move(properties)] {
            if (CheckReady()) {
                _externalTracker->TrackError(name, exception, ToPlatformJSON(properties));
            }
        });
}

void QuorinAnalyticsTracker::TrackQuorinConfigLoadingStats(const QuorinConfigLoadingStatistics& statistics) {
    OnMainThread([this, statistics] {
        // This skips CheckReady, so a hub that is not yet initialized gets the statistics too. The
        // cast gives null both for no hub and for one without this interface, and then they are
        // dropped.
        if (auto* tracker = dynamic_cast<IQuorinConfigLoadingAnalyticsTracker*>(_externalTracker)) {
            tracker->TrackQuorinConfigLoadingStats(statistics);
        }
    });
}

std::string QuorinAnalyticsTracker::ConnectionUrl() const {
    const std::lock_guard lock(_urlMutex);
    return _connectionUrl;
}

void QuorinAnalyticsTracker::SetConnectionUrl(std::string url) {
    const std::lock_guard lock(_urlMutex);
    _connectionUrl = std::move(url);
}

/// Whether the hub takes calls; when it does, the ids that waited for it are handed over.
bool QuorinAnalyticsTracker::CheckReady() {
    if (!_externalTracker || !_externalTracker->IsInitialized()) {
        return false;
    }
    // The exchange empties the waiting id for every context, but only context 0 passes it on, so
    // the other contexts do not overwrite the hub's user.
    if (const auto userId = std::exchange(_pendingUserId, std::nullopt); userId && _contextId == 0) {
        _externalTracker->SetUserId(*userId);
    }
    if (const auto debugId = std::exchange(_pendingDebugId, std::nullopt)) {
        // Context 0 uses the plain key, while context 2, for example, writes "2 debugID", which
        // keeps their values apart.
        _externalTracker->SetUserProperty(_contextId == 0 ? "debugID" : fmt::format("{} debugID", _contextId),
                                          *debugId);
    }
    return true;
}

void QuorinAnalyticsTracker::AddContext(QuorinObject& properties) const {
    if (_contextId != 0) {
        properties["qourin_context"] = _contextId; // Reports rely on this spelling.
    }
}

void QuorinAnalyticsTracker::AddEventProperties(std::string_view name, QuorinObject& properties) const {
    // The hub gets each event under the same EVENT_NAME, so this property is what tells them
    // apart.
    properties["event_type"] = name;
    properties["quorin_package_version"] = PackageInfo::VERSION_NAME;
    AddContext(properties);
    // A time of 0 is left out rather than reported; a ping of 45 ms is sent as 45.
    if (const double ping = Milliseconds(PingTime); ping > 0) {
        properties["ping_time"] = ping;
    }
    if (const double reaction = Milliseconds(ServerReaction); reaction > 0) {
        properties["server_reaction"] = reaction;
    }
}

void QuorinAnalyticsTracker::OnMainThread(std::function<void()> work) {
    // The captured self keeps the tracker alive until the work has run, which is why callers can
    // capture a bare this. It also means that the tracker must be owned by a shared_ptr.
    QuorinServices::MainThreadRunner().RunInMainThread([self = shared_from_this(), work = std::move(work)] { work(); });
}

} // namespace Corvane::Quorin
