#pragma once

#include "backend/client/analytics/QuorinAnalyticsTracker.h"
#include "backend/client/json/PlatformJSON.h"

#include <gtest/gtest.h>

#include <map>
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

inline void RecordingHub::TrackEvent(const std::string& name, const Engine::Json& properties) {
    EXPECT_EQ(name, "Quorin Event");
    events.push_back(FromPlatformJSON(properties).To<QuorinObject>().value());
}

inline std::vector<QuorinObject> RecordingHub::Events(std::string_view eventType) const {
    std::vector<QuorinObject> found = events;
    std::erase_if(found, [&](const QuorinObject& event) { return event["event_type"] != eventType; });
    return found;
}

} // namespace Corvane::Quorin
