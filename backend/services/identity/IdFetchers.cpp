#include "backend/services/identity/IdFetchers.h"

#include "backend/client/locator/QuorinServices.h"
#include "backend/services/identity/AdvertisingIdQuery.h"
#include "engine/core/Crypto.h"
#include "engine/core/Waits.h"
#include "framework/services/social/FacebookProvider.h"
#include "platform/ISocialSdk.h"
#include "platform/Sdk.h"

#include <algorithm>

namespace Corvane::Quorin {
namespace {

constexpr std::size_t LongestDeviceId = 64;
constexpr std::size_t ShortestFacebookId = 3;
constexpr Engine::Seconds AdvertisingIdTimeout = 1s;
constexpr Engine::Seconds AccountPollInterval = 100ms;

bool IsValidAdvertisingId(std::string_view id) {
    return std::ranges::any_of(id, [](char c) {
        return (c >= '1' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    });
}

std::string ToLoginId(const std::string& deviceId) {
    const Logger logger = QuorinServices::LogService().GetLogger("DeviceIdFetcher");
    if (deviceId == "n/a") {
        logger.Trace("Not Supported");
        return "";
    }
    logger.Trace("[DeviceIdFetcher] Value = {}", deviceId);
    if (deviceId.size() <= LongestDeviceId) {
        return deviceId;
    }
    std::string hash = Engine::Crypto::ToHex(Engine::Crypto::Sha256(deviceId));
    logger.Trace("[DeviceIdFetcher] Value Hash = {}", hash);
    return hash;
}

} // namespace

void DeviceIdFetcher::Fetch(bool /*waitInitialization*/, Callback callback) {
    if (_value.empty()) {
        _value = ToLoginId(_source());
    }
    if (callback) {
        callback(_value);
    }
}

void AdvertisingIdFetcher::Fetch(bool /*waitInitialization*/, Callback callback) {
    Run(Query(std::move(callback)));
}

Engine::Task<> AdvertisingIdFetcher::Query(Callback callback) {
    if (_value.empty()) {
        const AdvertisingIdFetcherResult result = co_await RequestAdvertisingId(AdvertisingIdTimeout);
        _value = IsValidAdvertisingId(result.advertisingId) ? result.advertisingId : "";
    }
    if (callback) {
        callback(_value);
    }
}

void AccountIdFetcher::Fetch(bool waitInitialization, Callback callback) {
    if (_value.empty() && IsSignedIn()) {
        _value = ReadUserId();
    }
    if (waitInitialization && _value.empty()) {
        Run(WaitForUserId(std::move(callback)));
    } else if (callback) {
        callback(_value);
    }
}

Engine::Task<> AccountIdFetcher::WaitForUserId(Callback callback) {
    while (ReadUserId().empty()) {
        co_await Engine::RealDelay(AccountPollInterval);
    }
    _value = ReadUserId();
    if (callback) {
        callback(_value);
    }
}

bool FacebookIdFetcher::IsSignedIn() const {
    return Framework::FacebookProvider::InstanceInitialized() && Platform::Sdk<Platform::ISocialSdk>().IsLoggedIn();
}

std::string FacebookIdFetcher::ReadUserId() const {
    if (!Framework::FacebookProvider::InstanceInitialized()) {
        return "";
    }
    if (std::string id = Framework::FacebookProvider::Instance().GetPlayerUserID(); id.size() >= ShortestFacebookId) {
        return id;
    }
    const auto token = Platform::Sdk<Platform::ISocialSdk>().CurrentAccessToken();
    return token && token->userId.size() >= ShortestFacebookId ? token->userId : "";
}

} // namespace Corvane::Quorin
