/*
 * Moves in a circle between two views: the countdown, and the three boxes that replace it when the
 * heist is available. The first box opened is free, and its prize is granted and stored at once;
 * the others then ask for a video. Taking the reward finishes the heist in `HeistController`,
 * shows what was left and returns to the countdown. `_freeOpened` marks a heist that was begun but
 * not finished, and `_inAd` a video whose answer is still due.
 */
#include "game/meta/heist/PopupHeist.h"

#include "engine/core/Waits.h"
#include "game/core/ListExtension.h"
#include "game/core/PlayerPrefsHelper.h"
#include "game/meta/heist/HeistTime.h"
#include "game/services/ads/AdController.h"
#include "game/services/analytics/AnalyticCore.h"

#include <algorithm>
#include <utility>

namespace Tamberlo::Game {

ENGINE_COMPONENT(PopupHeist);

namespace {

constexpr float PrizeView = 0;
constexpr float WaitView = 1;

} // namespace

void PopupHeist::Describe(Engine::Fields& fields) {
    fields("closeBt", _closeBt)("heistGetBt", _heistGetBt)("waitTimerText", _waitTimerText);
    fields("stateProgressor", _stateProgressor)("prizeBts", _prizeBts);
}

void PopupHeist::Start() {
    AnalyticCore::Instance().CastWindowShown("Heist");
    _heistGetBt->SetAction(this, &PopupHeist::OnGetRewardClick);
    for (const auto& box : _prizeBts) {
        box->Button().SetAction(this, [this, box] { OnPrizeButtonClick(*box); });
    }
    HeistController::Instance().IsAvailable() ? ActivateAvailable(true) : ActivateWait(true);
}

// Losing the focus while a video is pending does not count as leaving, and the heist stays open
// for its answer.
void PopupHeist::OnApplicationFocus(bool focused) {
    // Else leaving the game would be a way to pick for free again.
    if (!focused && _freeOpened && !_inAd) {
        OnGetRewardClick();
    }
}

void PopupHeist::OnApplicationQuit() {
    if (_freeOpened) {
        OnGetRewardClick();
    }
}

void PopupHeist::ShowView(float state, bool instant) {
    instant ? _stateProgressor->SetValueAtOnce(state) : _stateProgressor->AnimateTo(state);
    _closeBt->SetActive(true);
}

// The countdown must have been restarted by now, or `CountDown` would go straight back to the
// boxes.
void PopupHeist::ActivateWait(bool instant) {
    ShowView(WaitView, instant);
    Run(CountDown());
}

Engine::Task<> PopupHeist::CountDown() {
    while (!HeistController::Instance().IsAvailable()) {
        _waitTimerText->SetText(HeistTimeText(HeistController::Instance().TimeLeft()));
        co_await Engine::RealDelay(1s);
    }
    ActivateAvailable(false);
}

void PopupHeist::ActivateAvailable(bool instant) {
    ShowView(PrizeView, instant);
    _heistGetBt->Object().SetActive(false);
    _heistGetBt->SetInteractable(true);

    HeistController::Prizes prizes = HeistController::Instance().GeneratePrizes();
    // An item, if there is one, is always the first prize, so without the shuffle it would always
    // lie in the same box.
    ListExtension::Shuffle(prizes);
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        _prizeBts.at(i)->Init(prizes[i]);
    }
}

void PopupHeist::OnPrizeButtonClick(PrizeBt& box) {
    // From the first pick on, the way out is the get button, which finishes the heist.
    _closeBt->SetActive(false);
    _heistGetBt->Object().SetActive(true);
    _freeOpened ? OpenForVideo(box) : OpenForFree(box);
}

void PopupHeist::OpenForFree(PrizeBt& box) {
    _freeOpened = true;
    box.ShowPrize();
    PlayerPrefsHelper::SaveTogether([this, &box] {
        HeistController& heist = HeistController::Instance();
        // The order matters: a granted item must count as owned before prizes are drawn again, and
        // `StoreAsTaken` must see the coin index after that draw.
        HeistController::ReceivePrize(box.Prize());
        if (heist.HeistFirstOpen()) {
            SwitchToNormalPrize(box);
        }
        heist.StoreAsTaken();
    });
    // Comes after `SwitchToNormalPrize`, because `Init` hides the ad icon.
    for (const auto& other : _prizeBts) {
        if (other != &box) {
            other->ShowAdIcon();
        }
    }
}

void PopupHeist::OpenForVideo(PrizeBt& box) {
    // A second tap would be refused, and that answer would pass for the end of the first one's video.
    if (std::exchange(_inAd, true)) {
        return;
    }
    const HeistPrize prize = box.Prize();
    const char* placement = prize.type == HeistPrizeType::Money ? "HeistCurrencyGet" : "HeistItemGet";
    const auto onVideoEnd = [popup = Engine::Ref(this), box = Engine::Ref(&box), prize](bool watched) {
        // The prize was copied and is granted even if the popup has gone by then. After an
        // unwatched video the box stays closed and can be tapped again.
        if (watched) {
            HeistController::ReceivePrize(prize);
        }
        if (popup) {
            popup->_inAd = false;
            if (watched) {
                box->ShowPrize();
            }
        }
    };
    AdController::ShowRewardedVideo(placement, onVideoEnd);
}

void PopupHeist::SwitchToNormalPrize(const PrizeBt& opened) {
    HeistController& heist = HeistController::Instance();
    // Must precede the draw, which would otherwise give three equal prizes again.
    heist.EndFirstOpen();
    const HeistController::Prizes prizes = heist.GeneratePrizes();
    // The opened box stands for entry 0. If a first heist offered 500 three times from index 0,
    // the new draw is 500, 200 and 300, and the other boxes get 200 and 300.
    std::size_t next = 1;
    for (const auto& box : _prizeBts) {
        if (box != &opened) {
            box->Init(prizes.at(next++));
        }
    }
}

void PopupHeist::OnGetRewardClick() {
    // Cleared first, so that a later loss of focus or quit does not finish the same heist twice.
    _freeOpened = false;
    _heistGetBt->SetInteractable(false);
    HeistController::Instance().FinishHeist();
    Run(CloseBoxes());
}

Engine::Task<> PopupHeist::CloseBoxes() {
    for (const auto& box : _prizeBts) {
        box->ShowSkipped();
    }
    // The pause lets the player see the skipped prizes; with every box received there are none.
    if (!std::ranges::all_of(_prizeBts, [](const auto& box) { return box->IsReceived(); })) {
        co_await Engine::RealDelay(2s);
    }
    ActivateWait(false);
}

} // namespace Tamberlo::Game
