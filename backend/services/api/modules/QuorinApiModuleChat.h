#pragma once

#include "backend/services/api/QuorinApiModule.h"

#include <string>
#include <vector>

namespace Corvane::Quorin {

struct ChatMessage {
    std::string info;
    std::string line;
    int ts = 0;
    bool isSystem = false;

    void Describe(RecordFields& fields) { fields("info", info)("line", line)("ts", ts)("isSystem", isSystem); }
};

/// The public chat and its channels.
class QuorinApiModuleChat final : public QuorinApiModule {
public:
    explicit QuorinApiModuleChat(AbstractQuorinApiService& service);
    using LastCallback = Callback<std::vector<ChatMessage>>;
    using LeaveCallback = Callback<>;
    using JoinCallback =
        std::function<void(const std::string& errorCode, int muteTimeLeft, int channelID, bool isModerator)>;
    using SayCallback = std::function<void(const std::string& errorCode, int muteTimeLeft)>;
    using MuteCallback = Callback<>;

    /// The error code, whether the system speaks, the channel's id, the sender's info, the line and its time.
    Engine::Event<const std::string&, bool, int, const std::string&, const std::string&, int> Msg;

    bool Last(LastCallback callback);
    bool Leave(LeaveCallback callback = nullptr);
    bool Join(int channelID, JoinCallback callback = nullptr);
    bool Say(const std::string& line, SayCallback callback = nullptr);
    bool Mute(int userID, int time, const OptionalText& reason, MuteCallback callback = nullptr);
};

} // namespace Corvane::Quorin
