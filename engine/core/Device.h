#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// Who the running program is.
struct AppInfo {
    std::string name;
    std::string identifier;
    std::string version;
    std::string platform = "Linux";

    static const AppInfo& Get();
};

enum class Reachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

std::string_view ToString(Reachability reachability);

struct AdvertisingId {
    std::string id;
    bool trackingEnabled = false;
};

/// What the program can learn about the device. For any thread.
namespace Device {

/// Made at the first start and kept in the data folder, so each data folder is a device of its own.
std::string UniqueId();

/// All zeros when the setting "device.limitAdTracking" is on.
AdvertisingId GetAdvertisingId();

std::string Model();
std::string OperatingSystem();
std::string OperatingSystemFamily();

/// The system's language, or the setting "device.language": its code ("en") and its English name ("English").
std::string LanguageCode();
std::string LanguageName();

/// Whether there is a network at all; it says nothing about any server.
Reachability GetReachability();
void SetReachability(Reachability reachability);

} // namespace Device

} // namespace Engine
