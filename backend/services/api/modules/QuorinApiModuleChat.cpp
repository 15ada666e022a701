/*
 * Sends each chat operation as one named request and hands the reply's fields to the caller's
 * callback, while messages that the server pushes reach the listeners of Msg. The keys after a
 * callback or event stand in the order of its parameters, so the two must be changed together.
 */
#include "backend/services/api/modules/QuorinApiModuleChat.h"

namespace Corvane::Quorin {

QuorinApiModuleChat::QuorinApiModuleChat(AbstractQuorinApiService& service) : QuorinApiModule(service) {
    OnPush("chat.msg", Msg, ErrorCode, "isSystem", "channelID", "info", "line", "ts");
}

bool QuorinApiModuleChat::Last(LastCallback callback) {
    return Send("chat.last", {}, std::move(callback), ErrorCode, "list");
}

bool QuorinApiModuleChat::Leave(LeaveCallback callback) {
    return Send("chat.leave", {}, std::move(callback), ErrorCode);
}

// muteTimeLeft comes before channelID, as in JoinCallback; both are ints, so their types would not
// reveal a swap.
bool QuorinApiModuleChat::Join(int channelID, JoinCallback callback) {
    return Send("chat.join", {{"channelID", channelID}}, std::move(callback), ErrorCode, "muteTimeLeft", "channelID",
                "isModerator");
}

bool QuorinApiModuleChat::Say(const std::string& line, SayCallback callback) {
    return Send("chat.say", {{"line", line}}, std::move(callback), ErrorCode, "muteTimeLeft");
}

bool QuorinApiModuleChat::Mute(int userID, int time, const OptionalText& reason, MuteCallback callback) {
    return Send("chat.mute", {{"userID", userID}, {"time", time}, {"reason", reason}}, std::move(callback), ErrorCode);
}

} // namespace Corvane::Quorin
