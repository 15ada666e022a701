/*
 * Holds the settings and the timing that decide whether an interstitial may appear, on request or
 * when the app returns from the background. The game uses Show and the setters, while the
 * mediation adapter drives the handlers that end a show and answer its callback.
 */
#pragma once

#include "engine/core/Time.h"
#include "framework/services/ads/AbstractFullscreenAd.h"

#include <optional>

namespace Corvane::Framework {

/// The interstitial's rules: it must be allowed and loaded, and an interval must have passed since the last one.
class AbstractInterstitialAd : public AbstractFullscreenAd, public IInterstitialAd {
public:
    void Init() override;
    bool Allowed() const override { return _allowed; }
    void SetAllowed(bool allowed) override;
    int ShowIntervalSeconds() const override { return _showIntervalSeconds; }
    void SetShowIntervalSeconds(int seconds) override { _showIntervalSeconds = seconds; }
    bool ShowOnAppUnpause() const override { return _showOnAppUnpause; }
    void SetShowOnAppUnpause(bool show) override { _showOnAppUnpause = show; }
    bool ResetTimerOnAppUnpaused() const override { return _resetTimerOnAppUnpaused; }
    void SetResetTimerOnAppUnpaused(bool reset) override { _resetTimerOnAppUnpaused = reset; }
    bool TriggerOnAppUnpaused() const override { return _triggerOnAppUnpaused; }
    void SetTriggerOnAppUnpaused(bool trigger) override;

    using IInterstitialAd::Show;
    // True means that the request was accepted: the ad may still be waiting for consent, and a
    // later failure reaches only the callback.
    bool Show(bool force, const std::string& location, InterstitialCallback callback) override;
    void ResetTimer() override;
    // Unlike Show, this does not start a load when the ad is not ready.
    bool CheckShowConditions() override { return CheckCondition(false, false); }
    void OnApplicationPause(bool pause) override;

protected:
    explicit AbstractInterstitialAd(AdModuleSetup setup)
        : AbstractFullscreenAd(std::move(setup), AdFormat::Interstitial) {}

    void OnAdLoaded(const AdImpressionInfo& adInfo) override;
    void OnAdOpened(const AdImpressionInfo& adInfo) override;
    void OnAdShowFailed(const std::string& error) override;
    void OnAdClosed(const AdImpressionInfo& adInfo) override;

private:
    bool CheckCondition(bool ignoreTimeout, bool loadIfNeeded);
    bool IntervalPassed();
    void DoShow(const std::string& placement, InterstitialCallback callback);

    int _showIntervalSeconds = 45;
    bool _allowed = true;
    bool _showOnAppUnpause = true;
    // Cleared by the first return to the app that uses it.
    bool _resetTimerOnAppUnpaused = false;
    // Goes back to true after each return to the app, while _showOnAppUnpause keeps its value.
    bool _triggerOnAppUnpaused = true;
    // While this is empty, before the first close or reset, the interval counts as passed.
    std::optional<Engine::UtcTime> _viewedTime;
    // Set by DoShow, so while consent is awaited it does not yet hold the new caller's callback.
    InterstitialCallback _callback;
};

} // namespace Corvane::Framework
