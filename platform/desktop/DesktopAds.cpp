/*
 * Plays the part of an ad network with on-screen sheets and fixed prices. Loading and showing each
 * run as a task that first waits, then reports through the events of the ad source. A full-screen
 * ad must be loaded before each showing, because showing it uses up its readiness. A banner must
 * be created first, and then stays up until it is hidden or destroyed.
 */
#include "platform/desktop/DesktopAds.h"

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Waits.h"
#include "platform/desktop/Answer.h"
#include "platform/desktop/Sheet.h"

#include <cmath>

namespace Platform {
namespace {

// US dollars an impression.
constexpr double BannerRevenue = 0.0005;
constexpr double InterstitialRevenue = 0.01;
constexpr double RewardedRevenue = 0.02;

AdInfo TestAd(const std::string& unit, const std::string& placement, double revenue) {
    constexpr auto Network = "Desktop test network";
    return {unit, Network, placement, revenue,
            fmt::format("[AdInfo adUnitIdentifier: {}, networkName: {}, placement: {}, revenue: {}]", unit, Network,
                        placement, revenue)};
}

} // namespace

void DesktopFullscreenAds::Load(const std::string& unit) {
    // A request during a running load is dropped; the events of the running load, with its unit,
    // are the only answer.
    if (!_loading.IsRunning()) {
        _loading = Run(RunLoad(Describe(unit, "")));
    }
}

void DesktopFullscreenAds::Show(const std::string& unit, const std::string& placement) {
    // Readiness is spent at the call, not when the ad appears. A second Show right after the first
    // therefore carries wasReady as false and ends in "FullscreenAdNotReady".
    Run(RunShow(Describe(unit, placement), std::exchange(_ready, false)));
}

AdInfo DesktopFullscreenAds::Describe(const std::string& unit, const std::string& placement) const {
    return TestAd(unit, placement, _kind == Kind::Rewarded ? RewardedRevenue : InterstitialRevenue);
}

Engine::Task<> DesktopFullscreenAds::RunLoad(AdInfo ad) {
    _ready = co_await Answer("ads.load") == Outcome::Ok;
    _ready ? Loaded.RaiseGuarded(ad) : LoadFailed.RaiseGuarded();
}

Engine::Task<> DesktopFullscreenAds::RunShow(AdInfo ad, bool wasReady) {
    const Outcome outcome = co_await Answer("ads.show");
    // An ad that was not ready fails whatever the setting says, and that reason takes precedence
    // over "AdDisplayFailed".
    if (!wasReady || outcome == Outcome::Fail) {
        DisplayFailed.RaiseGuarded(wasReady ? "AdDisplayFailed" : "FullscreenAdNotReady");
        co_return;
    }
    Displayed.RaiseGuarded(ad);
    RevenuePaid.RaiseGuarded(ad);
    // The tests run from left to right. With "cancel" the ad is never played, yet Displayed,
    // RevenuePaid and Hidden are still raised. An interstitial is played but stops at the last
    // test, and so never gives a reward.
    if (outcome == Outcome::Ok && co_await Play(ad) && _kind == Kind::Rewarded) {
        RewardReceived.RaiseGuarded(ad);
    }
    Hidden.RaiseGuarded(ad);
}

Engine::Task<bool> DesktopFullscreenAds::Play(AdInfo ad) {
    const bool rewarded = _kind == Kind::Rewarded;
    const Engine::Seconds length(
        Engine::Settings::GetDouble(rewarded ? "desktop.ads.rewardedSeconds" : "desktop.ads.interstitialSeconds"));
    const Engine::Seconds end = Engine::Time::Real() + length;
    Sheet sheet("SheetAd");
    sheet.FreezeGame();
    while (true) {
        // Rounding up keeps the countdown at 1 until the time is over: 4.2 seconds left show as 5,
        // and 0.1 as 1. So the Close button appears exactly when the end is reached.
        const double secondsLeft = std::ceil((end - Engine::Time::Real()).count());
        const bool playing = secondsLeft > 0;
        sheet.SetText("Seconds", fmt::to_string(static_cast<int>(secondsLeft)));
        sheet.SetActive("Countdown", playing);
        sheet.SetActive("Skip", playing && rewarded);
        sheet.SetActive("KeepWatching", playing && rewarded);
        sheet.SetActive("Earned", !playing && rewarded);
        sheet.SetActive("Close", !playing);

        const std::string choice = co_await sheet.Choice(100ms);
        // A click on the creative is reported and the ad goes on; an empty choice just leads to
        // the next redraw.
        if (choice == "Creative") {
            Clicked.RaiseGuarded(ad);
        } else if (!choice.empty()) {
            // Any other choice ends the ad. It counts as watched only if the countdown was over at
            // the last redraw, so skipping gives false.
            co_return !playing;
        }
    }
}

void DesktopBannerAds::Load(const std::string& unit) {
    if (!_created) {
        Engine::Log::Error("[DesktopAds] A banner was loaded that does not exist");
    } else if (!_loading.IsRunning()) {
        _loading = Run(RunLoad(TestAd(unit, "", BannerRevenue)));
    }
}

void DesktopBannerAds::Show(const std::string& unit) {
    // Showing a banner that is already up changes nothing, which keeps a second sheet and a second
    // payment from starting.
    if (_created && !_showing.IsRunning()) {
        _showing = Run(RunShow(TestAd(unit, "", BannerRevenue)));
    }
}

void DesktopBannerAds::Destroy(const std::string&) {
    // From here on Show does nothing and Load logs an error, until Create is called again.
    _created = false;
    StopTasks();
}

Engine::Task<> DesktopBannerAds::RunLoad(AdInfo ad) {
    const bool filled = co_await Answer("ads.load") == Outcome::Ok;
    filled ? Loaded.RaiseGuarded(ad) : LoadFailed.RaiseGuarded();
}

Engine::Task<> DesktopBannerAds::RunShow(AdInfo ad) {
    // Puts off the revenue event to a later frame, so that Show has returned and stored its handle
    // before a handler runs.
    co_await Engine::NextFrame();
    Sheet sheet("SheetBanner");
    RevenuePaid.RaiseGuarded(ad);
    // The loop has no exit of its own: it lasts until the task is stopped. Revenue is raised once
    // for each showing, clicks as often as they happen.
    while (true) {
        co_await sheet.Choice();
        Clicked.RaiseGuarded(ad);
    }
}

Engine::Task<> DesktopAds::Initialize() {
    // The outcome is ignored, so even "fail" ends as a normal start; only "stall" holds it up.
    co_await Answer("ads.start");
}

Engine::Task<> DesktopAds::RunDebugger() {
    Sheet sheet("SheetAdDebugger");
    sheet.FreezeGame();
    // The text is a snapshot from the moment of opening and is not refreshed while the sheet is
    // up.
    sheet.SetText("State", fmt::format("interstitial ready: {}\nrewarded ready: {}\nuser consent: {}\nuser id: {}",
                                       _interstitial.IsReady(""), _rewarded.IsReady(""), _hasUserConsent,
                                       _userId.empty() ? "-" : _userId));
    co_await sheet.Choice();
}

} // namespace Platform
