#pragma once

#include "backend/services/api/QuorinApiModule.h"

#include <string>
#include <vector>

namespace Corvane::Quorin {

struct ClanChatMessage {
    int userID = 0;
    std::string info;
    std::string line;
    int ts = 0;
    bool isSystem = false;

    void Describe(RecordFields& fields) {
        fields("userID", userID)("info", info)("line", line)("ts", ts)("isSystem", isSystem);
    }
};

struct ClanData {
    std::string name;

    void Describe(RecordFields& fields) { fields("name", name); }
};

struct ClanInfo {
    int id = 0;

    void Describe(RecordFields& fields) { fields("id", id); }
};

/// A member of a clan.
struct UserInfo {
    int id = 0;

    void Describe(RecordFields& fields) { fields("id", id); }
};

/// One condition of a search.
struct ClanSearchField {
    std::string name;
    std::string oper;
    QuorinValue value;

    void Describe(RecordFields& fields) { fields("name", name)("oper", oper)("value", value); }
};

/// The user's clan with its chat, and the search for other clans.
class QuorinApiModuleClan final : public QuorinApiModule {
public:
    explicit QuorinApiModuleClan(AbstractQuorinApiService& service);
    using LoginCallback = Callback<>;
    using LastCallback = Callback<std::vector<ClanChatMessage>>;
    using SayCallback = Callback<>;
    using GetCallback = Callback<ClanData, std::vector<UserInfo>>;
    using InfoCallback = Callback<ClanInfo, std::vector<UserInfo>>;
    using SearchCallback = Callback<std::vector<ClanInfo>>;

    /// The error code, whether the system speaks, the sender's info, the line and its time.
    Engine::Event<const std::string&, bool, const std::string&, const std::string&, int> Msg;

    bool Login(LoginCallback callback = nullptr);
    bool Last(LastCallback callback);
    bool Say(const std::string& line, SayCallback callback = nullptr);
    bool Get(GetCallback callback);
    bool Info(int id, InfoCallback callback);
    bool Search(const std::vector<ClanSearchField>& fields, SearchCallback callback);
};

} // namespace Corvane::Quorin
