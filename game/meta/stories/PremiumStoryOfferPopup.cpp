/*
 * Offers a single story for a video and closes once an episode is about to start or the player
 * declines. Start takes the next story from the controller, so opening the popup is what advances
 * the turn. The play button only asks for the video; the popup hides on the bus message that
 * follows a watched one, and therefore stays open when the video fails.
 */
#include "engine/ui/Popup.h"
#include "game/core/MainMessageBus.h"
#include "game/meta/stories/PremiumStoryController.h"
#include "game/meta/stories/StoryItem.h"
#include "game/services/analytics/AnalyticCore.h"

#include <vector>

namespace Tamberlo::Game {

namespace {

/// Offers one story after a level, the next in turn each time.
class PremiumStoryOfferPopup : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override {
        fields("popup", _popup)("playButton", _playButton)("rejectButton", _rejectButton)("stories", _stories);
    }

    void Start() override {
        const int story = PremiumStoryController::Instance().GetNextStoryForOffer();
        for (int index = 0; const auto& entry : _stories) {
            entry->Object().SetActive(index++ == story);
        }
        // The list needs an entry for each story the controller can offer, since at() throws on a
        // missing one. The entry's button is turned off, which leaves _playButton as the way to
        // start.
        _stories.at(story)->Init(story);
        _stories.at(story)->SetInteractable(false);

        _playButton->SetAction(this,
                               [story] { PremiumStoryController::PlayForVideo(story, "PremiumStoryOfferPopup"); });
        _rejectButton->SetAction(this, &PremiumStoryOfferPopup::OnRejectButtonPressed);
        Bus().OnPlayPremiumStoryPressed.Receive.Add(this, [this](int, const std::string&) { _popup->Hide(); });
        AnalyticCore::Instance().CastWindowShown("Premium story");
    }

private:
    void OnRejectButtonPressed() {
        _popup->Hide();
        Bus().OnPremiumStoryOfferPopupClosed.Send();
    }

    Engine::Ref<Engine::Popup> _popup;
    Engine::Ref<Engine::Button> _playButton;
    Engine::Ref<Engine::Button> _rejectButton;
    /// In story order; only the offered one shows.
    std::vector<Engine::Ref<StoryItem>> _stories;
};

} // namespace

ENGINE_COMPONENT(PremiumStoryOfferPopup);

} // namespace Tamberlo::Game
