/*
 * Lays settings files over packed defaults and checks the values read back or the message of the
 * refusal. The fixture packs its defaults and restarts so that they are read; a case that packs
 * more restarts again and sets its limits after that. Overlays add up within a test, and a refused
 * one leaves the values as they were, so the reads at the end of a case see accepted files only.
 */
#include "engine/core/Settings.h"

#include "engine/storage/Files.h"
#include "tests/support/EngineTest.h"

#include <sys/stat.h>

namespace Engine {
namespace {

using namespace std::string_literals;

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

    /// Overlays each text, and expects the refusal beside it, or none where that is empty.
    void ExpectRefusals(std::initializer_list<std::pair<std::string, std::string>> cases) {
        for (const auto& [text, refusal] : cases) {
            if (refusal.empty()) {
                Overlay(text);
            } else {
                EXPECT_THAT([&] { Overlay(text); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(refusal)))
                    << text;
            }
        }
    }
};

TEST_F(SettingsTest, AFileReplacesOnlyTheValuesItNames) {
    Overlay(R"({"host": {"port": 2}})");
    EXPECT_EQ(Settings::GetString("host.name"), "default");
    EXPECT_EQ(Settings::GetInt("host.port"), 2);
    // The path goes on below a number, which holds no keys, so the fallback of 7 comes back.
    EXPECT_EQ(Settings::GetInt("host.port.deeper", 7), 7);
}

TEST_F(SettingsTest, AMalformedFileIsNamedWithPlaceAndCause) {
    for (const auto& [text, message] : std::initializer_list<std::pair<std::string, const char*>>{
             {"{\n  \"host\": ,\n}", "mine.json: parse error at line 2, column 11"},
             {R"({"host": {"port": "2"}})", "mine.json: host.port: expected number, found string"},
             {"[]", "mine.json: expected object, found array"},
             // Whatever follows the value is refused, text or a NUL byte alike.
             {R"({"host": {"port": 2}} x)", "mine.json: parse error at line 1, column 23"},
             {R"({"host": {"port": 2}} )"
              "\0garbage"s,
              "mine.json: parse error at line 1, column 23"},
             {"{}\n  \0"s, "mine.json: parse error at line 2, column 3"},
             {std::string(100'000, '['), "mine.json: nested too deeply"},
         }) {
        EXPECT_THAT([&] { Overlay(text); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(message)));
    }
}

TEST_F(SettingsTest, ANumberOutsideItsRangeIsRefusedAndOneInsideTaken) {
    Pack("settings/times.json", R"({"times": {"seconds": 5}, "prices": {"a": 1.5}})");
    Restart();
    // A limit asks for a whole number of at least 0 unless it says otherwise. The star below
    // stands for a key under prices even if it has no packed value, such as prices.new.
    Settings::Limit("host.port", {.lowest = 1, .highest = 65535});
    Settings::Limit("times.seconds", {.whole = false});
    Settings::Limit("prices.*", {.highest = 1000, .whole = false});
    // Both ends of a range are taken. 99999999999 does not fit 32 bits and 18446744073709551615 is
    // the largest unsigned 64-bit number, so narrowing either before the check would put a wrong
    // number in the message.
    ExpectRefusals({
        {R"({"host": {"port": 65535}})", ""},
        {R"({"host": {"port": 1}})", ""},
        {R"({"times": {"seconds": 0.25}})", ""},
        {R"({"host": {"port": 65536}})", "host.port: expected a whole number from 1 to 65535, found 65536"},
        {R"({"host": {"port": 0}})", "found 0"},
        {R"({"host": {"port": 99999999999}})", "found 99999999999"},
        {R"({"host": {"port": 18446744073709551615}})", "found 18446744073709551615"},
        {R"({"host": {"port": 80.5}})", "found 80.5"},
        {R"({"times": {"seconds": -0.5}})", "times.seconds: expected a number of at least 0, found -0.5"},
        {R"({"prices": {"a": 4.99, "b": 1000}})", ""},
        {R"({"prices": {"a": -7.99}})", "prices.a: expected a number from 0 to 1000, found -7.99"},
        {R"({"prices": {"new": 1e20}})", "prices.new: expected a number from 0 to 1000, found 1e+20"},
        // A key under "*" has no default whose type would refuse these.
        {R"({"prices": {"new": "4.99"}})", "prices.new: expected a number from 0 to 1000, found string"},
        {R"({"prices": {"new": {"usd": 4.99}}})", "prices.new: expected a number from 0 to 1000, found object"},
        {R"({"prices": {"new": null}})", "prices.new: expected a number from 0 to 1000, found null"},
    });
    // The last accepted file counts: port 1 came after 65535, and the refused values after it
    // changed nothing.
    EXPECT_EQ(Settings::GetInt("host.port"), 1);
    EXPECT_EQ(Settings::GetDouble("times.seconds"), 0.25);
    EXPECT_EQ(Settings::GetDouble("prices.a"), 4.99);
}

TEST_F(SettingsTest, AFileThatIsNoRegularFileOrTooLargeIsRefusedWithoutBeingReadToTheEnd) {
    const std::filesystem::path pipe = DataFolder() / "pipe.json";
    // Opening a pipe for reading normally waits for a writer, and there is none here, so a check
    // of the file type that came too late would hang the test.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    constexpr std::size_t Largest = 1 << 20;
    // Two braces and 1,048,574 spaces make exactly 1 MiB of valid JSON, and the larger file has
    // one space more, so size alone decides between them.
    const std::string padded = "{}" + std::string(Largest - 2, ' ');
    ASSERT_TRUE(Files::Replace(DataFolder() / "largest.json", padded));
    ASSERT_TRUE(Files::Replace(DataFolder() / "larger.json", padded + ' '));
    for (const auto& [file, message] : std::initializer_list<std::pair<std::filesystem::path, std::string>>{
             {pipe, "pipe.json: cannot be read (not a regular file)"},
             {"/dev/zero", "/dev/zero: cannot be read (not a regular file)"},
             {DataFolder(), "data: cannot be read (not a regular file)"},
             {DataFolder() / "absent.json", "absent.json: cannot be read (No such file or directory)"},
             {DataFolder() / "larger.json", "larger.json: cannot be read (larger than 1 MiB)"},
         }) {
        EXPECT_THAT([&] { Settings::OverlayFile(file); },
                    testing::ThrowsMessage<Files::Refusal>(testing::EndsWith(message)));
    }
    Settings::OverlayFile(DataFolder() / "largest.json");
}

TEST_F(SettingsTest, OnceUnknownKeysAreRefusedAFileMayGiveOnlyThoseThatAreReadOrLimited) {
    Pack("settings/more.json", R"({"open": null, "prices": {"a": 1}})");
    Restart();
    // This key has no packed value; the limit alone makes it known and ties it to a string.
    Settings::Limit("secret", Settings::Like(""));
    Settings::Limit("prices.*", {.highest = 1000, .whole = false});
    Overlay(R"({"before": {"any": 1}})"); // Taken until then, as the packed files are.
    Settings::RefuseUnknownKeys();
    // The message stops at the first part of the path that is unknown: hots, but host.prot. The
    // key open was packed as null, which lets a file give it a value of another type.
    ExpectRefusals({
        {R"({"host": {"prot": 1}})", "mine.json: host.prot: unknown key"},
        {R"({"hots": {"port": 1}})", "mine.json: hots: unknown key"},
        {R"({"host": {"port": {"deeper": 1}}})", "host.port: expected number, found object"},
        {R"({"before": {"other": 1}})", "mine.json: before.other: unknown key"},
        {R"({"secret": 5})", "mine.json: secret: expected string, found number"},
        {R"({"secret": null})", "mine.json: secret: expected string, found null"},
        {R"({"host": {"port": 3}, "open": {"what": ["ever"]}, "secret": "x", "prices": {"b": 2}})", ""},
    });
    EXPECT_EQ(Settings::GetInt("host.port"), 3);
    EXPECT_EQ(Settings::Get("open"), Json::parse(R"({"what": ["ever"]})"));
    EXPECT_EQ(Settings::GetString("secret"), "x");
    EXPECT_EQ(Settings::GetDouble("prices.b"), 2);
}

} // namespace
} // namespace Engine
