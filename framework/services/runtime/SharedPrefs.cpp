#include "framework/services/runtime/SharedPrefs.h"

#include "engine/storage/Prefs.h"

namespace Corvane::Framework {

namespace {

class EngineSharedPrefs final : public ISharedPrefs {
public:
    void DeleteKey(std::string_view key) override { Engine::Prefs::DeleteKey(key); }
    bool Save() override { return Engine::Prefs::Save(); }
    int GetInt(std::string_view key, int defaultValue) const override {
        return Engine::Prefs::GetInt(key, defaultValue);
    }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        return Engine::Prefs::GetString(key, defaultValue);
    }
    void SetInt(std::string_view key, int value) override { Engine::Prefs::SetInt(key, value); }
    void SetString(std::string_view key, std::string_view value) override { Engine::Prefs::SetString(key, value); }
};

} // namespace

ISharedPrefs& SharedPrefs::Instance() {
    static EngineSharedPrefs prefs;
    return prefs;
}

int SharedPrefs::GetInt(std::string_view key, int defaultValue) {
    return Instance().GetInt(key, defaultValue);
}

std::string SharedPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Instance().GetString(key, defaultValue);
}

void SharedPrefs::SetInt(std::string_view key, int value) {
    Instance().SetInt(key, value);
}

void SharedPrefs::SetString(std::string_view key, std::string_view value) {
    Instance().SetString(key, value);
}

} // namespace Corvane::Framework
