/*
 * Packs small sets of files, writes them out as a build does and checks the list of faults that
 * the content check finds in them. A test hands its files to FaultsOf, which adds the texts,
 * packs, writes to the packed and the served folder and returns the faults as lines. A fault line
 * starts with the file, or with the bundle's name and then the file, and goes on to the place and
 * the reason.
 */
#include "tools/contentcheck/ContentCheck.h"

#include "engine/storage/Folders.h"
#include "tests/support/EngineTest.h"
#include "tools/packer/PackContent.h"

namespace ContentCheck {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class ContentCheckTest : public Testing::EngineTest {
protected:
    // The fixture writes its packages into the packed folder, so that has to be the test's own and
    // not the one the build has filled.
    ContentCheckTest() : EngineTest(Packed::Empty) {}

    std::vector<std::string> FaultsOf(Engine::FileSet content, Engine::FileSet bundle = {}) {
        // Brings in both languages, so that a text given in one alone is a fault. insert does not
        // replace a file that the test has passed under the same name.
        content.insert({{"texts/a.en.ini", "HELLO=Hello"}, {"texts/a.ru.ini", "HELLO=Привет"}});
        Packer::Package package = Packer::PackContent(content);
        if (!bundle.empty()) {
            package.AddBundle("level9", bundle, Packer::Delivery::ServedOnly);
        }
        package.Write(Engine::Folders::Packed(), _served.Path());
        // A test may call this many times on the same two folders. Writing a package removes what
        // an earlier one left, so the faults are those of the latest content.
        return FindFaults(_served.Path());
    }

    static std::string SceneWith(const std::string& components) {
        // Takes the inside of the components object, without its braces, so several components can
        // be given with commas between them.
        return R"({"objects": [{"name": "Thing", "components": {)" + components + "}}]}";
    }

    Testing::TempFolder _served;
};

TEST_F(ContentCheckTest, NamesTheFileAndPlaceOfEachKindOfFault) {
    const struct {
        std::string file, text, fault;
    } cases[] = {
        {"scenes/A.json", SceneWith(R"("Sprute": {})"), "Thing.components.Sprute: unknown component"},
        {"scenes/A.json", SceneWith(R"("BoneFollower": {"skeleton": "Nobody"})"), "BoneFollower.skeleton"},
        {"scenes/A.json", SceneWith(R"("Sprite": {"picture": "art/no.svg"})"), "there is no picture 'art/no.svg'"},
        {"scenes/A.json", SceneWith(R"("Button": {"opens": "No"})"), "no template 'popups/No'"},
        {"popups/A.json", R"({"components": {"Text": {}, "LocalizableText": {"value": "BYE"}}})", "no text 'BYE'"},
        {"templates/A.json", R"({"children": [{"template": "templates/A"}]})", "contains itself"},
        {"skeletons/a.json", R"({"bones": {"a": {"parent": "a"}}})", "cycle"},
        {"art/a.svg", "<svg/>", "width and height"},
        {"items.json", "[1,]", "line 1"},
    };
    // ElementsAre with one matcher also demands that there is no second fault: one mistake must
    // not be reported twice or bring others along.
    for (const auto& [file, text, fault] : cases) {
        EXPECT_THAT(FaultsOf({{file, text}}), ElementsAre(AllOf(StartsWith(file), HasSubstr(fault))));
    }
    // A missing translation belongs to no single file, so the line starts with "texts" and the
    // key.
    EXPECT_THAT(FaultsOf({{"texts/b.en.ini", "BYE=Bye"}}), ElementsAre("texts: BYE: there is no text in 'ru'"));
}

TEST_F(ContentCheckTest, ABundleMayUseItsOwnFilesAndThePackedOnes) {
    const std::string drawing = R"(<svg width="1" height="1"/>)";
    // The scene uses one picture from its own bundle and one that must come from the packed files.
    const Engine::FileSet bundle{
        {"own.svg", drawing},
        {"scenes/L.json", SceneWith(R"("Sprite": {"picture": "own.svg"}, "Sprite#2": {"picture": "packed.svg"})")}};
    EXPECT_THAT(FaultsOf({{"packed.svg", drawing}}, bundle), testing::IsEmpty());
    // Without packed.svg one fault remains, so own.svg is still found in the bundle. The line
    // starts with the bundle's name.
    EXPECT_THAT(FaultsOf({}, bundle), ElementsAre(StartsWith("level9: scenes/L.json: Thing")));
}

} // namespace
} // namespace ContentCheck
