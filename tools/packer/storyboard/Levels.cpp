/*
 * Turns each storyboard into a bundle of its own, and all of them together into the app's table of
 * levels and its texts in two languages. The storyboards are found by number and compiled at the
 * same time, one job each, over one shared library that the jobs only read. The order of the table
 * is settled while they run. Results are collected by number at the end, so the output does not
 * depend on which job finishes first.
 */
#include "tools/packer/storyboard/Levels.h"

#include "engine/core/Strings.h"
#include "tools/packer/storyboard/Production.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <future>

namespace Packer {

namespace {

constexpr const char* StoriesFile = "scenes/Main.json";
constexpr const char* StoriesPlace = "PremiumStoryController";

// The map sorts by number, which Compile relies on to notice gaps. "levels/1.level" and
// "levels/more/1.level" both give 1, so the second one throws.
std::map<int, std::string> FindStoryboards(const Engine::FileSet& content) {
    std::map<int, std::string> files;
    for (const auto& [path, text] : content) {
        if (Levels::IsSource(path) && path.ends_with(".level")) {
            const auto number = Engine::ParseNumber<int>(std::filesystem::path(path).stem().string());
            if (!number || !files.emplace(*number, path).second) {
                throw Engine::DataError(path, "", "a storyboard is named by a level number of its own");
            }
        }
    }
    return files;
}

// A member that the stories controller cannot do without.
const Engine::Json& Member(const Engine::Json& object, std::string_view key, std::string_view place) {
    // This check has to come first: on a const object, operator[] with an absent key is undefined
    // behaviour.
    if (!object.is_object() || !object.contains(key)) {
        throw Engine::DataError(StoriesFile, place, fmt::format("'{}' is missing", key));
    }
    return object[key];
}

// The bundle ids of the stories' episodes, story after story, as the game's stories controller has them.
std::vector<int> FindEpisodes(const Engine::FileSet& content) {
    const auto main = content.find(StoriesFile);
    if (main == content.end()) {
        return {};
    }
    std::vector<int> episodes;
    for (const Engine::Json& object :
         Engine::ParseJson(main->second, StoriesFile).value("objects", Engine::Json::array())) {
        const Engine::Json* stories = object.contains("components") ? &object["components"] : nullptr;
        if (stories && stories->contains(StoriesPlace)) {
            const Engine::Json& data = Member((*stories)[StoriesPlace], "data", StoriesPlace);
            for (const Engine::Json& id : Member(data, "levels", fmt::format("{}.data", StoriesPlace))) {
                episodes.push_back(id.get<int>());
            }
        }
    }
    return episodes;
}

void AddTexts(Engine::FileSet& files, std::string_view prefix, int level, const std::vector<Phrase>& phrases) {
    for (std::size_t i = 0; i < phrases.size(); ++i) {
        // Phrases count from 1, so the second bubble of level 3 gets the key SPINE_BUBBLE_3_2 in
        // both files.
        const std::string key = fmt::format("{}_{}_{}", prefix, level, i + 1);
        files["texts/levels.en.ini"] += fmt::format("{} = {}\n", key, phrases[i].english);
        files["texts/levels.ru.ini"] += fmt::format("{} = {}\n", key, phrases[i].russian);
    }
}

} // namespace

CompiledLevel CompileLevel(int number, const std::string& file, const Library& library) {
    const Storyboard storyboard = Storyboard::Parse(library.content.at(file), file);
    const std::string backdropFolder = fmt::format("levels/backdrops/{}/", storyboard.backdrop.words[1]);
    if (!library.content.contains(backdropFolder + "backdrop.json")) {
        storyboard.backdrop.Fail("there is no " + backdropFolder + "backdrop.json");
    }
    // The constructor already acts out the whole storyboard and throws if that fails; the calls
    // below only read the result. It takes the library by value, so a storyboard's own moves and
    // poses stay out of the other levels.
    const Production production(number, storyboard, library);

    const std::string skeletonFile = fmt::format("skeletons/level{}.json", number);
    Engine::FileSet bundle = {
        {skeletonFile, Engine::ToText(production.Skeleton())},
        {fmt::format("scenes/LoadableLevel{}.json", number),
         Engine::ToText(production.Scene(skeletonFile, backdropFolder + "backdrop"))},
    };
    const std::set<std::string> pictures = production.Pictures();
    for (const auto& [path, bytes] : library.content) {
        // The backdrop's folder goes in whole. Another file goes in only if it lies under
        // "levels/" and the production names it among its pictures.
        if (path.starts_with(backdropFolder) || (Levels::IsSource(path) && pictures.contains(path))) {
            bundle.emplace(path, bytes);
        }
    }
    return {std::move(bundle), production.GetExtras()};
}

Levels Levels::Compile(const Engine::FileSet& content) {
    const std::map<int, std::string> files = FindStoryboards(content);
    if (files.empty()) {
        return {};
    }
    // Declared before the jobs and so destroyed after them: if something below throws, the futures
    // of std::async wait for their threads while the library still exists.
    const Library library(content);
    std::vector<std::future<CompiledLevel>> jobs;
    for (const auto& [number, file] : files) {
        // The numbers ascend, so with 1, 2 and 4 the third pass expects 3 and throws. This also
        // ties a job's place in the list to its level number, which the collecting loop uses.
        if (number != std::ssize(jobs) + 1) {
            throw Engine::DataError(file, "", fmt::format("level {} is missing", jobs.size() + 1));
        }
        jobs.push_back(std::async(std::launch::async, CompileLevel, number, file, std::cref(library)));
    }

    // The main line is every storyboard that no story claims, in the order of their numbers. The episodes follow it
    // in the table, past its count, so that the stories can start them and "next" never reaches them.
    const std::vector<int> episodes = FindEpisodes(content);
    std::vector<int> order;
    for (const auto& [number, file] : files) {
        if (std::ranges::find(episodes, number) == episodes.end()) {
            order.push_back(number);
        }
    }
    // Taken before the episodes are appended. With storyboards 1 to 5 and the episodes 4 and 2,
    // the order becomes 1, 3, 5, 4, 2 and the main line counts 3.
    const auto mainLine = std::ssize(order);
    for (const int episode : episodes) {
        if (!files.contains(episode)) {
            throw Engine::DataError(StoriesFile, StoriesPlace, fmt::format("episode {} has no storyboard", episode));
        }
        // The main line holds no episodes, so a match here can only be an earlier entry of the
        // stories.
        if (std::ranges::find(order, episode) != order.end()) {
            throw Engine::DataError(StoriesFile, StoriesPlace, fmt::format("episode {} is there twice", episode));
        }
        order.push_back(episode);
    }

    Levels levels;
    for (auto& job : jobs) {
        // This rethrows what the job threw, so of several faulty storyboards the one with the
        // lowest number is reported.
        CompiledLevel level = job.get();
        levels.bundles.push_back(std::move(level.bundle));
        const auto number = static_cast<int>(levels.bundles.size());
        AddTexts(levels.appFiles, "SPINE_BUBBLE", number, level.extras.bubbles);
        AddTexts(levels.appFiles, "CHARACTER_PHRASE", number, level.extras.captions);
    }
    Engine::Json links = Engine::Json::object();
    for (std::size_t level = 0; level < order.size(); ++level) {
        links[fmt::to_string(level + 1)] = order[level];
    }
    // Storyboards are only ever added, so their count serves as the table's version.
    levels.appFiles["levels1000.json"] =
        Engine::ToText({{"levelLinks", links}, {"version", files.size()}, {"levelCount", mainLine}});
    return levels;
}

} // namespace Packer
