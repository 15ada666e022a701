#pragma once

#include "framework/services/runtime/EventDispatcher.h"

#include <string>

// What the framework's services announce through the EventDispatcher.

namespace Corvane::Framework {

struct BannerShownEvent : IEvent {};
struct BannerHiddenEvent : IEvent {};
struct InterstitialAdReadyEvent : IEvent {};
struct RewardedAdReadyEvent : IEvent {};

/// A rewarded ad was asked for while none was loaded.
struct RewardedAdNotAvailableEvent : IEvent {};

struct RewardedAdResultEvent : IEvent {
    bool Success = false;
    std::string Reward;
};

struct PurchaseSucceededEvent : IEvent {
    std::string ProductId;
};

struct PurchaseFailedEvent : IEvent {};

} // namespace Corvane::Framework
