/*
 * Fills the list of stories when it opens and reports the window to the analytics.
 */
#include "game/meta/stories/StoryItem.h"
#include "game/services/analytics/AnalyticCore.h"

#include <vector>

namespace Tamberlo::Game {

namespace {

/// The list of all stories.
class PremiumStoryPopup : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields("stories", _stories); }

    void Start() override {
        for (int index = 0; const auto& story : _stories) {
            // The position in the list is the story's index, so the entries must stand in the
            // controller's order.
            story->Init(index++);
        }
        AnalyticCore::Instance().CastWindowShown("Premium story list");
    }

private:
    std::vector<Engine::Ref<StoryItem>> _stories;
};

} // namespace

ENGINE_COMPONENT(PremiumStoryPopup);

} // namespace Tamberlo::Game
