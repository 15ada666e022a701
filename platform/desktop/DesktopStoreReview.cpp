/*
 * Plays the two steps of a store review, request and launch. Each returns an error name, or
 * nothing when it went through.
 */
#include "platform/desktop/DesktopStoreReview.h"

#include "platform/desktop/Answer.h"
#include "platform/desktop/Sheet.h"

namespace Platform {

IStoreReviewSdk::Step DesktopStoreReview::RequestReviewFlow() {
    if (co_await Answer("review.request") != Outcome::Ok) {
        co_return "ErrorRequestingFlow";
    }
    co_return std::nullopt;
}

IStoreReviewSdk::Step DesktopStoreReview::LaunchReviewFlow() {
    const Outcome outcome = co_await Answer("review.launch");
    if (outcome == Outcome::Fail) {
        co_return "ErrorLaunchingFlow";
    }
    // A cancel shows no sheet but ends without an error too, so the caller cannot tell it from a
    // finished review.
    if (outcome == Outcome::Ok) {
        Sheet sheet("SheetReview");
        sheet.FreezeGame();
        co_await sheet.Choice();
    }
    co_return std::nullopt;
}

} // namespace Platform
