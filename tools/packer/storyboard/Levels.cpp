#include "tools/packer/storyboard/Levels.h"

#include "engine/core/Strings.h"
#include "tools/packer/storyboard/Production.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <future>

namespace Packer {

namespace {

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

void AddTexts(Engine::FileSet& files, std::string_view prefix, int level, const std::vector<Phrase>& phrases) {
    for (std::size_t i = 0; i < phrases.size(); ++i) {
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
    const Production production(number, storyboard, library);

    const std::string skeletonFile = fmt::format("skeletons/level{}.json", number);
    Engine::FileSet bundle = {
        {skeletonFile, Engine::ToText(production.Skeleton())},
        {fmt::format("scenes/LoadableLevel{}.json", number),
         Engine::ToText(production.Scene(skeletonFile, backdropFolder + "backdrop"))},
    };
    const std::set<std::string> pictures = production.Pictures();
    for (const auto& [path, bytes] : library.content) {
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
    const Library library(content);
    std::vector<std::future<CompiledLevel>> jobs;
    for (const auto& [number, file] : files) {
        if (number != std::ssize(jobs) + 1) {
            throw Engine::DataError(file, "", fmt::format("level {} is missing", jobs.size() + 1));
        }
        jobs.push_back(std::async(std::launch::async, CompileLevel, number, file, std::cref(library)));
    }

    Levels levels;
    Engine::Json links;
    for (auto& job : jobs) {
        CompiledLevel level = job.get();
        levels.bundles.push_back(std::move(level.bundle));
        const auto number = static_cast<int>(levels.bundles.size());
        links[fmt::to_string(number)] = number;
        AddTexts(levels.appFiles, "SPINE_BUBBLE", number, level.extras.bubbles);
        AddTexts(levels.appFiles, "CHARACTER_PHRASE", number, level.extras.captions);
    }
    // Levels are only ever added, so their count serves as the table's version.
    levels.appFiles["levels1000.json"] =
        Engine::ToText({{"levelLinks", links}, {"version", files.size()}, {"levelCount", files.size()}});
    return levels;
}

} // namespace Packer
