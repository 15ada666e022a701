/*
 * Puts two records of progress before the player and applies the one whose button is pressed.
 * `ResolveUserData` fills in the popup and gives each button its own record. `UseData` then marks
 * the question as settled, stores the payer flag and the level, and sends the record on.
 */
#include "game/services/profile/UserDataConflictResolver.h"

#include "engine/ui/Button.h"
#include "engine/ui/Popup.h"
#include "game/core/GameState.h"
#include "game/core/MainMessageBus.h"
#include "game/core/PlayerPrefsHelper.h"
#include "game/core/PrefsKeys.h"
#include "game/core/localization/LocalizableText.h"
#include "game/services/ads/AdController.h"

namespace Tamberlo::Game {

ENGINE_COMPONENT(UserDataConflictResolver);

namespace {

// A button shows one level, so its second value is left at "0".
void AddVariablesInText(const Engine::GameObject& part, int firstLevel, int secondLevel = 0) {
    part.GetInChildren<LocalizableText>(Engine::Search::IncludeInactive)
        ->SetData(std::to_string(firstLevel), std::to_string(secondLevel));
}

} // namespace

void UserDataConflictResolver::ResolveUserData(const UserData& currentData, const UserData& loadedData) {
    Engine::Log::Info("[UserDataConflictResolver] TryResolveConflict");
    const int deviceLevel = currentData.lastOpenedLevel;
    const int accountLevel = loadedData.lastOpenedLevel;
    // A device at level 12 and an account at 30 open `_merge1Popup` with "30" and "12". Equal
    // levels open `_merge2Popup`.
    const Engine::Ref popup = Engine::Popup::Show(deviceLevel < accountLevel ? _merge1Popup : _merge2Popup);
    AddVariablesInText(*popup->Object().Find("Message"), std::max(deviceLevel, accountLevel),
                       std::min(deviceLevel, accountLevel));

    const auto offer = [&](std::string_view buttonName, const UserData& data) {
        const Engine::GameObject& button = *popup->Object().Find(buttonName);
        AddVariablesInText(button, data.lastOpenedLevel);
        // The click comes after this method has returned, so the record is captured by value; a
        // reference would dangle.
        button.Get<Engine::Button>()->Clicked.Add(this, [this, popup, data] {
            popup->Hide();
            UseData(data);
        });
    };
    offer("Keep", currentData);
    offer("Change", loadedData);
    _isResolving = true;
}

void UserDataConflictResolver::Describe(Engine::Fields& fields) {
    fields.Asset("merge1Popup", _merge1Popup, "popup").Asset("merge2Popup", _merge2Popup, "popup");
}

void UserDataConflictResolver::Start() {
    Object().KeepAcrossLoads();
}

void UserDataConflictResolver::UseData(const UserData& data) {
    Engine::Log::Info("[UserDataConflictResolver] UseData {}", data.userId);
    // Both flags change before the message is sent, so its receivers see the question as settled.
    _isResolving = false;
    _isResolved = true;
    PlayerPrefsHelper::SaveTogether([&] {
        // The flag is only ever switched on here: choosing a record that has not paid leaves an
        // earlier payment in force.
        if (data.hasPaid) {
            Engine::Log::Info("[UserDataConflictResolver] data.hasPaid = true");
            PlayerPrefsHelper::SetPayer(true);
            AdController::DisableAds();
        }
        GameState::Instance().SetCurrentLevel(data.lastOpenedLevel);
        // The level is read back from `GameState`, so the prefs store what it holds and not the
        // raw number of the record.
        PlayerPrefsHelper::SetInt(PrefsKeys::CURRENT_LEVEL_KEY, GameState::Instance().CurrentLevel());
        Bus().OnUserDataConflictResolved.Send(data);
    });
}

} // namespace Tamberlo::Game
