#pragma once

#include <string>
#include <string_view>

/// The names under which the backend client stores its values, one set for each context.
namespace Corvane::Quorin::QuorinPrefs {

inline std::string GetPrefixedString(int contextId, std::string_view suffix) {
    return ("com.corvane.quorin." + (contextId == 0 ? "" : std::to_string(contextId))).append(suffix);
}

inline std::string GetWebSocketUrlIndex(int contextId) {
    return GetPrefixedString(contextId, "WebSocketUrlIndex");
}

inline std::string GetUdpUrlIndex(int contextId) {
    return GetPrefixedString(contextId, "UdpUrlIndex");
}

inline std::string GetHttpUrlIndex(int contextId) {
    return GetPrefixedString(contextId, "HttpUrlIndex");
}

inline std::string GetLoginUserID(int contextId) {
    return GetPrefixedString(contextId, "LoginUserID");
}

inline std::string GetAuthUID(int contextId) {
    return GetPrefixedString(contextId, "AuthUID");
}

inline std::string GetAuthKey(int contextId) {
    return GetPrefixedString(contextId, "AuthKey");
}

inline std::string GetAuthBindDone(int contextId, std::string_view providerId) {
    return GetPrefixedString(contextId, "AuthBinded_").append(providerId);
}

} // namespace Corvane::Quorin::QuorinPrefs
