#pragma once

#include "engine/Application.h"
#include "engine/storage/WriteGate.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace Testing {

/// A running engine with a fresh data folder, a fixed seed and a virtual clock at 60 frames a second, which starts at
/// noon UTC on Monday, 2 June 2025.
class EngineTest : public testing::Test {
protected:
    enum class Packed {
        Game,  ///< The content that the build has packed.
        Empty, ///< Only what the test adds with Pack.
    };

    explicit EngineTest(Packed packed = Packed::Game);
    ~EngineTest() override;

    /// Adds or replaces a packed file, for this test only. Needs Packed::Empty.
    void Pack(std::string_view path, std::string_view content);

    void Step(int frames = 1);

    /// Steps for a span of unscaled virtual time.
    void RunFor(Engine::Seconds span);

    /// Steps until the condition holds; false when the limit passes first, in virtual time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, Engine::Seconds limit = 60s);

    /// The same with the limit on the real clock, for what other threads or processes bring about.
    [[nodiscard]] bool RunInRealTimeUntil(const std::function<bool()>& condition, Engine::Seconds limit = 60s);

    /// Quits, and starts again on the same data folder and clock.
    void Restart();
    void Quit() { _application.reset(); }

    /// Makes every write to the data folder fail, or work again. Refused at the close, as by a file system that writes
    /// back later, only the writes of Engine::Files fail.
    void SetDiskFull(bool full, Engine::WriteGate::Refusal refusal = Engine::WriteGate::Refusal::AtWrite);

    std::filesystem::path DataFolder() const { return _folder / "data"; }
    Engine::VirtualClock& Clock() { return *_clock; }
    LogCapture& Logged() { return _log; }

private:
    TempFolder _folder;
    LogCapture _log;
    Packed _packed;
    std::shared_ptr<Engine::VirtualClock> _clock;
    std::optional<Engine::Application> _application;
};

} // namespace Testing
