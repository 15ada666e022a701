/*
 * Checks how a configuration is put together from packed defaults, a copy saved by an earlier run
 * and a fetch from a provider. The provider here keeps the callbacks of its fetches, so a test
 * decides when an answer comes, before or after the time-out of 15 seconds. Start builds the
 * config and waits for the local values, and Answer then completes the latest fetch. The callbacks
 * for initialization mark the moment from which most values stay fixed.
 */
#include "framework/services/config/Config.h"

#include "engine/storage/Files.h"
#include "tests/support/EngineTest.h"

#include <nlohmann/json.hpp>

namespace Corvane::Framework {
namespace {

using Engine::Json;
using testing::ElementsAre;

/// Answers a fetch when the test says so.
struct ManualProvider : IConfigProviderWithParams {
    bool Initialized() const override { return true; }
    bool Available() const override { return true; }
    void Initialize(std::function<void()>) override {}
    void Fetch(std::function<void(bool)> callback) override {
        // Throwing before the callback is stored means that this fetch is never answered, so the
        // config cannot count on the callback to go on.
        if (throws) {
            throw std::runtime_error("broken provider");
        }
        fetches.push_back(std::move(callback));
    }
    Json GetConfig() const override { return values; }
    // Always gives back the default, so a fetched value can reach the config only through
    // GetConfig.
    Json GetConfigValue(const std::string&, const Json& defaultValue) const override { return defaultValue; }
    Json AdditionalParams() const override { return params; }
    void SaveAdditionalParams(const Json& additionalParams) override { params = additionalParams; }
    void Reset() override {}

    bool throws = false;
    Json values;
    Json params;
    std::vector<std::function<void(bool)>> fetches;
};

// The last argument ties the key campaign_key of the config to the parameter campaign that is
// saved for the provider.
struct GameConfig : Config {
    explicit GameConfig(std::unique_ptr<IConfigProvider> provider)
        : Config(std::move(provider), 15s, ModifiableParameter{"campaign_key", "campaign"}) {}
    QuorinProjectKeys GetQuorinProjectKeys() const override { return {}; }
};

class ConfigTest : public Testing::EngineTest, public Engine::Owner {
public:
    void OnInitialized(Config&) { ++initializations; }

protected:
    ConfigTest() : EngineTest(Packed::Empty) {}

    void Start(bool providerThrows = false) {
        auto made = std::make_unique<ManualProvider>();
        // The config takes over the provider, and this plain pointer only looks at it. It is valid
        // until config is reset or made anew.
        provider = made.get();
        provider->throws = providerThrows;
        config.emplace(std::move(made));
        ASSERT_TRUE(RunUntil([&] { return config->LocalLoaded(); }));
    }

    void StartWithDefaults(const Json& defaults) {
        // The defaults have to be packed first, because Start does not return before the local
        // values are loaded.
        Pack("remote_config_defaults.json", defaults.dump());
        Start();
    }

    void Answer(const Json& values) {
        provider->values = values;
        // The values are set before the callback runs, as the config may read them during the
        // call. There must have been a fetch, since back() on an empty vector is undefined.
        provider->fetches.back()(true);
        RunFor(100ms);
    }

    ManualProvider* provider = nullptr;
    std::optional<GameConfig> config;
    int initializations = 0;
};

// A usable saved copy replaces the defaults as a whole: with {"a": 2} saved, b is 0, the fallback
// of the call, and not the packed 1. An empty object, an empty file, cut-off JSON and an array all
// lead back to the defaults.
TEST_F(ConfigTest, ASavedCopyHidesTheDefaultsUnlessItIsEmptyOrDamaged) {
    Pack("remote_config_defaults.json", R"({"a": 1, "b": 1})");
    const struct {
        std::string_view saved;
        int a, b;
    } cases[] = {{R"({"a": 2})", 2, 0}, {"{}", 1, 1}, {"", 1, 1}, {R"({"a": )", 1, 1}, {"[2]", 1, 1}};
    for (const auto& [saved, a, b] : cases) {
        ASSERT_TRUE(Engine::Files::Replace(DataFolder() / "appconfig1.0.0.json", saved));
        Start();
        EXPECT_EQ(config->GetConfigValue("a", 0), a) << saved;
        EXPECT_EQ(config->GetConfigValue("b", 0), b) << saved;
    }
}

TEST_F(ConfigTest, AFetchInTimeIsAppliedBeforeTheCallbacksAndServesTheNextRun) {
    // A copy saved under another version's name; it has to be gone at the end of the test.
    ASSERT_TRUE(Engine::Files::Replace(DataFolder() / "appconfig0.9.json", "{}"));
    StartWithDefaults({{"a", 1}, {"quorinDev", true}});
    int seen = 0;
    config->AddOnInitializedCallback(this, [&](Config& ready) { seen = ready.GetConfigValue("a", 0); });
    // The text "2" is read as the number 2. The answer has no quorinDev, yet the next run still
    // finds that default.
    Answer({{"a", "2"}, {"test_x", "b"}});
    EXPECT_EQ(seen, 2);
    EXPECT_TRUE(config->Fetched());

    // The config is ended before the engine restarts, and Start then makes a new one that has had
    // no answer, so a = 2 can only come from the saved copy.
    config.reset();
    Restart();
    Start();
    EXPECT_EQ(config->GetConfigValue("a", 0), 2);
    EXPECT_THAT(config->GetKeysByPrefix("test_"), ElementsAre("test_x"));
    EXPECT_EQ(config->GetQuorinConfig(), (Json{{"quorinDev", true}}));
    EXPECT_FALSE(Engine::Files::Exists(DataFolder() / "appconfig0.9.json"));
}

TEST_F(ConfigTest, AFetchAfterTheTimeOutChangesOnlyTheUpdatableKeys) {
    StartWithDefaults({{"a", 1}, {"b", 1}, {"c", 1}});
    config->AddOnInitializedCallback(this, &ConfigTest::OnInitialized);
    // Adding the same method for the same owner twice leads to one call, as the count of 1 shows
    // below.
    config->AddOnInitializedCallback(this, &ConfigTest::OnInitialized);
    // The time-out lies at 15 seconds: at 14.9 the config still waits, at 15.9 it has gone on with
    // the local values.
    RunFor(14.9s);
    EXPECT_FALSE(config->Initialized());
    RunFor(1s);
    EXPECT_EQ(initializations, 1);

    int updates = 0;
    config->OnConfigUpdated.Add(this, [&](Config&) { ++updates; });
    // With false as the second argument the update is made without raising OnConfigUpdated.
    config->UpdateConfig({{"a", 3}}, false);
    EXPECT_EQ(updates, 0);
    // The list of updatable keys comes with the answer itself. It is split at commas, spaces,
    // semicolons and dashes, so "x, a;y-c" names x, a, y and c: a and c take the value 2 and b
    // stays at 1. Keys that do not exist, like x and y, do no harm.
    Answer({{"a", 2}, {"b", 2}, {"c", 2}, {"updatable_values", "x, a;y-c"}});
    EXPECT_THAT(
        (std::array{config->GetConfigValue("a", 0), config->GetConfigValue("b", 0), config->GetConfigValue("c", 0)}),
        ElementsAre(2, 1, 2));
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(initializations, 1);
    EXPECT_FALSE(config->Fetched());
}

TEST_F(ConfigTest, AMistypedValueOrAThrowingCallbackStopsNothing) {
    StartWithDefaults({{"a", 1}});
    config->AddOnInitializedCallback(this, [](Config&) { throw std::runtime_error("bad callback"); });
    config->AddOnInitializedCallback(this, [this](Config& ready) {
        ready.AddOnInitializedCallback(this, &ConfigTest::OnInitialized);
        // Added when the config is already initialized, the callback runs inside the call that
        // adds it, so the count is 1 on the next line.
        EXPECT_EQ(initializations, 1);
    });
    Answer({{"debug", "yes"}, {"a", "many"}});
    EXPECT_EQ(initializations, 1);
    EXPECT_FALSE(config->DevMode());
    // A value that cannot be converted gives the fallback of the call, 7, and not the packed
    // default, 1.
    EXPECT_EQ(config->GetConfigValue("a", 7), 7);
    EXPECT_TRUE(Logged().Contains("bad callback"));
}

TEST_F(ConfigTest, StartsWithoutDefaultsAndWithAProviderThatThrows) {
    Start(true);
    // No time passes after Start, so a provider that throws ends the wait at once and not after 15
    // seconds.
    EXPECT_TRUE(config->Initialized());
    EXPECT_FALSE(config->Fetched());
    EXPECT_TRUE(Logged().Contains("[Config] Failed to load config from StreamingAssets"));
}

// The campaign matches when its name contains the value of campaign_key: "winter" does not contain
// "summer", but "big summer sale" does. The first fetch is the one made at the start, so a match
// brings the count to 2.
TEST_F(ConfigTest, MatchingAttributionHoldsTheCallbacksForASecondFetchThatOverwritesAll) {
    StartWithDefaults({{"campaign_key", "summer"}, {"a", 1}});
    config->SetAttribution({{"Campaign", "winter"}, {"Cost", 3}});
    EXPECT_EQ(provider->fetches.size(), 1);
    config->SetAttribution({{"Campaign", "big summer sale"}});
    // What is saved is the key's value, "summer", and not the whole campaign name.
    EXPECT_EQ(provider->params, (Json{{"campaign", "summer"}}));
    // Sixteen seconds are more than the time-out, which therefore no longer applies while the
    // second fetch is awaited.
    RunFor(16s);
    EXPECT_FALSE(config->Initialized());

    // This completes the second fetch. It changes a without an updatable_values entry, unlike an
    // answer that comes after initialization.
    Answer({{"a", 2}});
    EXPECT_TRUE(config->Initialized());
    EXPECT_EQ(config->GetConfigValue("a", 0), 2);
    // The same attribution once more must not fetch again.
    config->SetAttribution({{"Campaign", "big summer sale"}});
    EXPECT_EQ(provider->fetches.size(), 2);
}

} // namespace
} // namespace Corvane::Framework
