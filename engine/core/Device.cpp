/*
 * Answers questions about the machine, its user's language and its network from system files,
 * environment variables, settings and a stored id. The id and the network state live in shared
 * objects reached through Global, while the other answers are worked out anew at each call. The
 * advertising id is derived from the device id, so it changes when that one does. Missing sources
 * lead to a fallback value and not to an error.
 */
#include "engine/core/Device.h"

#include "engine/core/Crypto.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Strings.h"
#include "engine/storage/Files.h"
#include "engine/storage/Folders.h"

#include <sys/utsname.h>

#include <atomic>
#include <cstdlib>
#include <map>

namespace Engine {

namespace {

struct Network {
    // Starts as a local network and changes only through SetReachability; nothing here probes the
    // real one.
    std::atomic<Reachability> reachability = Reachability::ReachableViaLocalAreaNetwork;
};

struct Identity {
    static constexpr std::size_t IdBytes = 16;

    Identity() {
        const auto file = Folders::Persistent() / "device-id";
        id = Files::Read(file).value_or("");
        // A missing, cut or altered file fails this test and leads to a new id. A good one has 32
        // lower-case hex digits, two for each of the 16 bytes.
        if (id.size() != 2 * IdBytes || id.find_first_not_of("0123456789abcdef") != std::string::npos) {
            id = Crypto::ToHex(Crypto::RandomBytes(IdBytes));
            // If the write fails, the new id still serves this run, but the next start finds no
            // valid file and makes another.
            if (!Files::Replace(file, id)) {
                Log::Warning("[Device] The device id lasts for this run only");
            }
        }
    }

    std::string id;
};

utsname SystemNames() {
    // Zeroed first, so the fields read as empty texts if uname fails.
    utsname names{};
    uname(&names);
    return names;
}

} // namespace

const AppInfo& AppInfo::Get() {
    return Global<AppInfo>();
}

std::string_view ToString(Reachability reachability) {
    switch (reachability) {
    case Reachability::ReachableViaCarrierDataNetwork: return "ReachableViaCarrierDataNetwork";
    case Reachability::ReachableViaLocalAreaNetwork: return "ReachableViaLocalAreaNetwork";
    default: return "NotReachable";
    }
}

std::string Device::UniqueId() {
    return Global<Identity>().id;
}

AdvertisingId Device::GetAdvertisingId() {
    const bool tracking = !Settings::GetBool("device.limitAdTracking");
    // The prefix makes the hash differ from a plain hash of the device id, while the same device
    // id still gives the same result.
    const std::string hex =
        tracking ? Crypto::ToHex(Crypto::Sha256("advertising " + UniqueId())) : std::string(32, '0');
    // Cuts the digits into groups of 8, 4, 4, 4 and 12, the shape of a UUID. That uses 32 digits,
    // so the second half of the 64-digit hash is dropped.
    return {fmt::format("{}-{}-{}-{}-{}", hex.substr(0, 8), hex.substr(8, 4), hex.substr(12, 4), hex.substr(16, 4),
                        hex.substr(20, 12)),
            tracking};
}

std::string Device::Model() {
    // The kernel ends the name with a line break, which Trim removes. Where the file is missing or
    // blank, the result is for example "PC (x86_64)".
    const std::string product(Trim(Files::Read("/sys/class/dmi/id/product_name").value_or("")));
    return product.empty() ? fmt::format("PC ({})", SystemNames().machine) : product;
}

std::string Device::OperatingSystem() {
    const utsname names = SystemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

std::string Device::OperatingSystemFamily() {
    // The string_view makes this compare the characters; two plain char pointers would compare
    // addresses.
    return SystemNames().sysname == std::string_view("Linux") ? "Linux" : "Other";
}

std::string Device::LanguageCode() {
    std::string locale = Settings::GetString("device.language");
    // The setting wins, then the first variable that is not empty, in the order of precedence that
    // POSIX gives them.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && locale.empty()) {
            locale = value;
        }
    }
    // "pt_BR.UTF-8" is cut at the underscore to "pt". "C.UTF-8" becomes "c", which names no
    // language and so counts as English.
    const std::string code = ToLower(locale.substr(0, locale.find_first_of("_-.@")));
    return code.empty() || code == "c" || code == "posix" ? "en" : code;
}

std::string Device::LanguageName() {
    static const std::map<std::string, std::string> Names = {
        {"ar", "Arabic"},  {"be", "Belarusian"}, {"de", "German"},     {"en", "English"},    {"es", "Spanish"},
        {"fr", "French"},  {"hi", "Hindi"},      {"id", "Indonesian"}, {"it", "Italian"},    {"ja", "Japanese"},
        {"ko", "Korean"},  {"nl", "Dutch"},      {"pl", "Polish"},     {"pt", "Portuguese"}, {"ru", "Russian"},
        {"tr", "Turkish"}, {"uk", "Ukrainian"},  {"vi", "Vietnamese"}, {"zh", "Chinese"},
    };
    const auto found = Names.find(LanguageCode());
    return found == Names.end() ? "Unknown" : found->second;
}

Reachability Device::GetReachability() {
    return Global<Network>().reachability;
}

void Device::SetReachability(Reachability reachability) {
    Global<Network>().reachability = reachability;
}

} // namespace Engine
