/*
 * Asks the configuration server for a project's values with one POST and turns the reply into a
 * single object. Load sends the JSON from BuildRequestParamsJson; ParseReply takes "data" out of
 * the reply and has AddExperiments merge the experiments into it. A failure while posting or
 * parsing ends in a trace line and an empty result, so the awaiting caller gets no exception from
 * it.
 */
#include "backend/services/config/QuorinConfigLoader.h"

#include "backend/client/json/PlatformJSON.h"
#include "backend/client/locator/LogUtil.h"
#include "backend/client/locator/PackageInfo.h"
#include "backend/client/locator/QuorinServices.h"
#include "backend/client/message/TypeConverter.h"
#include "engine/core/Settings.h"
#include "engine/core/Strings.h"

namespace Corvane::Quorin {
namespace {

constexpr Engine::Seconds RequestTimeout = 3s;

// A test with stringID "shop" and variantID "b" adds "test_shop" with the value
// "test_shop_Variantb". An item without either field is skipped, and a value already stored under
// that key is overwritten.
void AddExperiments(const QuorinList& abTests, QuorinObject& config) {
    for (const QuorinValue& element : abTests) {
        const QuorinObject* test = element.As<QuorinObject>();
        if (test && test->ContainsKey("stringID") && test->ContainsKey("variantID")) {
            const std::string key = "test_" + test->SafeGetString("stringID");
            config[key] = fmt::format("{}_Variant{}", key, test->SafeGetString("variantID"));
        }
    }
}

/// Throws when the reply, or its "data", is neither an object nor null.
std::optional<QuorinObject> ParseReply(std::string_view text) {
    const auto reply = TypeConverter::Convert<QuorinObject>(ParsePlatformJSON(text));
    // Without "data" any experiments in the reply are dropped too. An empty object, in contrast,
    // counts as a configuration and can still receive them.
    if (reply["data"].IsNull()) {
        return std::nullopt;
    }
    auto config = TypeConverter::Convert<QuorinObject>(reply["data"]);
    if (const QuorinList* abTests = reply.FindList("abTests")) {
        AddExperiments(*abTests, config);
    }
    return config;
}

} // namespace

// The logger comes from QuorinServices, so the services must be ready before a loader is built;
// QuorinConfigLoadingService waits for that. The address is read once, so a later change of the
// setting does not reach this loader.
QuorinConfigLoader::QuorinConfigLoader(std::string projectID, ApplicationInfo appInfo)
    : _projectID(std::move(projectID)),
      _url(Engine::Settings::GetString("backend.configServer") + "/api/v1/configStrings"),
      _appInfo(std::move(appInfo)),
      _logger(QuorinServices::LogService().GetLogger<QuorinConfigLoader>()) {}

Engine::Task<std::optional<QuorinObject>>
QuorinConfigLoader::Load(QuorinObject additionalParams, QuorinConfigLoadingStatistics* loadingStatistics) const {
    // Owned by the coroutine, so that the client lives on while the reply is awaited.
    const std::unique_ptr<IHttpClient> ownedClient = QuorinServices::HttpClientFactory().CreateHttpClient();
    IHttpClient& client = *ownedClient;
    // Noted before the request, so that the statistics name the client even when the load fails.
    if (loadingStatistics) {
        loadingStatistics->ClientImplementation = Engine::TypeName(typeid(client));
    }
    try {
        const HttpClientResponse response =
            co_await client.PostJson(_url, BuildRequestParamsJson(additionalParams), RequestTimeout);
        if (response.IsSuccess()) {
            _logger.Trace("loader response: {}", response.Content);
            // Parsed inside the try block, so a malformed reply counts as a failed load.
            co_return ParseReply(response.Content);
        }
        _logger.Trace("loader failed. Status Code: {}; Error Message: '{}'", response.ResponseCode, response.Error);
    } catch (...) {
        _logger.Trace("loader failed: {}", LogUtil::GetReducedException(std::current_exception()));
    }
    co_return std::nullopt;
}

std::string QuorinConfigLoader::BuildRequestParamsJson(const QuorinObject& additionalParams) const {
    QuorinObject body{{"project", _projectID},
                      {"deviceID", _appInfo.DeviceIdentifier},
                      {"identifier", _appInfo.ApplicationIdentifier},
                      {"version", _appInfo.ApplicationVersion},
                      {"platform", _appInfo.ApplicationPlatform},
                      {"packageVersion", PackageInfo::VERSION_CODE},
                      {"deviceName", _appInfo.DeviceManufacturer},
                      {"osName", _appInfo.OperatingSystemFamily},
                      {"osVersion", _appInfo.OperatingSystemVersion}};
    // Applied last, so a caller's entry replaces a standard one of the same name: passing
    // "version" overrides the application's own.
    for (const auto& [key, value] : additionalParams) {
        body[key] = value;
    }
    return body.ToPlatformJSONString();
}

} // namespace Corvane::Quorin
