// Draws a storyboard as a sheet of stills, straight from its source, so that its author can see whether it reads.

#include "engine/animation/BoneFollower.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Program.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Content.h"
#include "engine/ui/Text.h"
#include "tools/packer/Folders.h"
#include "tools/packer/storyboard/Levels.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace {

using namespace Engine;

/// A stretch of the animation that is played in one go: a danger, a branch or the ending.
struct Take {
    // Counted from 1. The ending bears the number of the last stage, so it is drawn along with
    // that stage.
    int stage;
    float start;
    float end;
};

// A jump event marks where a take starts, and a choice or the end of a branch closes it. With
// "choice" at 4, "jump_fail" at 5, "fail_end" at 7, "jump_exit" at 12 and "choice" at 15, the
// takes are stage 1 from 0 to 4, stage 1 from 5 to 7 and stage 2 from 12 to 15.
std::vector<Take> FindTakes(const Animation& story) {
    std::vector<Take> takes;
    int stage = 1;
    float start = 0;
    for (const AnimationEvent& event : story.events) {
        if (event.name.starts_with("jump_")) {
            start = event.time;
            stage += event.name == "jump_exit" ? 1 : 0;
        } else if (event.name == "choice" || event.name == "fail_end" || event.name == "correct_end" ||
                   event.name == "ad_end") {
            // A branch to its end, which for a failure is the frame that the game holds under its banner.
            takes.push_back({stage, start, event.time});
        }
    }
    // The exit from the last stage has already raised the count, hence the minus one. After two
    // stages the count is 3 and the ending belongs to stage 2. It stops just short of the
    // duration, so that the last still is not taken at the animation's very end.
    takes.push_back({stage - 1, start, story.duration - 0.1F});
    return takes;
}

/// A level on the screen, without the game around it.
class Projector final : ContentSource {
public:
    Projector(const std::string& file, const Packer::Library& library, bool russian)
        : _level(Packer::CompileLevel(1, file, library)), _russian(russian), _camera(GameObject::Create("Camera")) {
        // Must come after the level is compiled and before anything is instantiated, since
        // templates and the skeleton are then read from this object's bundle.
        Content::Mount(*this);
        _camera.Add<Camera>();
        _story = InstantiateDescribed(Describe()).GetInChildren<SkeletonAnimation>();
    }
    // Content was given this very object, so it has to let go before the bundle is destroyed.
    ~Projector() override { Content::Unmount(*this); }

    const Animation& Story() const { return _story->GetSkeleton().Data().animations.front(); }

    // No game loop runs here, so the frame is made by hand and the order matters: first the pose,
    // then what is shown at that time, then the followers that take their place from the bones,
    // then the words that depend on the followers, and last the camera and the painting.
    Bitmap StillAt(float time) const {
        _story->State().GetCurrent(0)->SetTrackTime(time);
        _story->Update();
        ShowCaptionAndKeepsakes(time);
        for (BoneFollower* follower : Scenes::FindComponents<BoneFollower>()) {
            follower->LateUpdate();
        }
        for (Text* words : Scenes::FindComponents<Text>()) {
            // A mirrored parent has a negative x in its first axis, and a scale of -1 turns the
            // words back to be readable. The parent is asked, not the words themselves, whose own
            // scale would change the answer at the next still.
            words->Object().Local().scale.x = words->Object().Parent()->LocalToWorld()[0].x < 0 ? -1 : 1;
        }
        _camera.SetWorldPosition(_story->GetSkeleton().FindBone("camera")->world.origin);
        return Composite(Screen::Paint());
    }

private:
    const std::string& Wording(const Packer::Phrase& phrase) const {
        return _russian ? phrase.russian : phrase.english;
    }

    // An event at exactly `until` counts as having happened.
    std::size_t CountCues(std::string_view prefix, float until) const {
        return std::ranges::count_if(Story().events, [&](const AnimationEvent& event) {
            return event.time <= until && event.name.starts_with(prefix);
        });
    }

    void ShowCaptionAndKeepsakes(float time) const {
        // After two ChangeDialog events the second caption, at index 1, is set. Before the first
        // event the words are left as they are, so stills should be taken in order of time. The
        // level needs a caption for each such event.
        if (const std::size_t captions = CountCues("ChangeDialog", time); captions > 0) {
            Scenes::FindObject("Caption/Words")->Get<Text>()->SetText(Wording(_level.extras.captions[captions - 1]));
        }
        for (std::size_t index = 0; const auto& keepsake : Scenes::FindObject("Kept")->Children()) {
            // After two Spawn events the keepsakes 0 and 1 are active and the rest are hidden.
            keepsake->SetActive(index++ < CountCues("Spawn", time));
        }
    }

    // The follower finds its skeleton by the name "Story", which Describe gives to the animated
    // object.
    static Json OnBone(const std::string& name, const std::string& bone, const Json& children) {
        const Json follower = {{"skeleton", "Story"}, {"bone", bone}};
        return {{"name", name}, {"components", {{"BoneFollower", follower}}}, {"children", children}};
    }

    Json Describe() const {
        const std::string sceneFile = "scenes/LoadableLevel1.json";
        // Relies on the order in the compiled scene: the first object is the level, its first
        // child is taken over whole, and the children of its second become the keepsakes.
        const Json level = ParseJson(*Read(sceneFile), sceneFile)["objects"][0];
        const Json animation = {{"skeleton", level["with"]["skeleton"]}, {"animation", "story"}};
        Json parts = {level["children"][0], {{"name", "Story"}, {"components", {{"SkeletonAnimation", animation}}}}};
        for (int index = 0; const Packer::Phrase& phrase : _level.extras.bubbles) {
            // Bones are numbered from 1, so the first phrase goes to "bubble_1".
            const std::string bone = fmt::format("bubble_{}", ++index);
            const Json words = {{"name", "Words"}, {"components", {{"Text", {{"text", Wording(phrase)}}}}}};
            const Json shape = {{"template", "templates/BubbleShape"}, {"children", Json::array({words})}};
            parts.push_back(OnBone(bone, bone, Json::array({shape})));
        }
        // ShowCaptionAndKeepsakes looks up "Caption" and "Kept" by these names.
        parts.push_back(OnBone("Caption", "caption", Json::array({Json{{"template", "templates/CaptionShape"}}})));
        parts.push_back(OnBone("Kept", "torso", level["children"][1]["children"]));
        return {{"children", parts}};
    }

    bool Contains(std::string_view path) const override { return _level.bundle.contains(path); }
    // Only for a path that the bundle holds, which Contains tells.
    std::optional<std::string> Read(std::string_view path) const override { return _level.bundle.find(path)->second; }

    Packer::CompiledLevel _level;
    bool _russian;
    GameObject& _camera;
    SkeletonAnimation* _story = nullptr;
};

Bitmap DrawSheet(const Projector& projector, const std::vector<Take>& takes, int takesPerRow, int stillsPerTake) {
    constexpr int SheetWidth = 1980;
    constexpr int Margin = 14;
    // With 2 takes a row and 6 stills each, a take gets 990 pixels and a still (990 - 14) / 6 =
    // 162. The screen is then 162 by 288, of which 181 rows are kept from row 31 down.
    const int takeWidth = SheetWidth / takesPerRow;
    const int width = (takeWidth - Margin) / stillsPerTake;
    // Of the screen, only what the progress bar and the choices leave free.
    Screen::SetSize({width, width * 16 / 9});
    const int top = Screen::Size().y * 11 / 100;
    const int height = Screen::Size().y * 63 / 100;

    // Rounds up: 7 takes at 2 a row need 4 rows.
    const int rows = (static_cast<int>(takes.size()) + takesPerRow - 1) / takesPerRow;
    Bitmap sheet(SheetWidth, rows * (height + Margin), ToPixel({0, 0, 0, 1}));
    for (int index = 0; const Take& take : takes) {
        for (int column = 0; column < stillsPerTake; ++column) {
            // Runs from one step after the start to the end itself, so the closing frame is always
            // drawn. Six stills of a take from 12 to 18 seconds fall at 13, 14 and so on to 18.
            const float share = static_cast<float>(column + 1) / static_cast<float>(stillsPerTake);
            const Bitmap still = projector.StillAt(std::lerp(take.start, take.end, share));
            for (int y = 0; y < height; ++y) {
                Pixel* row = sheet.Row(index / takesPerRow * (height + Margin) + y);
                // Copies one pixel less than the width, which leaves a black line between stills.
                // At 2 takes a row and 6 stills, column 2 of take 3 starts at x = 990 + 2 * 162 =
                // 1314, in the second row of takes.
                std::copy_n(still.Row(top + y), width - 1, row + index % takesPerRow * takeWidth + column * width);
            }
        }
        ++index;
    }
    return sheet;
}

int Draw(int argc, char** argv) {
    std::filesystem::path storyboard;
    std::filesystem::path output;
    std::optional<int> stage;
    bool russian = false;
    CLI::App line(
        "Draws a level's takes in their order: danger, wrong, bought, correct for each stage, then the ending.");
    line.add_option("STORYBOARD", storyboard, "A file of content/levels")->required()->check(CLI::ExistingFile);
    line.add_option("PNG", output)->required();
    line.add_option("--stage", stage, "Only this stage, larger and with more stills");
    line.add_flag("--russian", russian, "The lines in Russian");
    try {
        line.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // A call for help also arrives as an exception. Real mistakes in the arguments are not a
        // Success and pass on to the caller.
        return line.exit(request);
    }

    // From content/levels/a.json two steps up give content, which the library is made from. The
    // path is made absolute first, since a bare file name has no parents to climb.
    const FileSet content = Packer::ReadFolder(std::filesystem::absolute(storyboard).parent_path().parent_path());
    const Projector projector("levels/" + storyboard.filename().string(), Packer::Library(content), russian);
    std::vector<Take> takes = FindTakes(projector.Story());
    // Without --stage nothing is erased.
    std::erase_if(takes, [&](const Take& take) { return stage && take.stage != *stage; });
    if (takes.empty()) {
        throw std::runtime_error("the level has no such stage");
    }
    DrawSheet(projector, takes, stage ? 1 : 2, stage ? 9 : 6).SavePng(output);
    for (const Take& take : takes) {
        // Lengths come in the order of the takes on the sheet, row by row.
        fmt::print("{:.1f}s ", take.end - take.start);
    }
    fmt::print("\n");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return RunProgram(argc, argv, Draw);
}
