/*
 * Lets the player choose a rating with a slider and submit it. Show opens the popup and hands it
 * the service, Start connects the controls, and submitting stores the rating before the popup
 * closes.
 */
#include "framework/services/policy/StoreReviewPopup.h"

#include "engine/core/Log.h"

#include <cmath>

namespace Corvane::Framework {
namespace {
constexpr auto PopupName = "PopupStoreReview";
}

ENGINE_COMPONENT(StoreReviewPopup);

bool StoreReviewPopup::Show(StoreReviewService& service) {
    auto* popup = Engine::Popup::Find(PopupName) ? nullptr : Engine::Popup::Show<StoreReviewPopup>(PopupName);
    if (popup) {
        // Set only once Show has returned the popup, so Start should not count on it.
        popup->_service = &service;
    }
    return popup != nullptr;
}

void StoreReviewPopup::Describe(Engine::Fields& fields) {
    fields.Required("popup", _popup).Required("submitButton", _submitButton).Required("starsSlider", _starsSlider);
    fields("litStars", _litStars);
}

void StoreReviewPopup::Start() {
    _submitButton->SetInteractable(false);
    _submitButton->Clicked.Add(this, &StoreReviewPopup::OnSubmitButtonPressed);
    _starsSlider->ValueChanged.Add(this, &StoreReviewPopup::OnSliderChanged);
}

void StoreReviewPopup::OnSliderChanged(float value) {
    // Rounds up, so 3.2 counts as 4 and lights the stars with index 0 to 3.
    _ratingValue = static_cast<int>(std::ceil(value));
    for (int index = 0; const auto& star : _litStars) {
        star->SetActive(index++ < _ratingValue);
    }
    _submitButton->SetInteractable(true);
}

void StoreReviewPopup::OnSubmitButtonPressed() {
    // Disabled first, so that a second press cannot submit again while the popup hides.
    _submitButton->SetInteractable(false);
    Engine::Log::Info("[StoreReviewPopup] OnSubmitButtonPressed - rating value = {}", _ratingValue);
    // A slider moved back to 0 also enables the button, hence the test; the popup then closes with
    // nothing stored.
    if (_service && _ratingValue > 0) {
        StoreReviewService::SetRating(_ratingValue);
        if (_ratingValue >= StoreReviewService::LowestGoodRating) {
            _service->ShowNativeReviewDialog();
        }
    }
    _popup->Hide();
}

} // namespace Corvane::Framework
