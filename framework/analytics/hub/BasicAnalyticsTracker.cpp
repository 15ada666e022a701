/*
 * Collects reports and hands them to the registered modules, choosing them by the interfaces they
 * implement. A report about an event first refreshes the shared common properties and sends them
 * out, then sends the event, so modules already hold current values when it arrives. Modules are
 * registered first; Initialize then reports the start and waits for the configuration, whose
 * callback switches modules on or off, repeats the user properties and reports experiments. Frame
 * and pause callbacks feed the frame rate and the in-app time, which the refreshes read.
 */
#include "framework/analytics/hub/BasicAnalyticsTracker.h"

#include "engine/core/Device.h"
#include "engine/core/Loop.h"
#include "engine/core/MainThread.h"
#include "engine/core/Strings.h"
#include "framework/services/config/Config.h"
#include "framework/services/firebase/FirebaseHelper.h"
#include "framework/services/runtime/SharedPrefs.h"
#include "framework/services/runtime/ValueText.h"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace Corvane::Framework::Analytics {
namespace {

using Engine::Json;
namespace Log = Engine::Log;

// These name values kept between runs. Under a changed key the old value is no longer found: the
// install date would start again from now, and all experiments would count as changed.
constexpr auto InstallDateKey = "installDateTS";
constexpr auto ABTestsKey = "Analytics.ABTests";
constexpr auto FireCountKey = "Analytics.QuorinConfigLoadingStatisticsFireCount";

// Anything but a string, such as a number or a missing value read as null, gives a default-made
// property value.
UserPropertyValue TextOrAbsent(const Json& text) {
    return text.is_string() ? UserPropertyValue(text.get<std::string>()) : UserPropertyValue();
}

/// Whatever cannot be read counts as no report.
Json LoadReportedTests() {
    try {
        // With nothing stored yet, the "{}" gives an empty object, so on a first run each
        // experiment counts as new.
        return Engine::ParseJson(SharedPrefs::GetString(ABTestsKey, "{}"), ABTestsKey);
    } catch (const Engine::DataError&) {
        // A JSON null has no keys: contains() answers false on it, so TrackTests reports all
        // experiments again.
        return nullptr;
    }
}

} // namespace

BasicAnalyticsTracker::BasicAnalyticsTracker() {
    _commonEventProperties.AppVersion = Engine::AppInfo::Get().version;
    _commonEventProperties.SessionId();
    _commonEventProperties.TotalInAppTime();

    // `this` is the key of these subscriptions, and Dispose removes them by it.
    Log::MainThreadLines().Add(this, &BasicAnalyticsTracker::LogCallback);
    Engine::Loop::Get().BeforeRender.Add(this, &BasicAnalyticsTracker::OnBeforeRender);
    Engine::Loop::Get().PauseChanged.Add(this, &BasicAnalyticsTracker::OnApplicationPause);
}

void BasicAnalyticsTracker::Dispose() {
    Log::MainThreadLines().Remove(this);
    Engine::Loop::Get().BeforeRender.Remove(this);
    Engine::Loop::Get().PauseChanged.Remove(this);
    _testsActivationService.Stop();
}

void BasicAnalyticsTracker::RegisterTracker(std::shared_ptr<IAnalyticsTrackerModule> tracker,
                                            const std::string& configKey) {
    // The same module is taken once. A second registration is ignored even if it brings another
    // configKey; the first key stays.
    if (std::ranges::find(_trackers, tracker, &Registered::tracker) != _trackers.end()) {
        return;
    }
    IAnalyticsTrackerModule* added = _trackers.emplace_back(std::move(tracker), configKey).tracker.get();
    // A new source gets the attribution trackers already registered, and a new receiver goes to
    // the sources already registered, so a pair can meet whichever of the two comes first. A
    // module that is both takes just the first branch.
    if (auto* source = dynamic_cast<IAttributionAnalyticsSource*>(added)) {
        ForEachTracker<IAttributionAnalyticsTracker>([&](auto& known) { source->RegisterAttributionTracker(known); });
    } else if (auto* receiver = dynamic_cast<IAttributionReceiver*>(added)) {
        // Broadcast takes its arguments as const references; std::ref lets the receiver through as
        // an object that can be changed.
        Broadcast(&IAttributionAnalyticsSource::RegisterAttributionTracker, std::ref(*receiver));
    }
}

void BasicAnalyticsTracker::Initialize(Config& config) {
    SetUserProperty("BuildTarget", "Google Play");
    // This runs before the configuration's switches are applied, so the start event does not wait
    // for them.
    TrackAppStart();
    // The configuration is not in _trackers, so RegisterTracker does not connect it to the
    // sources; if it takes attribution, that happens here.
    if (auto* receiver = dynamic_cast<IAttributionAnalyticsTracker*>(&config)) {
        Broadcast(&IAttributionAnalyticsSource::RegisterAttributionTracker, std::ref(*receiver));
    }
    config.AddOnInitializedCallback(this, &BasicAnalyticsTracker::OnConfigInitialized);
    _testsActivationService.Start(_commonEventProperties.SessionId(), config);
    QuorinTestsService::Initialize(_commonEventProperties.SessionId());
    FirebaseHelper::GetPushToken(Guard(&BasicAnalyticsTracker::SetPushToken));
}

void BasicAnalyticsTracker::TrackAppStart() {
    // Zero means that no date is stored. On later starts the stored date must still be put into
    // the common properties and the context, which start without it in each run.
    if (const int installed = InstallTimestamp()) {
        RefreshInstallDate(installed);
    } else {
        SetRegistrationTimestamp(static_cast<int>(Engine::Time::UnixSeconds()));
    }
    TrackEvent("App started", {{"count", _commonEventProperties.SessionId()}});
}

void BasicAnalyticsTracker::SetRegistrationTimestamp(int regTS) {
    const int stored = InstallTimestamp();
    // Zero and negative times are ignored, and a stored 0 gives way to any positive time. With
    // 1700000000 stored, 1690000000 replaces it, while 1710000000 changes nothing.
    if (regTS > 0 && (stored == 0 || regTS < stored)) {
        SharedPrefs::SetInt(InstallDateKey, regTS);
        RefreshInstallDate(regTS);
    }
}

int BasicAnalyticsTracker::InstallTimestamp() const {
    return SharedPrefs::GetInt(InstallDateKey);
}

void BasicAnalyticsTracker::RefreshInstallDate(int timestamp) {
    _commonEventProperties.SetInstallDate(timestamp);
    // The text is in UTC with the month first: 86400 becomes "01/02/1970 00:00:00". Modules see it
    // at the next refresh.
    _context.Set("installDate", fmt::format("{:%m/%d/%Y %H:%M:%S}", fmt::gmtime(std::time_t{timestamp})));
}

void BasicAnalyticsTracker::OnConfigInitialized(Config& config) {
    // If no module has a config key, none is switched at all. One key is enough for the modules
    // without a key to be switched too, and those are enabled.
    if (std::ranges::any_of(_trackers, [](const Registered& registered) { return !registered.configKey.empty(); })) {
        SwitchTrackers(config);
    }
    // A module that was off until now may have dropped them.
    for (const auto& [name, value] : _userProperties) {
        // This goes round SetUserProperty, whose cache would hold back unchanged values. It must
        // follow SwitchTrackers, so that modules just enabled get the values, and it precedes
        // TrackTests, so that what that sets is not sent twice.
        Broadcast(&ISetUserPropertyAnalyticsTracker::SetUserProperty, name, value);
    }
    TrackTests(config);
}

void BasicAnalyticsTracker::SwitchTrackers(const Config& config) {
    for (const auto& [registered, configKey] : _trackers) {
        // Only event modules have a switch; for the others a configKey has no effect.
        auto* tracker = dynamic_cast<IEventAnalyticsTracker*>(registered.get());
        if (!tracker) {
            continue;
        }
        const std::string name = Engine::TypeName(typeid(*tracker));
        if (configKey.empty()) {
            Log::Info("[BasicAnalyticsTracker] No config key is specified for the tracker of type {}. "
                      "Set enabled = true",
                      name);
            tracker->SetEnabled(true);
        } else {
            const bool enabled = config.GetConfigValue(configKey, true);
            tracker->SetEnabled(enabled);
            Log::Info("[BasicAnalyticsTracker] tracker {} enabled = {}", name, FlagText(enabled));
        }
    }
}

void BasicAnalyticsTracker::SetEnabled(bool enabled) {
    Broadcast(&IEventAnalyticsTracker::SetEnabled, enabled);
}

void BasicAnalyticsTracker::RefreshCommonEventProperties() {
    Json& custom = _commonEventProperties.CustomProperties();
    // The custom properties live on between refreshes. A context value replaces a custom one of
    // the same name, and a name that is gone from the context would stay here.
    custom.update(_context.Flatten());
    _commonEventProperties.SessionTime = Engine::Time::Real() - _sessionStart;
    _commonEventProperties.InternetStatus = ToString(Engine::Device::GetReachability());
    // The frame time is zero until a frame has been measured, and dividing by it must be avoided.
    // A frame of 0.0167 s gives 60. One of 3 s rounds to 0 and is left out, so the previous "fps"
    // stays.
    if (const auto frame = static_cast<float>(_frameDeltaTime.count()); frame > 0) {
        if (const long fps = std::lrint(1 / frame); fps >= 1) {
            custom["fps"] = fps;
        }
    }
    // The subclass comes last, so it can override the values set above, and before the broadcast,
    // so that its values go out with them.
    UpdateCommonEventProperties();
    Broadcast(&ICommonEventPropertiesTracker::SetCommonEventProperties, _commonEventProperties);
}

void BasicAnalyticsTracker::OnBeforeRender() {
    // The first frame after a pause is as long as the pause was.
    if (std::exchange(_frameSpansPause, _actualPauseStatus)) {
        return;
    }
    _frameDeltaTime = Engine::Time::RealDelta();
    _accumulatedFrameDeltaTime += _frameDeltaTime;
    // Only whole seconds move to the total and the rest is carried over: 0.99 s plus a frame of
    // 0.02 s adds 1 s and keeps 0.01 s.
    if (const auto whole = std::chrono::floor<std::chrono::seconds>(_accumulatedFrameDeltaTime); whole >= 1s) {
        _accumulatedFrameDeltaTime -= whole;
        _commonEventProperties.SetTotalInAppTime(_commonEventProperties.TotalInAppTime() + whole);
    }
}

void BasicAnalyticsTracker::TrackEvent(const std::string& type, const Json& properties) {
    RefreshCommonEventProperties();
    Json typed = properties;
    // Null properties, as the short overload passes them, turn into an object at this assignment.
    // A caller's own "_event_type_" is overwritten.
    typed["_event_type_"] = type;
    Broadcast(&IEventAnalyticsTracker::TrackEvent, type, typed);
}

void BasicAnalyticsTracker::TrackEvent(const std::string& type) {
    TrackEvent(type, nullptr);
}

void BasicAnalyticsTracker::LogCallback(const Engine::LogLine& line) {
    // Log lines of other types, plain errors included, are not reported.
    if (line.type == Engine::LogType::Exception) {
        TrackError(line.text, nullptr, {{"stackTrace", line.stackTrace}});
    }
}

void BasicAnalyticsTracker::TrackError(const std::string& name, std::exception_ptr exception, const Json& properties) {
    RefreshCommonEventProperties();
    Json error = properties;
    error["type"] = "Exception";
    // With an exception, "logh" joins both texts: "Load" and "bad file" give "Load - bad file".
    // Without one, a "stackTrace" from the caller is kept, which is how the trace from LogCallback
    // gets through.
    if (exception) {
        const std::string description = Engine::DescribeException(exception);
        error["logh"] = name + " - " + description;
        error["stackTrace"] = ""; // An exception does not carry one.
        error["exception"] = description;
    } else {
        error["logh"] = name;
    }
    // A module gets one of the two forms. Error modules get the typed call, which carries no
    // properties; the collected `error` goes to the other event modules.
    ForEachTracker<IErrorAnalyticsTracker, IEventAnalyticsTracker>(
        [&](auto& tracker) { exception ? tracker.TrackError(exception, name) : tracker.TrackError(name, ""); },
        [&](auto& tracker) { tracker.TrackEvent("Error", error); });
}

void BasicAnalyticsTracker::OnApplicationPause(bool pause) {
    // A repeated signal of the same state ends here, so each change is reported once.
    if (std::exchange(_actualPauseStatus, pause) == pause) {
        return;
    }
    _frameSpansPause = true;
    RefreshCommonEventProperties();
    BroadcastOrSend(pause ? "Application Paused" : "Application Unpaused", nullptr,
                    &IOnApplicationPauseListener::OnApplicationPause, pause);
}

void BasicAnalyticsTracker::SetUserId(const std::string& id) {
    if (!Engine::MainThread::IsCurrent()) {
        // The lambda copies the id, since the caller's reference may be gone when it runs. The id
        // is not cached like the user properties, so OnConfigInitialized does not send it again.
        Engine::MainThread::Post(Guard([this, id] { SetUserId(id); }));
        return;
    }
    Broadcast(&IUserIdAnalyticsTracker::SetUserId, id);
}

void BasicAnalyticsTracker::SetUserProperty(const std::string& name, const UserPropertyValue& value) {
    if (!Engine::MainThread::IsCurrent()) {
        Engine::MainThread::Post(Guard([this, name, value] { SetUserProperty(name, value); }));
        return;
    }
    // A name seen for the first time is sent whatever its value. The value is stored before the
    // broadcast, since OnConfigInitialized later repeats what is stored here.
    if (const UserPropertyValue* cached = _userProperties.Find(name); !cached || *cached != value) {
        _userProperties.Set(name, value);
        Broadcast(&ISetUserPropertyAnalyticsTracker::SetUserProperty, name, value);
    }
}

void BasicAnalyticsTracker::SetUserProperty(const std::string& name, const std::string& value) {
    SetUserProperty(name, UserPropertyValue(value));
}

void BasicAnalyticsTracker::TrackTests(const Config& config) {
    const Json experiments = ReadExperiments(config);
    const Json testName = experiments.value("test_name", Json());
    if (const std::string text = ValueText(testName); !text.empty()) {
        Log::Info("TestName = {}", text);
    }
    SetUserProperty("testName", TextOrAbsent(testName));

    const Json reported = LoadReportedTests();
    Json changed = Json::object();
    std::string report = "---- AB TESTS ----\n";
    for (const auto& [key, group] : experiments.items()) {
        // If {a: 1, b: 2} was reported and {a: 1, b: 3, c: 1} is read now, `changed` is {b: 3, c:
        // 1}. An experiment that has disappeared is not reported. The contains() test must come
        // first, because `reported` may be null or lack the key.
        if (!reported.contains(key) || reported[key] != group) {
            changed[key] = group;
            SetUserProperty(key, TextOrAbsent(group));
        }
        report += fmt::format("  {} = {}\n", key, ValueText(group));
    }
    RefreshCommonEventProperties();
    // This call is made even if nothing changed, with an empty object.
    Broadcast(&IABTestsAnalyticsTracker::TrackABTests, changed);
    // The whole current set is saved, not just the changes, and only after the broadcast: if a
    // module throws, the old set remains and the changes are reported again next time.
    SharedPrefs::SetString(ABTestsKey, Engine::ToText(experiments));
    Log::Info("{}", report);
}

void BasicAnalyticsTracker::SendTestsActivationEvent(const std::string& eventName, const Json& properties) {
    Log::Info("[BasicAnalyticsTracker] SendTestsActivationEvent");
    RefreshCommonEventProperties();
    // Both kinds of module get the same properties, but only event modules get the event name.
    BroadcastOrSend(eventName, properties, &ITestsActivationAnalyticsTracker::TrackTestsActivationEvent, properties);
}

bool BasicAnalyticsTracker::CheckErrorCodeTracking(const std::string& /*messageType*/,
                                                   const std::string& errorCode) const {
    // The answer depends on this one code alone; an empty code gives true.
    return errorCode != "userNotInClan";
}

void BasicAnalyticsTracker::TrackQuorinConfigLoadingStats(const QuorinConfigLoadingStatistics& statistics) {
    QuorinConfigLoadingStatistics numbered = statistics;
    // The number is the count of earlier reports over all runs: the first gets 0, the second 1.
    // The next number is stored before the broadcast, so a module that throws does not make it
    // repeat.
    numbered.FireCount = SharedPrefs::GetInt(FireCountKey);
    SharedPrefs::SetInt(FireCountKey, numbered.FireCount + 1);
    Broadcast(&IQuorinConfigLoadingAnalyticsTracker::TrackQuorinConfigLoadingStats, numbered);
}

} // namespace Corvane::Framework::Analytics
