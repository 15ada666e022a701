/*
 * Shows the popup with a single button handler: showing it again replaces the earlier handler.
 */
#include "framework/services/consent/ATTPopup.h"

namespace Corvane::Framework {

ENGINE_COMPONENT(ATTPopup);

void ATTPopup::Show(Callback<> buttonPressedCallback) {
    _button->Clicked.Clear();
    _button->Clicked.Add(this, std::move(buttonPressedCallback));
    Object().SetActive(true);
}

} // namespace Corvane::Framework
