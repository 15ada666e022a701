#include "platform/desktop/DesktopNotifications.h"

#include "engine/core/Loop.h"
#include "engine/core/MainThread.h"
#include "engine/core/Settings.h"
#include "engine/core/Waits.h"
#include "platform/desktop/Answer.h"
#include "platform/desktop/Sheet.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Platform {
namespace {

using Engine::Json;

constexpr auto ListedFor = 8s;

std::int64_t ToSeconds(Engine::UtcTime time) {
    return floor<std::chrono::seconds>(time).time_since_epoch().count();
}

Engine::UtcTime FromSeconds(const Json& seconds) {
    return Engine::UtcTime(std::chrono::seconds(seconds.get<std::uint32_t>()));
}

} // namespace

DesktopNotifications::DesktopNotifications() {
    _file.Load([this](const Json& state) {
        _lastSeen = FromSeconds(state.at("lastSeen"));
        for (const Json& entry : state.at("scheduled")) {
            _scheduled.push_back(
                {entry.at("title"), entry.at("body"), FromSeconds(entry.at("time")), entry.at("data")});
        }
    });
    Engine::Loop::Get().PauseChanged.Add(this, &DesktopNotifications::OnPauseChanged);
}

DesktopNotifications::~DesktopNotifications() {
    Flush();
}

int DesktopNotifications::SystemVersion() const {
    return Engine::Settings::GetInt("desktop.notifications.systemVersion");
}

void DesktopNotifications::Initialize(const NotificationChannel&) {
    if (!_initialized && !_starting.IsRunning()) {
        _starting = Run(Start());
    }
}

bool DesktopNotifications::Schedule(const LocalNotification& notification) {
    _scheduled.push_back(notification);
    SaveSoon();
    return true;
}

void DesktopNotifications::CancelAll() {
    _scheduled.clear();
    SaveSoon();
}

Engine::Task<> DesktopNotifications::Start() {
    if (co_await Answer("notifications.start") == Outcome::Ok) {
        _initialized = true;
        OnReturn();
    }
}

void DesktopNotifications::OnPauseChanged(bool paused) {
    if (_initialized) {
        paused ? SaveSoon() : OnReturn();
    }
}

void DesktopNotifications::OnReturn() {
    const auto isPast = [now = Engine::Time::UtcNow()](const auto& entry) { return entry.deliveryTime <= now; };
    std::vector<LocalNotification> due;
    std::ranges::copy_if(_scheduled, std::back_inserter(due),
                         [&](const auto& entry) { return isPast(entry) && entry.deliveryTime > _lastSeen; });
    std::erase_if(_scheduled, [&](const auto& entry) { return _clearOnForeground || isPast(entry); });
    SaveSoon();
    if (!due.empty()) {
        _listing.Stop();
        _listing = Run(List(std::move(due)));
    }
}

Engine::Task<> DesktopNotifications::List(std::vector<LocalNotification> due) {
    // Until the next frame, real time has not caught up with the absence, and the listing would end at once.
    co_await Engine::NextFrame();
    std::ranges::sort(due, std::greater(), &LocalNotification::deliveryTime);
    const auto rowName = [](std::size_t index) { return fmt::format("Row{}", index + 1); };
    Sheet sheet("SheetNotifications");
    for (std::size_t i = 0; i < due.size() && sheet.Find(rowName(i)); ++i) {
        sheet.SetActive(rowName(i), true);
        sheet.SetText(rowName(i) + "/Title", due[i].title);
        sheet.SetText(rowName(i) + "/Body", due[i].body);
    }
    const std::string choice = co_await sheet.Choice(ListedFor);
    for (std::size_t i = 0; i < due.size(); ++i) {
        if (choice == rowName(i)) {
            Opened.RaiseGuarded(due[i]);
        }
    }
}

// A refresh changes the schedule many times in a row; posted work runs once after it, also in the background.
void DesktopNotifications::SaveSoon() {
    _lastSeen = Engine::Time::UtcNow();
    if (!std::exchange(_unsaved, true)) {
        Engine::MainThread::Post(Guard(&DesktopNotifications::Flush));
    }
}

void DesktopNotifications::Flush() {
    if (!std::exchange(_unsaved, false)) {
        return;
    }
    Json scheduled = Json::array();
    for (const LocalNotification& entry : _scheduled) {
        scheduled.push_back({{"title", entry.title},
                             {"body", entry.body},
                             {"time", ToSeconds(entry.deliveryTime)},
                             {"data", entry.data}});
    }
    _file.Save({{"lastSeen", ToSeconds(_lastSeen)}, {"scheduled", scheduled}});
}

} // namespace Platform
