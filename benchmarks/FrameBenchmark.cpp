/*
 * Measures what a frame of a crowded screen costs, in time and in allocations. BusyScreen sets up
 * an application, serves it content from memory and warms it up in its constructor, so that the
 * measurements that follow see a steady state. As a yardstick for time, SDL blends one picture of
 * the default screen size in software. Goals ties the results to limits: two ratios of times and
 * one count.
 */
#include "benchmarks/Goal.h"
#include "engine/Application.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Content.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "tests/support/TempFolder.h"

#include <SDL.h>
#include <nlohmann/json.hpp>

#include <map>
#include <stdexcept>

namespace Benchmarks {

using namespace Engine;

namespace {

// Builds the bones as a binary tree, in which the parent of bone i is (i - 1) / 2: bones 1 and 2
// hang on bone 0, and bone 29 on bone 14. Each bone carries one picture, an emoji or an SVG by
// turns. Its rotation and translation end at the values they began with, so the loop closes
// without a jump.
Json SkeletonOf(int boneCount) {
    Json skeleton;
    for (int i = 0; i < boneCount; ++i) {
        const std::string name = fmt::format("bone{}", i);
        skeleton["bones"][name] = Json::parse(R"({"position": [0.2, 0.1]})");
        if (i > 0) {
            skeleton["bones"][name]["parent"] = fmt::format("bone{}", (i - 1) / 2);
        }
        skeleton["slots"][name] = {{"bone", name}, {"attachment", "part"}};
        skeleton["skins"]["default"][name]["part"] = {{"picture", i % 2 ? "🍎" : "art/ui/coin.svg"}, {"size", 1}};
        skeleton["animations"]["dance"]["bones"][name] = Json::parse(
            R"({"rotate": [[0, 0, "inOutSine"], [1, 90], [2, 0]], "translate": [[0, 0], [1, 0.1], [2, 0]]})");
    }
    return skeleton;
}

/// A dancing skeleton of 30 bones, 200 drawn elements in 100 buttons, and a list: all of a frame but the work of SDL.
class BusyScreen : public Owner, public ListSource, private ContentSource {
public:
    explicit BusyScreen(int rows) : _rows(rows) {
        // The mount must come before the first instantiation, because "dancer.json" and "Row" are
        // served from _files by this object.
        Content::Mount(*this);
        InstantiateDescribed(Json::parse(
            R"({"components": {"SkeletonAnimation": {"skeleton": "dancer.json", "animation": "dance", "loop": true}}})"));
        GameObject& screen = InstantiateDescribed(Json::parse(R"({"template": "templates/Screen", "children": [
            {"name": "Grid", "components": {"Layout": {"kind": "grid", "columns": 5, "align": "top"}}},
            {"components": {"RectTransform": {"size": 1000}, "RecyclingList": {"content": "Rows", "cell": "Row"}},
             "children": [{"name": "Rows", "components": {"RectTransform": {}}}]}]})"));
        // The buttons are made from the same "Row" as the cells of the list. In 5 columns they
        // fill 20 rows.
        for (int i = 0; i < 100; ++i) {
            Instantiate("Row", screen.Find("Grid")).GetInChildren<Text>()->SetText(fmt::to_string(i));
        }
        _list = screen.GetInChildren<RecyclingList>();
        _list->SetSource(this);
        // Until every texture has been made and every list has grown.
        for (int frame = 0; frame < 2 * ScrollFrames; ++frame) {
            ScrollingFrame();
        }
        // Guards the figures: with content out of sight a frame would draw less, and the goals
        // could be met for the wrong reason.
        if (Screen::Paint().quads.size() < 400) {
            throw std::logic_error("The busy screen is not all in sight");
        }
    }
    ~BusyScreen() override { Content::Unmount(*this); }

    void Frame() {
        _application.Step();
        // Keeps the compiler from treating the painted result as unused.
        benchmark::DoNotOptimize(Screen::Paint().quads.data());
    }

    /// Scrolls through the last rows, where a search from the first would cost most.
    void ScrollingFrame() {
        // The position moves by 20, a fifth of a row, per frame and starts over after 150 frames.
        // With 1000 rows it runs from 96000 to 98980, so a view of 1000 ends at 99980, just inside
        // the 100000 that all rows take. With fewer than 40 rows it would start below zero.
        _list->SetPosition(static_cast<float>((_rows - 40) * RowHeight + Time::FrameCount() % ScrollFrames * 20));
        Frame();
    }

private:
    static constexpr int RowHeight = 100;
    static constexpr int ScrollFrames = 150;

    int CellCount() const override { return _rows; }
    float CellSize(int) const override { return RowHeight; }
    void FillCell(GameObject& cell, int index) override { cell.GetInChildren<Text>()->SetText(fmt::to_string(index)); }
    bool Contains(std::string_view path) const override { return _files.contains(path); }
    // The path must be one that Contains accepts, since the result of find is used without a
    // check.
    std::optional<std::string> Read(std::string_view path) const override { return _files.find(path)->second; }

    const std::map<std::string, std::string, std::less<>> _files = {
        {"dancer.json", ToText(SkeletonOf(30))},
        {"Row.json", R"({"template": "templates/PrimaryButton", "with": {"size": [200, 90]}})"}};
    int _rows;
    // The folder is declared before the application, which takes its path, and so also outlives
    // it.
    Testing::TempFolder _folder;
    Application _application{{.dataFolder = _folder.Path(), .clock = std::make_shared<VirtualClock>(UtcTime())}};
    Ref<RecyclingList> _list;
};

Benchmark FramesWithRows(int rows) {
    return [rows](benchmark::State& state) {
        // Built outside the loop, because only the iterations are timed; the setup and the warm-up
        // stay out of the figure.
        BusyScreen screen(rows);
        for ([[maybe_unused]] auto _ : state) {
            screen.ScrollingFrame();
        }
    };
}

void BlendOnePicture(benchmark::State& state) {
    const auto [width, height] = std::pair(Screen::DefaultSize.x, Screen::DefaultSize.y);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    SDL_Texture* picture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    // The pitch is width * 4 because ARGB8888 takes 4 bytes per pixel.
    SDL_UpdateTexture(picture, nullptr, Bitmap(width, height, 0x80402010).Row(0), width * 4);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    for ([[maybe_unused]] auto _ : state) {
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        // SDL may only queue the copy. The flush makes the blending happen within the iteration
        // that is timed.
        SDL_RenderFlush(renderer);
    }
    // Destroying the renderer also frees its textures, so the picture needs no call of its own.
    // The surface goes last, as the renderer draws into it.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

// Calls Frame and not ScrollingFrame, so the list stands still while the skeleton dances on. The
// screen is built before the count begins.
double AllocationsOfSteadyFrames() {
    BusyScreen screen(1000);
    return static_cast<double>(CountAllocations([&] {
        for (int frame = 0; frame < 600; ++frame) {
            screen.Frame();
        }
    }));
}

// The functions are only stored here and run when a goal is measured. The last goal lets twenty
// times the rows cost at most a tenth more time, so a frame whose cost grew with the length of the
// list would miss it.
const GoalTable Goals = {
    {"busy frame outside SDL / SDL blending one picture", 1, TimeRatio(FramesWithRows(1000), BlendOnePicture)},
    {"allocations in 600 steady frames", 0, AllocationsOfSteadyFrames},
    {"frame with 1000 rows / frame with 50 rows", 1.1, TimeRatio(FramesWithRows(1000), FramesWithRows(50))},
};

} // namespace

} // namespace Benchmarks
