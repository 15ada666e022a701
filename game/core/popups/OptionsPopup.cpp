/*
 * Fills the settings once in `Start`: the buttons get their actions, the switches take their
 * starting state, and the version and user ID are written. Afterwards the popup reacts through the
 * handlers bound there.
 */
#include "game/core/popups/OptionsPopup.h"

#include "engine/core/Device.h"
#include "game/core/Links.h"
#include "game/core/PlayerPrefsHelper.h"
#include "game/core/localization/LocalizationController.h"
#include "game/services/analytics/AnalyticCore.h"
#include "game/services/profile/Network.h"
#include "game/services/purchases/IAPService.h"
#include "game/services/social/FBController.h"

namespace Tamberlo::Game {

ENGINE_COMPONENT(OptionsPopup);

namespace {

constexpr char VibrationKey[] = "vibration";

} // namespace

void OptionsPopup::Describe(Engine::Fields& fields) {
    fields.Required("fbButton", _fbButton).Required("restorePurchaseButton", _restorePurchaseButton);
    fields.Required("policyButton", _policyButton).Required("tacButton", _tacButton);
    fields.Required("vibrationToggle", _vibrationToggle).Required("brightLearnMoreButton", _brightLearnMoreButton);
    fields.Required("optOutBrightToggle", _optOutBrightToggle).Required("optOutBrightGroup", _optOutBrightGroup);
    fields.Required("optOutBrightDescText", _optOutBrightDescText);
    fields.Required("userIdText", _userIdText).Required("appVersionText", _appVersionText);
}

void OptionsPopup::Start() {
    AnalyticCore::Instance().CastWindowShown("settingsPopUp");
    BindButtons();

    // Vibration counts as on until a choice is stored, hence the default of 1. The switch is set
    // before the handler is added, so showing the stored state does not write it back.
    _vibrationToggle->SetOn(PlayerPrefsHelper::GetInt(VibrationKey, 1) == 1);
    // The choice is written with `SetBool` but read above with `GetInt`, so true has to read back
    // as 1.
    _vibrationToggle->ValueChanged.Add(this, [](bool isOn) { PlayerPrefsHelper::SetBool(VibrationKey, isOn); });
    // Called by hand, since the handler runs only on later changes; the text and opacity thus
    // match the switch from the start.
    ShowOptOut(_optOutBrightToggle->IsOn());
    _optOutBrightToggle->ValueChanged.Add(this, &OptionsPopup::ShowOptOut);

    _appVersionText->SetText("Ver. " + Engine::AppInfo::Get().version);
    const int userId = Network::Instance().UserId();
    // An ID of 0 or less leaves the text empty instead of showing "ID: 0".
    _userIdText->SetText(userId > 0 ? fmt::format("ID: {}", userId) : "");
}

void OptionsPopup::BindButtons() {
    _fbButton->SetAction(this, [this] {
        FBController::Instance().Login();
        GetPopup().Hide();
    });
    // This store restores purchases by itself.
    _restorePurchaseButton->Object().SetActive(false);
    _restorePurchaseButton->SetAction(this, [] { IAPService::Instance().RestorePurchases(); });
    _policyButton->SetAction(this, [] { OpenLink(Link::PrivacyPolicy); });
    _tacButton->SetAction(this, [] { OpenLink(Link::Terms); });
    _brightLearnMoreButton->SetAction(this, [] { OpenLink(Link::WebIndexing); });
}

void OptionsPopup::ShowOptOut(bool isOn) {
    _optOutBrightDescText->SetText(
        LocalizationController::GetString(isOn ? "BRIGHTSDK_DESC_ON" : "BRIGHTSDK_DESC_OFF"));
    _optOutBrightGroup->SetAlpha(isOn ? 1 : 0.5f);
}

} // namespace Tamberlo::Game
