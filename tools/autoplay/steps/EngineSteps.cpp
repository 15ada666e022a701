// The steps that need no screen: time, scenes, prefs, settings and faults of the device.

#include "engine/core/Loop.h"
#include "engine/core/Settings.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Folders.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/WriteGate.h"
#include "tools/autoplay/Step.h"
#include "tools/autoplay/WriteFault.h"

#include <nlohmann/json.hpp>

#include <csignal>
#include <map>

namespace Autoplay {

using namespace Engine;

namespace {

/// As in "+24h", "-90m" or "2d".
Seconds SpanIn(std::string_view text) {
    static const std::map<char, Seconds> Units = {{'s', 1s}, {'m', 1min}, {'h', 1h}, {'d', 24h}};
    // back() needs at least one character, which Match ensures by never passing on an empty
    // argument.
    const auto unit = Units.find(text.back());
    if (unit == Units.end()) {
        throw std::runtime_error("a span ends in s, m, h or d");
    }
    // "-90m" gives -90 times 60 s, so -5400 s.
    return NumberIn<double>(text.substr(0, text.size() - 1)) * unit->second;
}

bool PrefIs(const std::string& key, const std::string& value) {
    const auto number = ParseNumber<int>(value);
    // A pref may hold text or an integer. ~n never equals n (for 5 it is -6), so the fallback of
    // GetInt cannot pass for a match.
    return Prefs::HasKey(key) &&
           (Prefs::GetString(key) == value || (number && Prefs::GetInt(key, ~*number) == *number));
}

void WaitForPref(Player& player, const Arguments& arguments) {
    const std::string& key = arguments[0];
    try {
        player.RunUntil([&] { return PrefIs(key, arguments[1]); }, "such value");
    } catch (const std::runtime_error& error) {
        // The integer, as text, is the fallback for the string read, so that either kind can be
        // shown.
        const std::string value = Prefs::GetString(key, fmt::to_string(Prefs::GetInt(key)));
        throw std::runtime_error(fmt::format("{}; it is {}", error.what(), Prefs::HasKey(key) ? value : "absent"));
    }
}

void SetPref(Player&, const Arguments& arguments) {
    // A value that parses as an integer is stored as one, which is why PrefIs compares both ways.
    if (const auto number = ParseNumber<int>(arguments[1])) {
        Prefs::SetInt(arguments[0], *number);
    } else {
        Prefs::SetString(arguments[0], arguments[1]);
    }
    Prefs::Save();
}

void SetSetting(Player&, const Arguments& arguments) {
    // With exceptions off, text that is not JSON comes back discarded and is stored as a string:
    // true becomes a boolean, 5 a number, and hello stays text.
    const Json parsed = Json::parse(arguments[1], nullptr, false);
    Settings::Set(arguments[0], parsed.is_discarded() ? Json(arguments[1]) : parsed);
}

void WaitForQuiet(Player& player, const Arguments&) {
    constexpr int QuietFrames = 10;
    int quiet = 0;
    // A hold puts the count back to 0, so eleven tests in a row must find none. The first comes
    // before any frame, so at least ten frames run.
    player.RunUntil([&] { return (quiet = RealTimeHold::Any() ? 0 : quiet + 1) > QuietFrames; }, "end of waiting");
}

void StayAway(Player& player, const Arguments& arguments) {
    Loop::Get().SetPaused(true);
    // This frame lets the game meet the pause before time jumps. No frame runs during the jump, so
    // "2h" is a single leap of 7200 s.
    player.Step();
    player.Clock().Advance(SpanIn(arguments[0]));
    Loop::Get().SetPaused(false);
    player.Step();
}

// Match fills one argument for each word in capitals, so a handler may index as many as its usage
// names without checking. Handlers capture nothing, as run is a plain function pointer. The inner
// lambdas may hold references, because RunUntil is done with them when it returns.
const StepTable Steps = {
    {"wait scene NAME",
     [](Player& player, const Arguments& arguments) {
         player.RunUntil([&] { return Scenes::IsLoaded(arguments[0]); }, "such scene");
     }},
    {"wait object PATH",
     [](Player& player, const Arguments& arguments) {
         player.RunUntil([&] { return Scenes::FindObject(arguments[0]) != nullptr; }, "such active object");
     }},
    {"wait gone PATH",
     [](Player& player, const Arguments& arguments) {
         player.RunUntil([&] { return Scenes::FindObject(arguments[0]) == nullptr; }, "end of that object");
     }},
    {"expect no PATH",
     [](Player&, const Arguments& arguments) {
         // Looks once, at this moment, and runs no frame.
         if (Scenes::FindObject(arguments[0])) {
             throw std::runtime_error("that object is active");
         }
     }},
    {"wait log TEXT",
     [](Player& player, const Arguments& arguments) {
         // Lines logged before this step count too, so the wait may end without a frame.
         player.RunUntil([&] { return player.HasLogged(arguments[0]); }, "such log line");
     }},
    {"wait pref KEY VALUE", WaitForPref},
    {"wait quiet", WaitForQuiet},
    {"sleep SECONDS",
     [](Player& player, const Arguments& arguments) { player.RunFor(Seconds(NumberIn<double>(arguments[0]))); }},
    {"clock SPAN", [](Player& player, const Arguments& arguments) { player.Clock().ShiftDate(SpanIn(arguments[0])); }},
    {"away SPAN", StayAway},
    {"pause", [](Player&, const Arguments&) { Loop::Get().SetPaused(true); }},
    {"resume", [](Player&, const Arguments&) { Loop::Get().SetPaused(false); }},
    {"pref KEY VALUE", SetPref},
    {"set KEY VALUE", SetSetting},
    {"network off", [](Player&, const Arguments&) { Device::SetReachability(Reachability::NotReachable); }},
    {"network on",
     [](Player&, const Arguments&) { Device::SetReachability(Reachability::ReachableViaLocalAreaNetwork); }},
    {"disk full", [](Player&, const Arguments&) { LayWriteFault(Folders::Persistent(), "full 1"); }},
    {"write fault FAULT",
     [](Player&, const Arguments& arguments) { LayWriteFault(Folders::Persistent(), arguments[0]); }},
    {"disk free", [](Player&, const Arguments&) { WriteGate::Set(nullptr); }},
    {"allow exceptions", [](Player& player, const Arguments&) { player.AllowExceptions(); }},
    {"kill", [](Player&, const Arguments&) { std::raise(SIGKILL); }},
};

} // namespace

} // namespace Autoplay
