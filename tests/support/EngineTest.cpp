/*
 * Runs a whole engine inside a test and moves it on frame by frame. The waiting methods all come
 * down to Step and measure their spans on the virtual clock, so a minute of engine time needs no
 * minute of waiting. The folder and the clock belong to the fixture and not to the application, so
 * after a restart the data are still there and time goes on from where it was.
 */
#include "tests/support/EngineTest.h"

#include "engine/core/Json.h"
#include "engine/core/RealTimeHold.h"
#include "engine/core/Settings.h"
#include "engine/storage/Files.h"
#include "engine/storage/WriteGate.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Testing {

namespace {

/// The packed defaults name the real hosts. A test that goes online brings a server of its own and lays its addresses
/// over these; any other connection goes to a port of this machine where nothing listens, so it is refused at once and
/// no name server is asked.
Engine::Json UnreachableHosts() {
    const std::string nowhere = "127.0.0.1:9";
    // The doubled braces in tableUrls come out of fmt as {project}, so the address keeps its
    // placeholder.
    const Engine::Json transports = {
        {"udpHost", "127.0.0.1"},
        {"udpPort", 9},
        {"webSocketUrls", {fmt::format("wss://{}/", nowhere)}},
        {"httpUrl", fmt::format("https://{}/", nowhere)},
        {"logUrl", fmt::format("https://{}/api/v1/log/batch", nowhere)},
        {"tableUrls", {fmt::format("https://{}/{{project}}/", nowhere)}},
    };
    return {
        {"backend", {{"configServer", fmt::format("https://{}", nowhere)}, {"live", transports}, {"dev", transports}}},
        {"content",
         {{"firstServer", fmt::format("https://{}", nowhere)}, {"secondServer", fmt::format("https://{}", nowhere)}}},
    };
}

} // namespace

EngineTest::EngineTest(Packed packed)
    : _packed(packed),
      _clock(std::make_shared<Engine::VirtualClock>(std::chrono::sys_days(2025y / std::chrono::June / 2) + 12h)) {
    // Restart quits first, which does nothing while no application exists, so the first start
    // takes the same path as later ones.
    Restart();
}

EngineTest::~EngineTest() {
    // The gate is not part of the fixture and would outlast it, so a test that ended with a full
    // disk would spoil the writes of the next.
    SetDiskFull(false);
}

void EngineTest::Pack(std::string_view path, std::string_view content) {
    // A failed ASSERT returns from Pack but not from the test that called it.
    ASSERT_EQ(_packed, Packed::Empty);
    ASSERT_TRUE(Engine::Files::Replace(_folder / "packed" / path, content));
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        _application->Step();
    }
}

void EngineTest::RunFor(Engine::Seconds span) {
    // The microsecond absorbs rounding: if 60 frames add up to a hair less than 1 s, a 61st would
    // follow without it.
    for (const Engine::Seconds end = _clock->Monotonic() + span - 1us; _clock->Monotonic() < end;) {
        Step();
    }
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, Engine::Seconds limit) {
    // The condition is looked at before the limit, so it is checked once even with a limit of
    // zero, and it wins if it comes true with the last frame.
    for (const Engine::Seconds end = _clock->Monotonic() + limit; !condition(); Step()) {
        if (_clock->Monotonic() >= end) {
            return false;
        }
    }
    return true;
}

bool EngineTest::RunInRealTimeUntil(const std::function<bool()>& condition, Engine::Seconds limit) {
    // Being a local, the hold covers the whole wait and ends on return, whether the condition came
    // true or not.
    const Engine::RealTimeHold hold;
    return RunUntil(condition, limit);
}

void EngineTest::Restart() {
    Quit();
    _application.emplace(Engine::ApplicationOptions{
        .info = {.name = "Test", .identifier = "com.example.test", .version = "1.0.0"},
        .dataFolder = DataFolder(),
        .packedFolder = _packed == Packed::Empty ? _folder / "packed" : "",
        .clock = _clock,
        .seed = 1,
    });
    Engine::Settings::Set("device.language", "en");
    // This runs within the constructor, so what a test overlays in its body comes later and wins.
    Engine::Settings::Overlay(UnreachableHosts(), "tests");
}

void EngineTest::SetDiskFull(bool full, Engine::WriteGate::Refusal refusal) {
    // The gate answers true for a write that may go on. It refuses by the start of the path, so
    // files outside the data folder, such as packed ones, can still be written. The folder is
    // captured by value because the gate keeps the function after this call.
    Engine::WriteGate::Set(
        [full, folder = DataFolder().string()](const std::filesystem::path& file) {
            return !full || !file.string().starts_with(folder);
        },
        refusal);
}

} // namespace Testing
