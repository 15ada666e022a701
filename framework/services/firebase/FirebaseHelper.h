#pragma once

#include "engine/core/Json.h"
#include "framework/services/firebase/FirebaseWrapper.h"

#include <string>

/// The application's way to Firebase. Events are dropped while it is not available.
namespace Corvane::Framework::FirebaseHelper {

FirebaseWrapper& Instance();

// See FirebaseWrapper. Wrap a callback that captures an object in that object's Guard.
bool Available();
bool Initialized();
void Init(Callback<> callback = {});
void GetPushToken(Callback<const std::string&> callback);
void SetUserId(const std::string& userId);
void SetConsent(bool granted);

void LogEvent(const std::string& name);
/// Whole numbers and fractions are sent as such, and every other value as text.
void LogEvent(const std::string& name, const Engine::Json& parameters);
void LogEventAdImpression(const std::string& adPlatform, const std::string& adSource, const std::string& adUnitName,
                          const std::string& adFormat, const std::string& currency, double value);

} // namespace Corvane::Framework::FirebaseHelper
