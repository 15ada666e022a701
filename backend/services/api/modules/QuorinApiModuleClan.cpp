/*
 * Sends the clan requests and turns their replies into typed records, with Msg passing on the chat
 * lines that the server pushes. Clans and members arrive as texts inside the reply, so the two
 * helpers parse them a second time before a callback sees them. Info reads its reply by itself,
 * because its clan is present for certain only on success.
 */
#include "backend/services/api/modules/QuorinApiModuleClan.h"

#include "backend/client/core/QuorinErrorCodes.h"

namespace Corvane::Quorin {

namespace {

/// The server keeps clans and their members as JSON texts, and passes those on as they are.
template <Record T>
T FromJSONText(const QuorinValue& value) {
    const std::string* text = value.As<std::string>();
    // A value that is absent or of another type ends the conversion here; only a text gets as far
    // as the parser.
    if (!text) {
        throw ConversionError();
    }
    // A text that does not parse is treated as an empty object and does not throw here.
    return ReadRecord<T>(QuorinObject::FromJSONString(*text).value_or(QuorinObject()));
}

// Makes a reader for Send that takes the place of a plain key. One element that is no text throws,
// so the list is never handed over shortened.
template <Record T>
auto JSONTexts(const char* key) {
    // Captures the pointer and not the characters, so key must outlive the reader, as a string
    // literal does.
    return [key](const QuorinObject& data) {
        std::vector<T> records;
        for (const QuorinValue& text : data.SafeGetValue<QuorinList>(key)) {
            records.push_back(FromJSONText<T>(text));
        }
        return records;
    };
}

} // namespace

QuorinApiModuleClan::QuorinApiModuleClan(AbstractQuorinApiService& service) : QuorinApiModule(service) {
    OnPush("clan.msg", Msg, ErrorCode, "isSystem", "info", "line", "ts");
}

bool QuorinApiModuleClan::Login(LoginCallback callback) {
    return Send("clan.login", {}, std::move(callback), ErrorCode);
}

bool QuorinApiModuleClan::Last(LastCallback callback) {
    return Send("clan.last", {}, std::move(callback), ErrorCode, "list");
}

bool QuorinApiModuleClan::Say(const std::string& line, SayCallback callback) {
    return Send("clan.say", {{"line", line}}, std::move(callback), ErrorCode);
}

bool QuorinApiModuleClan::Get(GetCallback callback) {
    return Send("clan.get", {}, std::move(callback), ErrorCode, "data", JSONTexts<UserInfo>("info"));
}

bool QuorinApiModuleClan::Info(int id, InfoCallback callback) {
    const auto onReply = [callback = std::move(callback)](const std::string& errorCode, const QuorinObject& data) {
        const std::vector<UserInfo> userInfos = JSONTexts<UserInfo>("userInfos")(data);
        // On an error the clan is not read, since a missing text would throw and the callback
        // would never learn the error code. It gets a default ClanInfo with id 0 instead.
        const ClanInfo info = errorCode == QuorinErrorCodes::Ok ? FromJSONText<ClanInfo>(data["info"]) : ClanInfo();
        if (callback) {
            callback(errorCode, info, userInfos);
        }
    };
    return SendRequest("clan.info", {{"id", id}}, onReply);
}

bool QuorinApiModuleClan::Search(const std::vector<ClanSearchField>& fields, SearchCallback callback) {
    return Send("clan.search", {{"fields", fields}}, std::move(callback), ErrorCode, JSONTexts<ClanInfo>("results"));
}

} // namespace Corvane::Quorin
