/*
 * Finds faults by reading the packed files and the served bundles with the engine's own readers
 * and collecting the data errors that these throw. The texts are loaded first, because names of
 * texts are looked up in them later. Then come the packed files, and after them each bundle, whose
 * files are checked while it is mounted. As a JSON file is read, the names that it mentions come
 * back through a callback, which fails the field if nothing of that name exists.
 */
#include "tools/contentcheck/ContentCheck.h"

#include "engine/animation/SkeletonFile.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/Manifest.h"
#include "engine/render/Picture.h"
#include "engine/scene/SceneFile.h"
#include "engine/storage/Files.h"
#include "engine/storage/Folders.h"
#include "game/core/localization/Translations.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

namespace ContentCheck {
namespace {

using namespace Engine;
using Tamberlo::Game::Languages;

// Good for one run only: Run can be called just on a temporary, because it moves the faults out.
class Checker {
public:
    std::vector<std::string> Run(const std::filesystem::path& served) && {
        Noting([this] { LoadTexts(); });
        for (const auto& file : Files::List(Folders::Packed())) {
            Noting([&] { CheckFile(file.lexically_relative(Folders::Packed()).generic_string()); });
        }
        for (const auto& file : Files::List(served / BundlePlatform)) {
            // The file named after the platform is the manifest that the packer writes beside the
            // bundles, not an archive.
            if (file.filename() != BundlePlatform) {
                CheckBundle(file);
            }
        }
        return std::move(_faults);
    }

private:
    /// A fault in a template shows in every file that uses it, but is told once.
    void Noting(const auto& check, std::string_view prefix = "") {
        try {
            check();
        } catch (const DataError& error) {
            // Faults are compared with their prefix, so the same one in two bundles is told for
            // each of them.
            if (const auto fault = fmt::format("{}{}", prefix, error.what()); std::ranges::count(_faults, fault) == 0) {
                _faults.push_back(fault);
            }
        }
    }

    void LoadTexts() {
        for (const std::string_view language : Languages) {
            _texts[language] = Tamberlo::Game::LoadTranslations(language);
        }
        // Goes through the keys of every language, since a text that one language lacks can only
        // be noticed through another that has it.
        for (const auto& [language, translations] : _texts) {
            for (const auto& [key, text] : translations) {
                if (const auto lacking = LanguageWithout(key)) {
                    _faults.push_back(fmt::format("texts: {}: there is no text in '{}'", key, *lacking));
                }
            }
        }
    }

    std::optional<std::string_view> LanguageWithout(std::string_view key) const {
        for (const auto& [language, translations] : _texts) {
            // An empty text counts as missing.
            if (const auto found = translations.find(key); found == translations.end() || found->second.empty()) {
                return language;
            }
        }
        return std::nullopt;
    }

    void CheckBundle(const std::filesystem::path& archive) {
        const FileSet files = UnzipBundle(Files::ReadOrThrow(archive));
        // Has to live until the loop ends, as CheckFile reads each path through Content and not
        // from `files`.
        const AssetBundle mounted(archive.filename().string(), files);
        for (const auto& file : files) {
            Noting([&] { CheckFile(file.first); }, mounted.Name() + ": ");
        }
    }

    void CheckFile(const std::string& path) const {
        // Loading is the whole check, so the picture itself is dropped. Files of other kinds than
        // these two are passed over.
        if (path.ends_with(".svg")) {
            Picture::Load(path);
        } else if (path.ends_with(".json")) {
            CheckJson({.file = path, .onMention = std::bind_front(&Checker::CheckMention, this)});
        }
    }

    /// Templates and skeletons may lie in any folder, so they are known by their members.
    static void CheckJson(const FieldContext& context) {
        // Parsed here only to tell the kind of file; the reader chosen below gets the context and
        // does the checking. JSON that fits no kind need only parse.
        const Json json = ParseJson(Content::ReadOrThrow(context.file), context.file);
        if (context.file.starts_with("scenes/")) {
            SceneFile::ReadScene(context);
        } else if (json.contains("components") || json.contains("children") || json.contains("template")) {
            // Under a parent, as when it is used, since a field may name "..".
            const Json use = {{"template", std::filesystem::path(context.file).replace_extension().string()}};
            // The extension is dropped because templates are named without it:
            // "templates/BubbleShape.json" is used as "templates/BubbleShape", and Exists puts
            // ".json" back.
            SceneFile::ReadObject({{"name", ""}, {"children", Json::array({use})}}, context);
        } else if (json.contains("bones") || json.contains("skins") || json.contains("animations")) {
            ReadSkeletonFile(context);
        }
    }

    void CheckMention(const Field& field, std::string_view kind, const std::string& name) const {
        if (!Exists(field, kind, name)) {
            field.Fail(fmt::format("there is no {} '{}'", kind, name));
        }
    }

    bool Exists(const Field& field, std::string_view kind, const std::string& name) const {
        if (kind == "text") {
            return !LanguageWithout(name);
        }
        if (kind == "picture") {
            return static_cast<bool>(Picture::Find(name));
        }
        static const std::map<std::string_view, std::string_view> Homes{
            {"template", ""}, {"popup", "popups/"}, {"scene", "scenes/"}};
        const auto folder = Homes.find(kind);
        if (folder == Homes.end()) {
            // An unknown kind is a fault rather than a silent pass, so a new kind of mention needs
            // a place in this method. Fail has to throw, since `folder` points at nothing here.
            field.Fail(fmt::format("the content check cannot look for a {}", kind));
        }
        // A popup "PopupWin" is looked for as "popups/PopupWin.json", while a template's name is
        // already its path from the root.
        return Content::Exists(fmt::format("{}{}.json", folder->second, name));
    }

    // The keys are views of the names in Languages, not copies.
    std::map<std::string_view, Tamberlo::Game::Translations> _texts;
    std::vector<std::string> _faults;
};

} // namespace

std::vector<std::string> FindFaults(const std::filesystem::path& served) {
    return Checker().Run(served);
}

} // namespace ContentCheck
