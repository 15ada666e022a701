/*
 * Keeps the tokens that may be sent and the name by which each is logged. Set and RegisterToken
 * fill an index from token to name, while the milestone maps can be changed from outside and are
 * therefore searched afresh on each lookup.
 */
#include "framework/analytics/adjust/AdjustTokens.h"

#include <fmt/format.h>

#include <utility>

namespace Corvane::Framework::Analytics {
namespace {

/// In the order of AdjustToken.
constexpr const char* KindNames[]{"PurchaseToken",   "RewardedAdToken",  "InterstitialAdToken",
                                  "BannerAdToken",   "AdLoadedToken",    "TestsActivationToken",
                                  "LevelStartToken", "LevelFinishToken", "FirstTapToken"};

// Pairs each map with its log name. A new milestone map needs a row here, or NameOf will not admit
// its tokens.
constexpr std::pair<const char*, AdjustTokens::Milestones AdjustTokens::*> MilestoneMaps[]{
    {"LevelsStartedCountTokens", &AdjustTokens::LevelsStartedCountTokens},
    {"RewardedAdsCountTokens", &AdjustTokens::RewardedAdsCountTokens},
    {"DailyUserLifeTimeTokens", &AdjustTokens::DailyUserLifeTimeTokens},
};

} // namespace

std::string AdjustTokens::Get(AdjustToken kind) const {
    const auto found = _tokens.find(kind);
    return found == _tokens.end() ? "" : found->second;
}

void AdjustTokens::Set(AdjustToken kind, const std::string& token) {
    // The old token is erased before the new one is registered. In the other order, setting the
    // same token twice would erase its name.
    _registeredNames.erase(std::exchange(_tokens[kind], token));
    RegisterToken(KindNames[static_cast<int>(kind)], token);
}

void AdjustTokens::RegisterToken(const std::string& name, const std::string& token) {
    if (!token.empty()) {
        _registeredNames[token] = name;
    }
}

std::optional<std::string> AdjustTokens::NameOf(const std::string& token) const {
    if (token.empty()) {
        return std::nullopt;
    }
    if (const auto found = _registeredNames.find(token); found != _registeredNames.end()) {
        return found->second;
    }
    for (const auto& [mapName, milestones] : MilestoneMaps) {
        for (const auto& [milestone, milestoneToken] : this->*milestones) {
            if (milestoneToken == token) {
                // A token stored under 10 is logged as, for instance,
                // LevelsStartedCountTokens[10].
                return fmt::format("{}[{}]", mapName, milestone);
            }
        }
    }
    return std::nullopt;
}

} // namespace Corvane::Framework::Analytics
