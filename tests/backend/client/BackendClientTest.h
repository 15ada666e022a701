#pragma once

#include "backend/client/locator/QuorinServices.h"
#include "tests/backend/client/MessagePrinters.h"
#include "tests/support/EngineTest.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Quorin {

/// Stands in for the analytics hub and keeps what it is told.
struct RecordingHub final : IQuorinCommunicatorAnalyticsTracker, IQuorinConfigLoadingAnalyticsTracker {
    bool IsInitialized() const override { return initialized; }
    void SetUserId(const std::string& uid) override { userId = uid; }
    void SetUserProperty(const std::string& name, const std::string& value) override { userProperties[name] = value; }
    void TrackEvent(const std::string& name, const Engine::Json& properties) override;
    void TrackError(const std::string& name, std::exception_ptr, const Engine::Json&) override {
        errors.push_back(name);
    }
    bool CheckErrorCodeTracking(const std::string&, const std::string& code) const override {
        return code != "ignored";
    }
    void TrackQuorinConfigLoadingStats(const QuorinConfigLoadingStatistics& report) override {
        reports.push_back(report);
    }

    /// The properties of the backend's events of that name.
    std::vector<QuorinObject> Events(std::string_view eventType) const;

    bool initialized = true;
    std::string userId;
    std::map<std::string, std::string> userProperties;
    std::vector<QuorinObject> events;
    std::vector<std::string> errors;
    std::vector<QuorinConfigLoadingStatistics> reports;
};

/// The engine's services, but for the HTTP client when one is given.
std::unique_ptr<IQuorinServiceLocatorFactory> MakeServices(std::unique_ptr<IHttpClientFactory> http = nullptr);

/// A running engine with the backend client's services and a recording hub.
class BackendClientTest : public Testing::EngineTest {
protected:
    explicit BackendClientTest(std::unique_ptr<IHttpClientFactory> http = nullptr);

    /// Hides the engine's, to install the services again.
    void Restart();

    RecordingHub _hub;
};

} // namespace Corvane::Quorin
