#pragma once

#include <string>
#include <string_view>

namespace Corvane::Framework {

/// The framework's view of stored key-value prefs. Setters do not save.
class ISharedPrefs {
public:
    virtual ~ISharedPrefs() = default;

    virtual void DeleteKey(std::string_view key) = 0;
    virtual bool Save() = 0;
    virtual int GetInt(std::string_view key, int defaultValue) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
};

/// The prefs of the process, which are the engine's. For the main thread.
namespace SharedPrefs {

ISharedPrefs& Instance();

int GetInt(std::string_view key, int defaultValue = 0);
std::string GetString(std::string_view key, std::string_view defaultValue = "");
void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);

} // namespace SharedPrefs

} // namespace Corvane::Framework
