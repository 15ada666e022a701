/*
 * Paints whole screens in memory and checks single pixels, quads or textures of the result.
 * Objects are described in JSON, built into the scene, painted by Screen::Paint into a draw list
 * and flattened by Composite into a bitmap. The screen is so small that positions can be worked
 * out by hand: 1080 by 1920 units of canvas become 54 by 96 pixels, with the centre at (27, 48).
 * The last test needs no screen and drives the texture cache directly.
 */
#include "engine/render/DrawList.h"
#include "engine/render/Particles.h"
#include "engine/render/Picture.h"
#include "tests/engine/ui/UiTest.h"

#include <set>

namespace Engine {
namespace {

// Alpha is in the top byte, followed by red, green and blue.
constexpr Pixel Black = 0xff000000;
constexpr Pixel White = 0xffffffff;
constexpr Pixel Red = 0xffff0000;
constexpr Pixel Blue = 0xff0000ff;

/// A screen of 54 by 96 pixels: a pixel is twenty units of a canvas.
class ScreenTest : public Testing::UiTest {
protected:
    ScreenTest() {
        Screen::SetSize({54, 96});
        Pack("theme.json", R"({"colors": {"danger": "#ff0000"}})");
        // Red in its top left quarter.
        Pack("flag.svg",
             R"(<svg viewBox="0 0 2 2"><path d="M0 0H2V2H0Z" fill="#00f"/><path d="M0 0H1V1H0Z" fill="#f00"/></svg>)");
    }

    // Paints the whole screen anew at each call, so it sees changes made since the last one. Rows
    // count downwards.
    static Pixel At(int x, int y) { return Composite(Screen::Paint()).Row(y)[x]; }
};

TEST_F(ScreenTest, TurnsMirrorsAndTintsPictures) {
    struct Case {
        std::string_view change;
        glm::ivec2 corner;
        Pixel expected;
    };
    // The flag of 800 units is 40 pixels wide and covers x 7 to 47 and y 28 to 68, so (17, 38) is
    // the middle of its red quarter. A turn by 90 moves the red to the lower left, (17, 58).
    // Tinting multiplies the colours, so blue under a red tint is black, and half of red over
    // black is 0x80.
    const Case cases[] = {
        {"{}", {17, 38}, Red},
        {"{}", {37, 38}, Blue},
        {R"({"rotation": 90})", {17, 58}, Red},
        {R"({"scale": [-1, 1]})", {37, 38}, Red},
        {R"({"scale": 0})", {27, 48}, Black},
        {R"({"components": {"Image": {"color": "danger"}}})", {37, 38}, Black},
        {R"({"components": {"CanvasGroup": {"alpha": 0.5}}})", {17, 38}, 0xff800000},
    };
    for (const auto& [change, corner, expected] : cases) {
        Json flag = Json::parse(
            R"({"name": "Flag", "components": {"RectTransform": {"size": 800}, "Image": {"picture": "flag.svg"}}})");
        // The patch merges into nested objects, so a case that changes the colour of the Image
        // keeps its picture.
        flag.merge_patch(Json::parse(change));
        Build(ToText(Json::array({flag})));
        EXPECT_EQ(At(corner.x, corner.y), expected) << change;
        Object("Flag").Destroy();
    }
}

TEST_F(ScreenTest, DrawsTheWorldUnderTheCameraAndCanvasesInFrontOfIt) {
    // The clipping group is 200 units or 10 pixels wide, x 22 to 32, while its panel would span
    // the screen. Hence (27, 48) shows the panel and (37, 48) the sprite behind it.
    Build(R"([{"components": {"RectTransform": {"size": [200, 1920]}, "CanvasGroup": {"clip": true}},
               "children": [{"components": {"RectTransform": {"size": [1080, 100]}, "Panel": {}}}]}])");
    InstantiateDescribed(
        Json::parse(R"({"position": [100, 50], "components": {"Sprite": {"picture": "flag.svg", "size": 4}}})"));
    // Without a camera the sprite is not drawn at all.
    EXPECT_EQ(At(17, 38), Black);
    InstantiateDescribed(
        Json::parse(R"({"position": [100, 50], "components": {"Camera": {"background": "#ffffff"}}})"));
    EXPECT_EQ(At(17, 38), Red);
    EXPECT_EQ(At(27, 48), White);
    EXPECT_EQ(At(37, 48), Blue) << "the panel is clipped";
    EXPECT_EQ(At(1, 1), White);
}

TEST_F(ScreenTest, AnOrderLiftsAnObjectOnlyOnItsOwnCanvas) {
    // The braces are doubled because fmt reads a single one as a placeholder.
    const auto canvas = [](int order, std::string_view color, int panelOrder) {
        InstantiateDescribed(Json::parse(fmt::format(
            R"({{"components": {{"Canvas": {{"order": {}}}}},
                "children": [{{"components": {{"Panel": {{"color": "{}", "radius": 0, "order": {}}}}}}}]}})",
            order, color, panelOrder)));
    };
    canvas(5, "#ff0000", 10);
    canvas(5, "#0000ff", 0);
    EXPECT_EQ(At(27, 48), Blue) << "a later canvas of the same order is in front, whatever is lifted on the first";
    canvas(4, "#ffffff", 20);
    EXPECT_EQ(At(27, 48), Blue) << "a canvas of a lower order stays behind";
}

TEST_F(ScreenTest, APanelHasRoundSmoothCornersAndNoSeams) {
    // 1013 units are 50.65 pixels, so the edges fall between pixels, and the radius of 200 is 10
    // pixels. At full size the card begins at x 1.675 and y 33, which leaves pixel (3, 35) outside
    // the round corner. The scale of 0.93 gives the inner joins fractional places too.
    Build(R"([{"name": "Card", "components": {"RectTransform": {"size": [1013, 600]}, "Panel": {"radius": 200}}}])");
    for (const float scale : {1.0f, 0.93f}) {
        Object("Card").Local().scale = glm::vec2(scale);
        const Bitmap shot = Composite(Screen::Paint());
        EXPECT_EQ(std::set(shot.Row(48) + 6, shot.Row(48) + 48), std::set{White}) << scale;
        EXPECT_EQ(shot.Row(35)[3], Black);
        EXPECT_GT(std::set(shot.Row(35), shot.Row(35) + 20).size(), 2) << "shades between black and white";
    }
}

TEST_F(ScreenTest, DrawsTextAndEmojiWhereTheyBelong) {
    for (const auto* components :
         {R"({"Text": {"text": "ЙН", "size": 400}})", R"({"Text": {"text": "HH", "size": 400}})",
          R"({"Image": {"picture": "🍎"}, "RectTransform": {"size": 500}})"}) {
        Build(fmt::format(R"([{{"name": "Sign", "components": {}}}])", components));
        const Bitmap shot = Composite(Screen::Paint());
        // Climbs from the bottom to the first row that is not all black. A blank picture ends at
        // row 0 and fails the check.
        int lowest = shot.Height() - 1;
        while (lowest > 0 && std::ranges::count(std::span(shot.Row(lowest), 54), Black) == 54) {
            --lowest;
        }
        // Both texts must end on the same row, so the mark above the first letter may not push its
        // line down.
        EXPECT_NEAR(lowest, Contains(components, "Text") ? 55 : 59, 1) << components;
        Object("Sign").Destroy();
    }
}

TEST_F(ScreenTest, SomethingThatPulsesKeepsItsTexture) {
    Build(R"([{"components": {"Image": {"picture": "flag.svg"}, "IdleMotion": {"pulse": 0.1, "spin": 90}}}])");
    std::set<std::uint64_t> textures;
    for (int frame = 0; frame < 100; ++frame, Step()) {
        // A key that followed the changing size or angle would add a texture with nearly each
        // frame.
        textures.insert(Screen::Paint().quads.at(0).texture->key);
    }
    EXPECT_EQ(textures.size(), 1);
}

TEST_F(ScreenTest, ABurstPlaysWhileTheGameStandsStillAndThenEnds) {
    // Stops the game's clock, so the burst must run on real time.
    Time::SetScale(0);
    Build(R"([{"name": "Coins", "active": false,
               "components": {"Particles": {"pictures": ["flag.svg"], "count": 7, "playOnEnable": true}}}])");
    // The object starts inactive, so Play has to wake it, and together with playOnEnable that must
    // still give one burst of 7 and not 14.
    Get<Particles>("Coins").Play();
    RunFor(300ms);
    EXPECT_EQ(Screen::Paint().quads.size(), 7);
    RunFor(2s);
    EXPECT_FALSE(Get<Particles>("Coins").IsPlaying());
}

TEST_F(ScreenTest, RefusesPicturesAndColoursThatAreNone) {
    Pack("empty.svg", "");
    Pack("endless.svg", R"(<svg width="1e30" height="nan"/>)");
    // The last name is the first byte of a four-byte UTF-8 character with the rest cut off.
    for (const std::string_view name :
         {"absent.svg", "../flag.svg", "empty.svg", "endless.svg", "", "7", "Ж", "\xf0"}) {
        EXPECT_THROW(Picture::Load(name), DataError) << name;
    }
    // "#-12345" has the right length, and a number parser could take its sign, so each character
    // has to be a digit.
    for (const std::string_view color : {"mauve", "#12345", "#12345g", "#-12345"}) {
        EXPECT_THROW(Build(fmt::format(R"([{{"components": {{"Panel": {{"color": "{}"}}}}}}])", color)), DataError)
            << color;
    }
}

TEST(TextureCache, ForgetsTheOldestBeyondItsBoundButNothingThatIsOnScreen) {
    int made = 0;
    // Room for 20,000 pixels: two bitmaps of 90 by 90 take 16,200 and fit, three take 24,300 and
    // do not.
    TextureCache cache(2 * Bitmap(100, 100).Bytes());
    const auto frame = [&](std::initializer_list<std::uint64_t> keys) {
        cache.BeginFrame();
        for (const std::uint64_t key : keys) {
            // The maker runs only for a key that the cache does not hold, so the count tells what
            // had been forgotten.
            cache.Get(key, [&] { return ++made, Bitmap(90, 90); });
        }
        return std::exchange(made, 0);
    };
    // All three stay although they exceed the bound, since one frame uses them. Once only 2 and
    // then 4 are used, 1 and 3 are the oldest and go, so the last frame makes both again.
    EXPECT_EQ(frame({1, 2, 3}), 3);
    EXPECT_EQ(frame({1, 2, 3}), 0);
    EXPECT_EQ(frame({2}), 0);
    EXPECT_EQ(frame({4}), 1);
    EXPECT_EQ(frame({2, 4}), 0);
    EXPECT_EQ(frame({1, 3}), 2);
}

} // namespace
} // namespace Engine
