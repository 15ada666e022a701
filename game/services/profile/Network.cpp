/*
 * Keeps the device's profile and the server's in step. Start waits for the tracking consent step
 * and connects; each arrival of attributes then leads to one of three ends: the profiles are
 * merged and adopted, the device's values are sent, or the player is asked to choose between two
 * candidates. While that choice is open, _conflict is set, which holds back pushes and hides the
 * server's attributes. Adopt is the one place where a merged or chosen profile is saved, sent to
 * the server and announced to the features.
 */
#include "game/services/profile/Network.h"

#include "backend/services/context/QuorinApiContext.h"
#include "backend/services/identity/AdvertisingIdQuery.h"
#include "engine/core/Waits.h"
#include "framework/services/consent/ATTInitializer.h"
#include "game/core/DebugLog.h"
#include "game/core/MainMessageBus.h"
#include "game/core/PlayerPrefsHelper.h"
#include "game/level/content/BundleHolder.h"
#include "game/services/analytics/AnalyticCore.h"
#include "game/services/profile/LocalProfile.h"
#include "game/services/profile/RemoteProfile.h"
#include "game/services/profile/Server.h"
#include "game/services/profile/UserDataConflictResolver.h"
#include "game/services/profile/UserDataMerger.h"
#include "platform/ISocialSdk.h"
#include "platform/Sdk.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <utility>

namespace Tamberlo::Game {

ENGINE_COMPONENT(Network);

namespace Backend = Corvane::Quorin;

namespace {

constexpr auto AdvertisingIdTimeout = 10s;

/// Before any table the number of levels is not known.
int CapAtLevelCount(int level) {
    const BundleHolder* levels = BundleHolder::Existing();
    return levels && levels->Initialized() ? std::min(level, BundleHolder::LevelCount()) : level;
}

// The cap comes after the merge, so it holds whichever side the level came from.
UserData GetCurrentUserDataFromAttributes(const UserData& remote) {
    UserData merged = UserDataMerger::MergeLocalAndRemoteProfiles(remote);
    merged.lastOpenedLevel = CapAtLevelCount(merged.lastOpenedLevel);
    return merged;
}

void SaveUserData(const UserData& data) {
    Backend::UserAttributes& attributes = Server::Instance().UserAttributes();
    LocalProfile::Save(data);
    RemoteProfile::Write(data, attributes);
    DebugLog("[Network] SaveUserData data.hasPaid = {}", data.hasPaid);
    DebugLog("[Network] Server.Instance.UserAttributes.hasPaid = {}", attributes.hasPaid.ToString());
}

void SetDaysFromStart(int regTS) {
    // Whole days are counted from 1: a registration 90000 seconds ago gives 90000 / 86400 = 1,
    // plus 1, so day 2. The install date is the UTC date.
    const std::chrono::seconds age(Engine::Time::UnixSeconds() - regTS);
    PlayerPrefsHelper::SetInt("day", static_cast<int>(age / std::chrono::days(1)) + 1);
    PlayerPrefsHelper::SetString("installDate", fmt::format("{:%Y-%m-%d}", fmt::gmtime(regTS)));
}

/// The logged-in user's profile on the server. A server that holds no time of registration has made none: the device's
/// first start stands for it, and so reaches the server with the rest of the profile.
UserData ServerProfile(int userId) {
    UserData profile = RemoteProfile::Read(userId, Server::Instance().UserAttributes());
    if (profile.regTS <= 0) {
        profile.regTS = AnalyticCore::Instance().InstallTimestamp();
    }
    return profile;
}

// Attributes in the first list take the value through their own object, and that is the end of it.
// Any other key goes to the module directly. The two premium lists then need their held copies set
// as well, since PushData reads the profile back from the held attributes straight afterwards.
void WriteAttribute(Backend::QuorinApiModuleUserAttr& module, std::string_view key, const Backend::QuorinValue& value) {
    Backend::UserAttributes& held = module.UserAttributes;
    const std::initializer_list<Backend::AbstractQuorinApiUserAttribute*> batched = {
        &held.lastOpenedLevel, &held.softCurrencyCount,    &held.completedLevelsForPrize,
        &held.dailyBonusDay,   &held.dailyBonusReceivedTS, &held.hasPaid,
        &held.items,           &held.equipedItems};
    for (Backend::AbstractQuorinApiUserAttribute* attribute : batched) {
        if (attribute->Key() == key) {
            attribute->SetUntypedValue(value);
            return;
        }
    }
    module.Set(std::string(key), value);
    for (auto* list : {&held.premiumProgress, &held.premiumCompleted}) {
        if (list->Key() == key) {
            list->SetHeldValue(Backend::TypeConverter::Convert<std::vector<int>>(value));
        }
    }
}

Engine::Task<> SetAdId() {
    const auto answer = co_await Backend::RequestAdvertisingId(AdvertisingIdTimeout);
    DebugLog("[Network] SetAdId {}   {}   {}", answer.advertisingId, answer.trackingEnabled, answer.errorMsg);
    AnalyticCore::Instance().SetProductUserProperty("advertisingId", answer.advertisingId);
}

Engine::Task<> ConnectWhenAllowed() {
    co_await Engine::WaitUntil(Corvane::Framework::ATTInitializer::Ready);
    // Connecting does not wait for the advertising id, whose answer may take until the timeout.
    Server::Instance().Connect();
    co_await SetAdId();
}

} // namespace

// Empty when there is no Network yet, and also while it has no valid profile.
std::optional<UserData> Network::ValidProfile() {
    const Network* network = Existing();
    return network && network->_currentUserData.isValid ? std::optional(network->_currentUserData) : std::nullopt;
}

// Out of step, the value is dropped here and not queued. What the feature wrote to its own prefs
// key is picked up by SendWhatWasMissed when attributes next arrive.
void Network::PushData(std::string_view key, const Value& value) {
    if (IsInStep()) {
        WriteAttribute(Server::Instance().Quorin().Api().UserAttr, key,
                       std::visit([](const auto& typed) { return Backend::QuorinValue(typed); }, value));
        // ConnectedAttributes tests the same condition as the branch, so it has a value here.
        _currentUserData = GetCurrentUserDataFromAttributes(*ConnectedAttributes());
    }
}

std::optional<UserData> Network::ConnectedAttributes() const {
    return IsInStep() ? std::optional(ServerProfile(UserId())) : std::nullopt;
}

int Network::UserId() const {
    return Server::Instance().Quorin().Auth().UserID();
}

void Network::Describe(Engine::Fields& fields) {
    fields.Required("conflictResolver", _conflictResolver);
}

void Network::Start() {
    DebugLog("[Network] Start");
    Run(ConnectWhenAllowed());
}

void Network::InitSingleton() {
    Object().KeepAcrossLoads();
    Bus().OnUserAttributesReceived.Receive.Add(this, [this](const auto&) { OnUserAttributesReceived(); });
    Bus().OnUserDataConflictResolved.Receive.Add(this, &Network::OnUserDataConflictResolved);
}

// An open conflict counts as out of step; otherwise a push could write the device's progress into
// an account that the player has not chosen yet.
bool Network::IsInStep() const {
    return Server::Existing() && Server::Existing()->HasUserAttributes() && !_conflict;
}

void Network::OnUserAttributesReceived() {
    DebugLog("[Network] OnUserAttributesUpdated (uid {})", UserId());
    if (std::exchange(_isFirstDataUpdate, false)) {
        Run(SetAdId());
    }
    const UserData remote = ServerProfile(UserId());
    LocalProfile::ClearAnotherUsersIfLeft(UserId());
    if (_conflict) {
        // The popup is already up, so only the account's side is renewed;
        // OnUserDataConflictResolved builds the candidates again from it.
        _conflict->account = remote;
    } else if (NeedToResolveProfiles()) {
        ResolveProfiles(remote);
    } else {
        UserDataMerger::NoteServerBalance(remote.softCurrency);
        // A server that is ahead holds another device's progress, which the next push would write over.
        if (remote.userId != _adoptedUserId || remote.lastOpenedLevel > LocalProfile::Load().lastOpenedLevel) {
            // Taken for a user not adopted yet, or with the server at level 15 and the device at
            // 12.
            UpdateCurrentUserDataFromAttributes(remote);
        } else {
            // The same user, with the device level or ahead: its values go out without a new merge
            // or announcement.
            SendWhatWasMissed(remote);
        }
    }
}

void Network::UpdateCurrentUserDataFromAttributes(const UserData& remote) {
    DebugLog("[Network] UpdateCurrentUserDataFromAttributes");
    Adopt(GetCurrentUserDataFromAttributes(remote));
}

// The prefs hold no time of registration, so the server's is carried over. Payment is joined with
// "or", so a purchase known to one side only is not taken back by the other.
void Network::SendWhatWasMissed(const UserData& remote) {
    UserData local = LocalProfile::Load();
    local.regTS = remote.regTS;
    local.hasPaid = local.hasPaid || remote.hasPaid;
    RemoteProfile::Write(local, Server::Instance().UserAttributes());
}

bool Network::NeedToResolveProfiles() const {
    // Nothing new is asked while a choice is being made or after one has been made.
    if (_conflictResolver->IsResolving() || _conflictResolver->IsResolved()) {
        return false;
    }
    const auto& social = Platform::Sdk<Platform::ISocialSdk>();
    const bool userChanged = _currentUserData.isValid && UserId() != 0 && UserId() != _currentUserData.userId;
    // The stored mark covers a switch that an earlier run left undecided. The other test covers a
    // switch within this run: a valid profile of one user, then a different nonzero id with a
    // social login.
    return LocalProfile::IsAnotherUsers(UserId()) || (userChanged && social.IsInitialized() && social.IsLoggedIn());
}

void Network::ResolveProfiles(const UserData& account) {
    // Must be set first: Candidates reads it, and from here on pushes are held back. Without a
    // valid profile in this run the device's time of registration is unknown, so the account's
    // stands in.
    _conflict = Conflict{.deviceUserId = _currentUserData.userId,
                         .deviceRegTS = _currentUserData.isValid ? _currentUserData.regTS : account.regTS,
                         .account = account};
    const auto [asDevice, asAccount] = _conflict->Candidates();
    DebugLog("[Network] ResolveProfiles (id {}  lvl {}  :  id {}  lvl {})", asDevice.userId, asDevice.lastOpenedLevel,
             asAccount.userId, asAccount.lastOpenedLevel);
    _conflictResolver->ResolveUserData(asDevice, asAccount);
    _currentUserData = asAccount;
    Bus().OnUserDataConflictResolving.Send();
}

// Both candidates share one merge of the device's profile with the account's. They part in two
// fields: the account's candidate has the account's user id and the account's own level, raised to
// at least 1 and capped at the number of levels.
std::pair<UserData, UserData> Network::Conflict::Candidates() const {
    UserData device = LocalProfile::Load();
    // Load names no user and no time of registration, so these are filled in from what was noted
    // when the conflict began.
    device.isValid = true;
    device.userId = deviceUserId;
    device.regTS = deviceRegTS;
    device.lastOpenedLevel = CapAtLevelCount(device.lastOpenedLevel);
    if (device.hasPaid) {
        DebugLog("[ResolveProfiles]  CurrentUserData.hasPaid = true");
    } else if (account.hasPaid) {
        DebugLog("[ResolveProfiles] fbData.hasPaid = true");
    }
    const UserData asDevice = UserDataMerger::MergeCurrentAndFBProfiles(device, account);
    UserData asAccount = asDevice;
    asAccount.userId = account.userId;
    asAccount.lastOpenedLevel = CapAtLevelCount(std::max(account.lastOpenedLevel, 1));
    return {asDevice, asAccount};
}

void Network::OnUserDataConflictResolved(UserData data) {
    // Taking the conflict out also ends it, so the class is in step again before the profile is
    // adopted.
    if (const std::optional<Conflict> conflict = std::exchange(_conflict, std::nullopt)) {
        // Merged anew: a win or a purchase may have been booked behind the popup.
        const auto [asDevice, asAccount] = conflict->Candidates();
        // The answer serves only to tell which side was chosen, by its user id; its other values
        // may be stale. Without a pending conflict it is adopted as it came.
        data = data.userId == asAccount.userId ? asAccount : asDevice;
    }
    DebugLog("[Network] OnUserDataConflictResolved (id {}  lvl {})", data.userId, data.lastOpenedLevel);
    DebugLog("[Network] data.hasPaid = {}", data.hasPaid);
    // The mark is cleared in one commit with the chosen profile, so a game that ends in between
    // does not lose the question without having stored the answer.
    PlayerPrefsHelper::SaveTogether([&] {
        LocalProfile::ClearAnotherUsers();
        UserDataMerger::KeepBalanceUntilSynced();
        Adopt(data);
    });
    Run(SetAdId());
}

void Network::Adopt(const UserData& data) {
    // The id of the login, not data.userId, which may name the device's former user after a
    // choice. OnUserAttributesReceived compares it with the id of the next attributes.
    _adoptedUserId = UserId();
    // Set before the event below, so that a listener calling ValidProfile gets the new profile.
    _currentUserData = data;
    PlayerPrefsHelper::SaveTogether([&] {
        SaveUserData(data);
        SetDaysFromStart(data.regTS);
        AnalyticCore::Instance().SetRegistrationTimestamp(data.regTS);
        // A feature that missed it would write its older values over the profile's.
        Bus().OnUserDataUpdated.Receive.RaiseGuarded(data);
    });
    AnalyticCore::Instance().RefreshFields();
}

} // namespace Tamberlo::Game
