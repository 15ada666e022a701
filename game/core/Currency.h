#pragma once

#include "game/core/MonoSingleton.h"
#include "game/core/UserData.h"

#include <string>

namespace Tamberlo::Game {

/// The player's coins. Every change is stored and reported; `location` names its source for analytics.
class Currency : public MonoSingleton<Currency> {
public:
    static constexpr int CHEAT_MONEY_COUNT = 999999;

    int Count() const { return _count; }
    bool IsEnough(int value) const { return _count >= value; }

    void Add(int value, const std::string& location);
    /// Adds without telling the views, which catch up at `UpdateUi`.
    void AddGhostly(int value, const std::string& location);
    /// Never refuses: ask `IsEnough` first.
    void Remove(int value, const std::string& location);
    void Set(int value, bool updateServerValue);

    void UpdateUi() const;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void InitSingleton() override;
    void ChangeBy(long long amount);
    void ApplyValue(bool updateServerValue) const;
    void OnUserDataUpdated(const UserData& data);

    int _count = 0;
};

} // namespace Tamberlo::Game
