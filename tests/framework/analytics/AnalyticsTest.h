/*
 * Sets up a hub and a configuration for analytics tests, and lets a test decide when and how the
 * fetch ends. The provider stores the callback of the fetch instead of calling it. Fetch waits for
 * that callback, fills in the values, calls it and runs the engine until the configuration is
 * initialized. The hub is left uninitialized, so that a test can register its trackers first.
 */
#pragma once

#include "engine/scene/GameObject.h"
#include "framework/analytics/hub/BasicAnalyticsTracker.h"
#include "framework/services/config/Config.h"
#include "framework/services/consent/ATTInitializer.h"
#include "platform/desktop/DesktopSdks.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TrackerRecords.h"

#include <optional>
#include <utility>

namespace Corvane::Framework::Analytics {

/// A running engine with the desktop SDKs, a hub without modules, and a configuration whose fetch the test answers.
class AnalyticsTest : public Testing::EngineTest {
protected:
    struct Hub : BasicAnalyticsTracker {
        using BasicAnalyticsTracker::Initialize;
    };

    AnalyticsTest() { Begin(); }

    void Restart() {
        // The hub goes before the configuration it was initialized with, and both go before the
        // engine restarts.
        hub.reset();
        config.reset();
        EngineTest::Restart();
        Begin();
    }

    /// Answers the fetch with these values, or with a failure for null.
    void Fetch(const Engine::Json& values) {
        // A failed assertion leaves only this method; the calling test goes on.
        ASSERT_TRUE(RunUntil([&] { return _provider->answer != nullptr; }));
        _provider->values = values;
        // The member is emptied before the call, so that a fetch started from within the callback
        // is kept for the next answer.
        std::exchange(_provider->answer, nullptr)(!values.is_null());
        ASSERT_TRUE(RunUntil([&] { return config->Initialized(); }));
    }

    static void OpenGate() { Engine::GameObject::Create("Gate").Add<ATTInitializer>(); }

private:
    struct Provider : IConfigProvider {
        bool Initialized() const override { return true; }
        bool Available() const override { return true; }
        void Initialize(std::function<void()>) override {}
        void Fetch(std::function<void(bool)> callback) override { answer = std::move(callback); }
        Engine::Json GetConfig() const override { return values; }
        Engine::Json GetConfigValue(const std::string&, const Engine::Json& held) const override { return held; }

        Engine::Json values;
        std::function<void(bool)> answer;
    };

    struct RemoteConfig : Config {
        explicit RemoteConfig(std::unique_ptr<IConfigProvider> provider) : Config(std::move(provider), 1h) {}
        QuorinProjectKeys GetQuorinProjectKeys() const override { return {}; }
    };

    void Begin() {
        Platform::InstallDesktopSdks();
        auto provider = std::make_unique<Provider>();
        // Taken before the move. The configuration owns the provider, so the pointer is good only
        // until config is reset.
        _provider = provider.get();
        config.emplace(std::move(provider));
        hub.emplace();
    }

    Provider* _provider = nullptr;

protected:
    std::optional<RemoteConfig> config;
    std::optional<Hub> hub;
};

} // namespace Corvane::Framework::Analytics
