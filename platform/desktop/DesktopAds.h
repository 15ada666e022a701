/*
 * Declares a stand-alone ad network for desktop: one interstitial, one rewarded and one banner
 * source, owned by a single mediation object. Each source runs its loads and showings as its own
 * tasks and keeps handles or flags to turn away repeated calls. The mediation object hands out
 * references to its sources, so these are valid only as long as it lives. Consent and user id are
 * merely stored, to be shown in the debugger sheet or read back.
 */
#pragma once

#include "engine/core/Owner.h"
#include "platform/IAdMediationSdk.h"

namespace Platform {

/// A full-screen placeholder with a countdown. A rewarded one can be skipped, which forfeits the reward.
class DesktopFullscreenAds final : public IFullscreenAdSource, private Engine::Owner {
public:
    enum class Kind { Interstitial, Rewarded };

    explicit DesktopFullscreenAds(Kind kind) : _kind(kind) {}

    void Load(const std::string& unit) override;
    // The unit is ignored: one flag serves all units, so a load for one makes every other one
    // ready too.
    bool IsReady(const std::string&) const override { return _ready; }
    void Show(const std::string& unit, const std::string& placement) override;

private:
    Engine::Task<> RunLoad(AdInfo ad);
    Engine::Task<> RunShow(AdInfo ad, bool wasReady);
    /// Gives whether the ad was watched to its end.
    Engine::Task<bool> Play(AdInfo ad);
    AdInfo Describe(const std::string& unit, const std::string& placement) const;

    Kind _kind;
    // Set from the outcome of each load and cleared by Show. A load that fails also clears what an
    // earlier one had set.
    bool _ready = false;
    Engine::TaskHandle _loading;
};

// A banner whose showing does not depend on a finished load: only Create has to come first.
class DesktopBannerAds final : public IBannerAdSource, private Engine::Owner {
public:
    void Create(const std::string&, BannerPosition) override { _created = true; }
    void SetBackgroundColor(const std::string&, std::uint32_t) override {}
    void Load(const std::string& unit) override;
    void Show(const std::string& unit) override;
    // Stops the showing but leaves the banner created, so Show can bring it back without another
    // Create.
    void Hide(const std::string&) override { _showing.Stop(); }
    void Destroy(const std::string& unit) override;

private:
    Engine::Task<> RunLoad(AdInfo ad);
    Engine::Task<> RunShow(AdInfo ad);

    bool _created = false;
    Engine::TaskHandle _loading;
    // Running while the banner is on screen; Show checks it to avoid a second sheet.
    Engine::TaskHandle _showing;
};

/// An ad network whose every ad is labelled as a test and pays a made-up price.
class DesktopAds final : public IAdMediationSdk, private Engine::Owner {
public:
    Engine::Task<> Initialize() override;
    std::string CountryCode() const override { return "US"; }
    void SetHasUserConsent(bool consent) override { _hasUserConsent = consent; }
    void SetUserId(const std::string& userId) override { _userId = userId; }
    void SetCreativeDebuggerEnabled(bool) override {}
    void ShowMediationDebugger() override { Run(RunDebugger()); }

    IFullscreenAdSource& Interstitial() override { return _interstitial; }
    IFullscreenAdSource& Rewarded() override { return _rewarded; }
    IBannerAdSource& Banner() override { return _banner; }

    bool HasUserConsent() const { return _hasUserConsent; }

private:
    Engine::Task<> RunDebugger();

    DesktopFullscreenAds _interstitial{DesktopFullscreenAds::Kind::Interstitial};
    DesktopFullscreenAds _rewarded{DesktopFullscreenAds::Kind::Rewarded};
    DesktopBannerAds _banner;
    bool _hasUserConsent = false;
    std::string _userId;
};

} // namespace Platform
