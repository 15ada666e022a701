#pragma once

#include <map>
#include <optional>
#include <string>

namespace Corvane::Framework::Analytics {

/// The kinds of event that have one token each.
enum class AdjustToken {
    Purchase,
    RewardedAd,
    InterstitialAd,
    BannerAd,
    AdLoaded,
    TestsActivation,
    LevelStart,
    LevelFinish,
    FirstTap,
};

/// The attribution service knows events only by tokens that it has issued. These are the ones that may be sent.
class AdjustTokens {
public:
    using Milestones = std::map<int, std::string>;

    /// Empty for a kind that has none.
    std::string Get(AdjustToken kind) const;
    /// Registers the token in place of the kind's earlier one.
    void Set(AdjustToken kind, const std::string& token);

    /// Admits a further token, unless it is empty.
    void RegisterToken(const std::string& name, const std::string& token);

    /// What the log calls the token; nothing for one that is not admitted.
    std::optional<std::string> NameOf(const std::string& token) const;

    Milestones LevelsStartedCountTokens; ///< By the number of the level.
    Milestones RewardedAdsCountTokens;   ///< By the rewarded ads shown in all.
    Milestones DailyUserLifeTimeTokens;  ///< By the seconds since the day's first tap.

private:
    std::map<AdjustToken, std::string> _tokens;
    std::map<std::string, std::string> _registeredNames; ///< By token.
};

} // namespace Corvane::Framework::Analytics
