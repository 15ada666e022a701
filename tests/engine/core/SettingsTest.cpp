#include "engine/core/Settings.h"

#include "engine/storage/Files.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

class SettingsTest : public Testing::EngineTest {
protected:
    SettingsTest() : EngineTest(Packed::Empty) {
        Pack("settings/host.json", R"({"host": {"name": "default", "port": 1}})");
        Restart();
    }

    void Overlay(std::string_view text) {
        Files::Replace(DataFolder() / "mine.json", text);
        Settings::OverlayFile(DataFolder() / "mine.json");
    }
};

TEST_F(SettingsTest, AFileReplacesOnlyTheValuesItNames) {
    Overlay(R"({"host": {"port": 2}})");
    EXPECT_EQ(Settings::GetString("host.name"), "default");
    EXPECT_EQ(Settings::GetInt("host.port"), 2);
    EXPECT_EQ(Settings::GetInt("host.port.deeper", 7), 7);
}

TEST_F(SettingsTest, AMalformedFileIsNamedWithPlaceAndCause) {
    for (const auto& [text, message] : std::initializer_list<std::pair<std::string, const char*>>{
             {"{\n  \"host\": ,\n}", "mine.json: parse error at line 2, column 11"},
             {R"({"host": {"port": "2"}})", "mine.json: host.port: expected number, found string"},
             {"[]", "mine.json: expected object, found array"},
             {std::string(100'000, '['), "mine.json: nested too deeply"},
         }) {
        EXPECT_THAT([&] { Overlay(text); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(message)));
    }
}

} // namespace
} // namespace Engine
