/*
 * Keeps the progress of the premium stories, turns a paid press into a level to play, and counts
 * the wins that lead to the prize. After Init, bus messages and scene loads drive the work, and
 * their handlers share _play, whose presence is story mode itself. A press sets _play and selects
 * a level; a win then advances either the saved progress or the replay's separate count.
 * EndStoryMode, called when the lobby loads, clears _play and brings back the main line's level.
 */
#include "game/meta/stories/PremiumStoryController.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "game/core/EventController.h"
#include "game/core/GameFlags.h"
#include "game/core/GameState.h"
#include "game/core/IntList.h"
#include "game/core/MainMessageBus.h"
#include "game/core/PlayerPrefsHelper.h"
#include "game/core/PrefsKeys.h"
#include "game/core/SceneNames.h"
#include "game/level/content/BundleHolder.h"
#include "game/meta/catalogue/Market.h"
#include "game/services/ads/AdController.h"
#include "game/services/analytics/AnalyticCore.h"
#include "game/services/profile/Network.h"

#include <algorithm>

namespace Tamberlo::Game {

ENGINE_COMPONENT(PremiumStoryController);

namespace {

/// The placement of the video that pays for an episode.
constexpr char START_PREMIUM_LOCATION[] = "StartPremium";

/// The entry at the index, or -1 outside the list.
int At(const std::vector<int>& list, std::ptrdiff_t index) {
    return index >= 0 && index < std::ssize(list) ? list[index] : -1;
}

/// Pads a list with zeros to one entry for each story.
std::vector<int> ValidateList(const UserData::List& stored) {
    std::vector<int> list = stored.value_or(std::vector<int>());
    // The list can only grow here: two entries become five, while seven stay seven.
    // OnLevelCompleted and FinishStory index with at() and rely on this length.
    list.resize(std::max<std::size_t>(list.size(), PremiumStoryController::STORY_COUNT));
    return list;
}

std::vector<int> LoadList(const char* key) {
    return ValidateList(ParseIntList(PlayerPrefsHelper::GetString(key, "")));
}

void SaveList(const char* key, const std::vector<int>& list) {
    Network::Instance().PushData(key, list);
    PlayerPrefsHelper::SetString(key, ToJsonText(list));
}

} // namespace

void PremiumStoryController::PlayForVideo(int storyIndex, const std::string& location) {
    // The captures are copies because the callback may run after the caller's string is gone. The
    // video gets its own placement, while the caller's location travels with the message to
    // CastLevelPrestart.
    AdController::ShowRewardedVideo(START_PREMIUM_LOCATION, [storyIndex, location](bool watched) {
        if (watched) {
            Bus().OnPlayPremiumStoryPressed.Send(storyIndex, location);
        }
    });
}

void PremiumStoryController::InitSingleton() {
    Object().KeepAcrossLoads();
    if (Flags().IsInitialized) {
        Init();
    } else {
        EventController::AddListener<EventMessage::OnDataFetched>(this, &PremiumStoryController::Init, true);
    }
}

void PremiumStoryController::Init() {
    // Dropping the listener first keeps a later fetch from running Init again and adding the bus
    // handlers a second time.
    EventController::RemoveListener<EventMessage::OnDataFetched>(this);
    if (const auto profile = Network::ValidProfile()) {
        OnUserDataUpdated(*profile);
    } else {
        _completionFlags = LoadList(PrefsKeys::PREMIUM_COMPLETED_KEY);
        _progress = LoadList(PrefsKeys::PREMIUM_PROGRESS_KEY);
    }

    Bus().OnUserDataUpdated.Receive.Add(this, &PremiumStoryController::OnUserDataUpdated);
    Bus().OnPlayPremiumStoryPressed.Receive.Add(this, &PremiumStoryController::OnPlayStoryPressed);
    Bus().OnLevelCompleted.Receive.Add(this, [this](int) { OnLevelCompleted(); });
    Bus().OnRestartLevelClick.Receive.Add(this, &PremiumStoryController::OnRestartLevelPressed);
    Bus().OnExitClick.Receive.Add(this, &PremiumStoryController::OnLevelExitPressed);
    Bus().OnReconnectCloseBtClicked.Receive.Add(this, &PremiumStoryController::EndStoryMode);
    Engine::Scenes::Loaded().Add(this, [this](Engine::Scene& scene, Engine::LoadMode) { OnSceneLoaded(scene.Name()); });

    // Set before the message, so that a listener asking IsPremiumStoryAllowed can get a yes. With
    // a valid profile the same message has already gone out once, while this was still false.
    _isInitialized = true;
    Bus().OnPremiumStoryDataUpdated.Send();
}

void PremiumStoryController::OnUserDataUpdated(const UserData& data) {
    // The profile replaces both lists whole; one that it lacks becomes zeros, not the values kept
    // in the prefs.
    _completionFlags = ValidateList(data.premiumCompleted);
    _progress = ValidateList(data.premiumProgress);
    Bus().OnPremiumStoryDataUpdated.Send();
}

bool PremiumStoryController::IsPremiumStoryAllowed() const {
    return _isInitialized && Flags().PremiumEnabled && GameState::Instance().LastOpenedLevel() > Flags().PremiumLevel;
}

bool PremiumStoryController::IsItemPremium(int id) const {
    return std::ranges::count(_data.Rewards, id) > 0;
}

bool PremiumStoryController::IsItemReceived(int id) const {
    // An item's place in Rewards is its story's index, so the item at place 2 is received once
    // _completionFlags[2] is 1.
    return IsItemPremium(id) && At(_completionFlags, std::ranges::find(_data.Rewards, id) - _data.Rewards.begin()) == 1;
}

int PremiumStoryController::GetStoryProgress(int index) const {
    return At(_progress, index);
}

int PremiumStoryController::GetStoryMaxProgress(int index) const {
    return At(_data.LevelsCounts, index);
}

std::string PremiumStoryController::GetStoryPrizeSprite(int storyIndex) const {
    return Market::Instance().GetItemSpriteById(At(_data.Rewards, storyIndex));
}

int PremiumStoryController::GetNextStoryForOffer() {
    // From -1 the offers run 0, 1, 2, 3, 4 and then 0 again. The turn is not saved, so a new
    // controller begins at 0.
    _currentOfferStory = (_currentOfferStory + 1) % STORY_COUNT;
    return _currentOfferStory;
}

bool PremiumStoryController::IsStoryReplay(int index, int progress) const {
    return progress == GetStoryMaxProgress(index) && !IsLevelReplay();
}

int PremiumStoryController::GetStoryFirstLevel(int index) const {
    // With counts of 3, 4 and 5, story 2 begins at 3 + 4 = 7.
    int first = 0;
    for (int story = 0; story < index && story < std::ssize(_data.LevelsCounts); ++story) {
        first += _data.LevelsCounts[story];
    }
    return first;
}

std::optional<int> PremiumStoryController::GetLevelToStart(int index, int position) const {
    // An unknown story has a maximum of -1, so no position passes both tests. A valid position
    // counts from the story's start: position 1 of a story that begins at 7 reads Levels[8].
    if (position < 0 || position >= GetStoryMaxProgress(index)) {
        return std::nullopt;
    }
    const int level =
        BundleHolder::Instance().GetLevelFromBundleId(At(_data.Levels, GetStoryFirstLevel(index) + position));
    // An episode lies beyond the main line, so the table alone says whether it can be played.
    return level >= 1 ? std::optional(level) : std::nullopt;
}

void PremiumStoryController::OnPlayStoryPressed(int index, const std::string& location) {
    const int progress = GetStoryProgress(index);
    // Stored in _play only once a level is found, so a failed start does not overwrite the running
    // play. Between episodes mainLevel is carried over, because CurrentLevel may by then be the
    // episode's own.
    Play play{
        .mainLevel = _play ? _play->mainLevel : GameState::Instance().CurrentLevel(),
        .story = index,
        .replayProgress = StoryReplayProgress(),
    };
    // A finished story starts over: with 4 of 4 episodes won, position 0 is played, as position 4
    // does not exist.
    if (!play.replayProgress && IsStoryReplay(index, progress)) {
        play.replayProgress = 0;
    }
    Engine::Log::Info("[PremiumStoryController] Play (from {})   Index {} InStory {} IsReplay {}", location, index,
                      IsInStoryMode(), play.replayProgress.has_value());

    const std::optional<int> level = GetLevelToStart(index, play.replayProgress.value_or(progress));
    if (!level) {
        Engine::Log::Warning("[PremiumStoryController] Story {} has no episode to start", index);
        // The popup that asked has closed, and a finished level offers no other way on.
        if (Engine::Scenes::IsLoaded(SceneNames::LevelCore)) {
            EndStoryMode();
            Engine::Scenes::LoadAsync(SceneNames::Lobby);
        }
        return;
    }
    // Set first, so that receivers of OnLevelSelected already find story mode on.
    _play = play;
    Bus().OnLevelSelected.Send(*level);
    AnalyticCore::Instance().CastLevelPrestart(*level, location);
}

void PremiumStoryController::OnLevelCompleted() {
    if (!_play) {
        return;
    }
    const int story = _play->story;
    const int count = GetStoryMaxProgress(story);
    Engine::Log::Info(
        "[PremiumStoryController] Level completed  IsLevelReplay {}  IsStoryReplay {} (StoryReplayProgress {})",
        _play->isLevelReplay, _play->replayProgress.has_value(), _play->replayProgress.value_or(0));
    // A replay moves only its own count, so the saved progress and the prize stay untouched.
    if (_play->replayProgress) {
        _play->replayProgress = std::clamp(*_play->replayProgress + 1, 0, count);
        return;
    }
    if (_play->isLevelReplay) {
        return;
    }
    const bool alreadyComplete = At(_completionFlags, story) == 1;
    Engine::Log::Info("[PremiumStoryController] Level completed  IsStoryAlreadyComplete {}", alreadyComplete);
    if (alreadyComplete) {
        return;
    }
    PlayerPrefsHelper::SaveTogether([&] {
        const int progress = ++_progress.at(story);
        SaveList(PrefsKeys::PREMIUM_PROGRESS_KEY, _progress);
        Engine::Log::Info("[PremiumStoryController] Level completed  Progress {}/{}", progress, count);
        if (progress >= count) {
            FinishStory();
        }
    });
}

// Needs a set _play, which OnLevelCompleted has checked. The flag is saved before the reward is
// looked up, so the story counts as complete even when the market has no such item.
void PremiumStoryController::FinishStory() {
    _play->isJustFinished = true;
    _completionFlags.at(_play->story) = 1;
    SaveList(PrefsKeys::PREMIUM_COMPLETED_KEY, _completionFlags);

    if (const MarketItem* reward = Market::Instance().GetItemById(At(_data.Rewards, _play->story))) {
        Bus().OnItemPurchased.Send(reward->id);
        Bus().OnItemEquipped.Send(reward->id);
        Market::ReportBought(*reward);
    }
}

void PremiumStoryController::OnRestartLevelPressed(bool fromWinPopup) {
    if (!_play) {
        return;
    }
    Engine::Log::Info("[PremiumStoryController] Restart   FromWinPopup {} (ReplayProgress {})", fromWinPopup,
                      _play->replayProgress.value_or(0));
    if (!fromWinPopup) {
        return;
    }
    _play->isLevelReplay = true;
    _play->isJustFinished = false;
    if (_play->replayProgress) {
        // Takes back the step made by OnLevelCompleted: the win moved the count from 2 to 3, the
        // restart returns it to 2, and winning again gives 3.
        --*_play->replayProgress;
    }
}

void PremiumStoryController::OnLevelExitPressed() {
    if (_play) {
        Engine::Log::Info("[PremiumStoryController] Exit   InStory true");
        // Restores the level but keeps _play, so story mode goes on until EndStoryMode clears it.
        GameState::Instance().SetCurrentLevel(_play->mainLevel);
    }
}

void PremiumStoryController::OnSceneLoaded(const std::string& name) {
    if (!_play) {
        return;
    }
    Engine::Log::Info("[PremiumStoryController] SceneLoaded {}", name);
    if (Engine::Contains(name, SceneNames::Lobby)) {
        EndStoryMode();
    }
}

void PremiumStoryController::EndStoryMode() {
    // Emptied before the message goes out, so its receivers already see story mode off. A second
    // call finds no play and does nothing.
    if (const std::optional<Play> play = std::exchange(_play, std::nullopt)) {
        Engine::Log::Info("[PremiumStoryController] Reset current state");
        GameState::Instance().SetCurrentLevel(play->mainLevel);
        Bus().OnGameLevelChanged.Send();
    }
}

} // namespace Tamberlo::Game
