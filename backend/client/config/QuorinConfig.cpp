#include "backend/client/config/QuorinConfig.h"

#include "backend/client/config/QuorinPrefs.h"
#include "backend/client/config/TablesConfig.h"
#include "backend/client/json/PlatformJSON.h"
#include "backend/client/locator/PackageInfo.h"
#include "backend/client/locator/QuorinServices.h"
#include "backend/client/message/TypeConverter.h"
#include "engine/core/Crypto.h"
#include "engine/core/Settings.h"
#include "engine/core/Strings.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Corvane::Quorin {
namespace {

using Engine::ToLower;
using Engine::Trim;

/// Null for text that is not JSON.
QuorinValue TryParseJSON(std::string_view text) {
    try {
        return ParsePlatformJSON(text);
    } catch (const JSONParseError&) {
        return nullptr;
    }
}

std::string TrimmedText(const QuorinObject& data, std::string_view key) {
    return std::string(Trim(data.SafeGetString(key)));
}

bool HasScheme(std::string_view url, std::string_view scheme) {
    return ToLower(url).starts_with(scheme);
}

/// Takes a list, the JSON text of a list, or one URL. URLs of another scheme are left out.
void ParseUrls(const QuorinValue& value, std::string_view scheme, std::vector<std::string>& urls) {
    if (const auto* list = value.As<QuorinList>(); list && !list->empty()) {
        urls.clear();
        for (const QuorinValue& element : *list) {
            if (const auto* url = element.As<std::string>(); url && HasScheme(Trim(*url), scheme)) {
                urls.emplace_back(Trim(*url));
            }
        }
    } else if (const auto* text = value.As<std::string>()) {
        if (Trim(*text).starts_with('[')) {
            ParseUrls(TryParseJSON(*text), scheme, urls);
        } else if (HasScheme(Trim(*text), scheme)) {
            urls = {std::string(Trim(*text))};
        }
    }
}

/// Whether the text begins with "http", at most one more character and "://".
bool LooksLikeHttpUrl(std::string_view text) {
    const std::size_t separator = text.find("://");
    return HasScheme(text, "http") && (separator == 4 || separator == 5);
}

QuorinObject DefaultsOf(QuorinProjectMode mode) {
    const Engine::Json settings =
        Engine::Settings::Get(mode == QuorinProjectMode::Dev ? "backend.dev" : "backend.live");
    return TypeConverter::Convert<QuorinObject>(FromPlatformJSON(settings));
}

std::vector<std::string> Texts(const QuorinValue& list) {
    return TypeConverter::Convert<std::vector<std::string>>(list);
}

std::string GenerateDebugId(const ApplicationInfo& app) {
    std::string id = Engine::Crypto::ToBase64(Engine::Crypto::Md5(app.DeviceIdentifier + app.ApplicationIdentifier));
    id.resize(16);
    std::ranges::replace_if(id, [](char letter) { return letter == '+' || letter == '/'; }, '0');
    return id;
}

template <class T>
bool AdvanceAndStore(Rotation& rotation, const std::vector<T>& list, std::string prefsKey) {
    const bool movedForward = rotation.Advance(list);
    QuorinServices::MainThreadRunner().RunInMainThread(
        [key = std::move(prefsKey), index = rotation.Index()] { QuorinServices::SharedPrefs().SetInt(key, index); });
    return movedForward;
}

} // namespace

void QuorinConfig::Initialize(const QuorinProjectInfo& project, const QuorinObject& data) {
    SetProject(project);
    ParseNew(data);
    if (data.empty() || !CheckConnectionParametersValid()) {
        InitializeDefault(project);
        return;
    }
    UseDefaultTableUrls(project.Mode);
    InitializeUrlIndices();
    InitializeAppInfo();
}

void QuorinConfig::InitializeDefault(const QuorinProjectInfo& project) {
    SetProject(project);
    UseDefaultAddresses(project.Mode);
    UseDefaultTableUrls(project.Mode);
    InitializeUrlIndices();
    InitializeAppInfo();
}

bool QuorinConfig::NextWebSocketUrl() {
    return AdvanceAndStore(_webSocketRotation, ServerWebSocketUrls, QuorinPrefs::GetWebSocketUrlIndex(ContextId));
}

bool QuorinConfig::NextUdpUrl() {
    return AdvanceAndStore(_udpRotation, ServerUdpUrls, QuorinPrefs::GetUdpUrlIndex(ContextId));
}

bool QuorinConfig::NextHttpUrl() {
    return AdvanceAndStore(_httpRotation, ServerHttpUrls, QuorinPrefs::GetHttpUrlIndex(ContextId));
}

bool QuorinConfig::CheckUdpAvailable() const {
    return !ServerUdpUrls.empty() && !ServerUdpUrls.front().Host.empty() && ServerUdpUrls.front().Port != 0;
}

bool QuorinConfig::CheckHttpAvailable() {
    const std::string url = GetHttpAddress().value_or("");
    return std::ranges::any_of(std::array<std::string_view, 2>{"http://", "https://"}, [&](std::string_view scheme) {
        return url.starts_with(scheme) && url.find('.', scheme.size() + 1) != std::string::npos;
    });
}

bool QuorinConfig::CheckConnectionParametersValid() {
    return CheckUdpAvailable() || CheckWebSocketAvailable() || CheckHttpAvailable();
}

void QuorinConfig::SetProject(const QuorinProjectInfo& project) {
    _project = project;
    ProjectName = project.ProjectID + (project.Mode == QuorinProjectMode::Dev ? "_dev" : "_live");
}

void QuorinConfig::ParseNew(const QuorinObject& data) {
    const std::string host = TrimmedText(data, "quorinUdpHost");
    const auto port = Engine::ParseNumber<std::uint16_t>(data.SafeGetString("quorinUdpPort"));
    if (!host.empty() && port) {
        ServerUdpUrls = {{host, *port}};
    }
    if (const QuorinValue* urls = data.Find("quorinHttpUrls")) {
        ParseUrls(*urls, "https://", ServerHttpUrls);
    } else if (const std::string url = TrimmedText(data, "quorinHttpUrl"); !url.empty()) {
        ServerHttpUrls = {url};
    }
    ParseUrls(data["quorinWssUrl"], "wss://", ServerWebSocketUrls);
    if (const std::optional<bool> dev = data.TryGetValue<bool>("quorinDev")) {
        _project.Mode = *dev ? QuorinProjectMode::Dev : QuorinProjectMode::Live;
    }
    ParseLogReporterSection(data["log_reporter"]);
    if (const QuorinObject* section = data.FindObject("compression")) {
        ParseCompressionSection(*section);
    }
}

void QuorinConfig::ParseLogReporterSection(const QuorinValue& section) {
    const auto* text = section.As<std::string>();
    if (text && LooksLikeHttpUrl(*text)) {
        LogReporterUrl = *text;
        return;
    }
    const QuorinValue parsed = text ? TryParseJSON(*text) : section;
    if (const auto* values = parsed.As<QuorinObject>()) {
        LogReporterUrl = TrimmedText(*values, "url");
    }
}

void QuorinConfig::ParseCompressionSection(const QuorinObject& section) {
    CompressionEnabled = section.SafeGetValue<bool>("enabled");
    if (CompressionEnabled) {
        MinMessageBytesToCompress =
            section.SafeGetValue("min_size", section.SafeGetValue("minSize", MinMessageBytesToCompress));
    }
}

void QuorinConfig::UseDefaultAddresses(QuorinProjectMode mode) {
    const QuorinObject defaults = DefaultsOf(mode);
    const auto port = Engine::ParseNumber<std::uint16_t>(defaults.SafeGetString("udpPort"));
    ServerUdpUrls = {{defaults.SafeGetString("udpHost"), port.value_or(0)}};
    ServerWebSocketUrls = Texts(defaults["webSocketUrls"]);
    ServerHttpUrls = {defaults.SafeGetString("httpUrl")};
    HttpHeartbeatInterval = mode == QuorinProjectMode::Dev ? 1min : 0min;
    LogReporterUrl = defaults.SafeGetString("logUrl");
}

void QuorinConfig::UseDefaultTableUrls(QuorinProjectMode mode) const {
    const QuorinObject defaults = DefaultsOf(mode);
    TablesConfig::ResetTablesUrls();
    for (const std::string& url : Texts(defaults["tableUrls"])) {
        TablesConfig::AddTableUrl(Engine::ReplaceAll(url, "{project}", ProjectName));
    }
}

void QuorinConfig::InitializeUrlIndices() {
    Framework::ISharedPrefs& prefs = QuorinServices::SharedPrefs();
    _webSocketRotation.SetIndex(prefs.GetInt(QuorinPrefs::GetWebSocketUrlIndex(ContextId), 0));
    _udpRotation.SetIndex(prefs.GetInt(QuorinPrefs::GetUdpUrlIndex(ContextId), 0));
    _httpRotation.SetIndex(prefs.GetInt(QuorinPrefs::GetHttpUrlIndex(ContextId), 0));
}

void QuorinConfig::InitializeAppInfo() {
    const ApplicationInfo& app = QuorinServices::ApplicationInfo();
    const QuorinObject record{{"identifier", app.ApplicationIdentifier},
                              {"version", app.ApplicationVersion},
                              {"platform", app.ApplicationPlatform},
                              {"packageVersion", PackageInfo::VERSION_CODE},
                              {"packageVersionName", PackageInfo::VERSION_NAME},
                              {"deviceName", app.DeviceManufacturer},
                              {"osName", app.OperatingSystemFamily},
                              {"osVersion", app.OperatingSystemVersion}};
    AppInfo = record.ToJSONString();
    DebugId = GenerateDebugId(app);
    QuorinServices::Analytics().GetTracker(ContextId)->SetDebugId(DebugId);
}

} // namespace Corvane::Quorin
