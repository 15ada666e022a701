/*
 * Reads and writes prefs under prefixed keys, and keeps a payer flag in memory beside its stored
 * copy. The setters end in `Save`; when that or `SaveTogether` fails, a popup offers another save.
 * The flag and the time of the last popup live in one global `StoreState`, so the static methods
 * need no component. The component fills the flag at its start and then follows the profile
 * updates on the bus.
 */
#include "game/core/PlayerPrefsHelper.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Popup.h"
#include "game/core/MainMessageBus.h"
#include "game/core/PrefsKeys.h"
#include "game/services/profile/Network.h"
#include "game/services/purchases/IAPService.h"

#include <optional>
#include <utility>

namespace Tamberlo::Game {

ENGINE_COMPONENT(PlayerPrefsHelper);

namespace {

constexpr char NoSpacePopupName[] = "PopupNoSpace";
constexpr Engine::Seconds NoSpacePopupInterval = 1min;

struct StoreState {
    bool isPayer = false;
    // Empty until the popup is first due, so the first failed save isn't held back by the
    // interval.
    std::optional<Engine::Seconds> noSpacePopupShownAt;
};

std::string Prefixed(std::string_view key) {
    return std::string(PlayerPrefsHelper::LIVE_PREFIX).append(key);
}

} // namespace

int PlayerPrefsHelper::GetInt(std::string_view key, int fallback) {
    return Engine::Prefs::GetInt(Prefixed(key), fallback);
}

float PlayerPrefsHelper::GetFloat(std::string_view key, float fallback) {
    return Engine::Prefs::GetFloat(Prefixed(key), fallback);
}

std::string PlayerPrefsHelper::GetString(std::string_view key, std::string_view fallback) {
    return Engine::Prefs::GetString(Prefixed(key), fallback);
}

void PlayerPrefsHelper::SetInt(std::string_view key, int value) {
    Engine::Prefs::SetInt(Prefixed(key), value);
    Save();
}

void PlayerPrefsHelper::SetFloat(std::string_view key, float value) {
    Engine::Prefs::SetFloat(Prefixed(key), value);
    Save();
}

void PlayerPrefsHelper::SetString(std::string_view key, std::string_view value) {
    Engine::Prefs::SetString(Prefixed(key), value);
    Save();
}

bool PlayerPrefsHelper::SaveTogether(const std::function<void()>& work) {
    const bool saved = Engine::Prefs::SaveTogether(work);
    // The result also goes back to the caller, who can then hold back whatever depends on these
    // writes.
    if (!saved) {
        CastNoSpacePopup();
    }
    return saved;
}

bool PlayerPrefsHelper::IsPayer() {
    return Engine::Global<StoreState>().isPayer;
}

void PlayerPrefsHelper::SetIsPayer(bool isPayer) {
    // The new value is in place before the message goes out, so a receiver that calls `IsPayer`
    // sees it. Setting the same value again sends nothing.
    if (std::exchange(Engine::Global<StoreState>().isPayer, isPayer) != isPayer) {
        Bus().OnPayerValueChanged.Send(isPayer);
    }
}

void PlayerPrefsHelper::SetPayer(bool isPayer) {
    SetIsPayer(isPayer);
    SetBool(PrefsKeys::PAYER_KEY, isPayer);
}

bool PlayerPrefsHelper::GetPolicyAcceptedPrefsValue() {
    return GetBool(PrefsKeys::POLICY_KEY);
}

void PlayerPrefsHelper::SetPolicyAccepted() {
    SetBool(PrefsKeys::POLICY_KEY, true);
}

void PlayerPrefsHelper::Awake() {
    // Profile updates may come long after the start scene is gone, and the subscription made in
    // `Start` has to outlive it.
    Object().KeepAcrossLoads();
}

void PlayerPrefsHelper::Start() {
    if (const auto profile = Network::ValidProfile()) {
        OnUserDataUpdated(*profile);
    } else {
        SetIsPayer(GetBool(PrefsKeys::PAYER_KEY));
    }
    // The bus doesn't repeat earlier messages, which is why a profile that is already there is
    // handled directly above.
    Bus().OnUserDataUpdated.Receive.Add(this, &PlayerPrefsHelper::OnUserDataUpdated);
}

void PlayerPrefsHelper::Save() {
    if (!Engine::Prefs::Save()) {
        CastNoSpacePopup();
    }
}

void PlayerPrefsHelper::CastNoSpacePopup() {
    std::optional<Engine::Seconds>& shownAt = Engine::Global<StoreState>().noSpacePopupShownAt;
    // Writes are frequent, so a full disk would otherwise raise a popup for each. With one shown
    // at 100 s, a failure at 130 s stays silent and one at 160 s shows it again. A failed retry
    // from the popup's button falls under the same limit.
    if (Engine::Popup::Find(NoSpacePopupName) || (shownAt && Engine::Time::Real() - *shownAt < NoSpacePopupInterval)) {
        return;
    }
    // Noted before the popup is opened, so an attempt that shows nothing also starts the interval.
    shownAt = Engine::Time::Real();
    if (Engine::Popup* popup = Engine::Popup::Show(NoSpacePopupName)) {
        // The prefs hold on to what a save has lost, so one more save repeats every write with its newest value.
        popup->Object().GetInChildren<Engine::Button>()->Clicked.Add(popup, [popup] {
            popup->Hide();
            Save();
        });
    }
}

void PlayerPrefsHelper::OnUserDataUpdated(const UserData& data) {
    // This can only raise the flag: a profile without a payment leaves it as it is. The raised
    // flag holds for this run and is not written to the prefs.
    if (data.hasPaid && IAPService::Instance().ConsumableTest() == 0) {
        Engine::Log::Info("[Network] Payer recovered");
        SetIsPayer(true);
    }
}

} // namespace Tamberlo::Game
