#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Popup.h"
#include "engine/ui/Progressor.h"
#include "framework/services/policy/StoreReviewService.h"

#include <vector>

namespace Corvane::Framework {

/// The five-star popup. It stores the rating, and passes a good one on to the store's own review.
class StoreReviewPopup final : public Engine::Component {
public:
    /// False when the popup is already open, or the game has none.
    static bool Show(StoreReviewService& service);

    void Describe(Engine::Fields& fields) override;
    void Start() override;

private:
    void OnSliderChanged(float value);
    void OnSubmitButtonPressed();

    Engine::Ref<Engine::Popup> _popup;
    Engine::Ref<Engine::Button> _submitButton;
    Engine::Ref<Engine::Progressor> _starsSlider;
    std::vector<Engine::Ref<Engine::GameObject>> _litStars;
    Engine::Ref<StoreReviewService> _service;
    int _ratingValue = 0;
};

} // namespace Corvane::Framework
