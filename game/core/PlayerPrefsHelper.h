#pragma once

#include "engine/scene/Component.h"
#include "game/core/UserData.h"

#include <functional>
#include <string>
#include <string_view>

namespace Tamberlo::Game {

/// The game's prefs: every key gets a prefix, and every write is saved at once. When a save fails the player is told,
/// and can try again. The component in the start scene keeps the payer flag in step with the profile.
class PlayerPrefsHelper : public Engine::Component {
public:
    static constexpr std::string_view LIVE_PREFIX = "live_";

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static bool GetBool(std::string_view key) { return GetInt(key) == 1; }

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

    /// All that the work writes reaches the disk in one save, or none of it. False when that save failed.
    static bool SaveTogether(const std::function<void()>& work);

    static bool IsPayer();
    /// Sets the flag for this run, and announces a change.
    static void SetIsPayer(bool isPayer);
    /// The same, and stores it.
    static void SetPayer(bool isPayer);

    static bool GetPolicyAcceptedPrefsValue();
    static void SetPolicyAccepted();

    void Awake() override;
    void Start() override;

private:
    static void Save();
    static void CastNoSpacePopup();

    void OnUserDataUpdated(const UserData& data);
};

} // namespace Tamberlo::Game
