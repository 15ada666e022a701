#pragma once

#include "engine/core/Event.h"
#include "engine/core/Task.h"

#include <cstdint>
#include <string>

namespace Platform {

struct AdInfo {
    std::string adUnitIdentifier;
    std::string networkName;
    std::string placement;
    double revenue = 0;      ///< US dollars.
    std::string description; ///< The whole record in the SDK's own text form.
};

/// What every ad format offers. The events are those of the format, whatever the ad unit.
class IAdSource {
public:
    virtual ~IAdSource() = default;

    virtual void Load(const std::string& unit) = 0;

    Engine::Event<const AdInfo&> Loaded;
    Engine::Event<> LoadFailed;
    Engine::Event<const AdInfo&> Clicked;
    Engine::Event<const AdInfo&> RevenuePaid;
};

class IFullscreenAdSource : public IAdSource {
public:
    virtual bool IsReady(const std::string& unit) const = 0;
    virtual void Show(const std::string& unit, const std::string& placement) = 0;

    Engine::Event<const AdInfo&> Displayed;
    /// Carries the name of the error code.
    Engine::Event<const std::string&> DisplayFailed;
    Engine::Event<const AdInfo&> Hidden;
    /// Raised by rewarded ads only, before or shortly after `Hidden`.
    Engine::Event<const AdInfo&> RewardReceived;
};

enum class BannerPosition { BottomCenter };

/// A banner must be created before anything else is done with it.
class IBannerAdSource : public IAdSource {
public:
    virtual void Create(const std::string& unit, BannerPosition position) = 0;
    virtual void SetBackgroundColor(const std::string& unit, std::uint32_t rgba) = 0;
    virtual void Show(const std::string& unit) = 0;
    virtual void Hide(const std::string& unit) = 0;
    virtual void Destroy(const std::string& unit) = 0;
};

/// The ad-mediation network.
class IAdMediationSdk {
public:
    virtual ~IAdMediationSdk() = default;

    /// Ends when the SDK has started.
    virtual Engine::Task<> Initialize() = 0;
    virtual std::string CountryCode() const = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetCreativeDebuggerEnabled(bool enabled) = 0;
    virtual void ShowMediationDebugger() = 0;

    virtual IFullscreenAdSource& Interstitial() = 0;
    virtual IFullscreenAdSource& Rewarded() = 0;
    virtual IBannerAdSource& Banner() = 0;
};

} // namespace Platform
