/*
 * Replaces every use of a template in a description with the template's own content, working
 * purely on JSON. Expander expands an object's children first, then loads its template, fills in
 * the parameters, expands the result and lays the object over it. Both sides of an overlay are
 * thus already free of templates. One Expander lives for one call and carries the chain of open
 * files, used for errors and cycles, and a running count of objects.
 */
#include "engine/scene/TemplateExpander.h"

#include "engine/storage/Content.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace Engine {

namespace {

// Moves the member out and erases it, so that the caller can treat what is left of the object as
// plain data.
Json TakeMember(Json& object, const std::string& key, Json fallback) {
    if (const auto found = object.find(key); found != object.end()) {
        fallback = std::move(*found);
        object.erase(found);
    }
    return fallback;
}

// Replaces a text only as a whole: "$label" becomes the value of "label", of whatever JSON type,
// while "Buy $label" stays. A name that is no parameter also leaves its text alone. Keys are not
// touched, and an inserted value is not searched again.
void FillParameters(Json& value, const Json& parameters) {
    if (value.is_structured()) {
        for (Json& inner : value) {
            FillParameters(inner, parameters);
        }
    } else if (const auto* text = value.get_ptr<const std::string*>(); text && text->starts_with('$')) {
        if (const auto found = parameters.find(text->substr(1)); found != parameters.end()) {
            value = *found;
        }
    }
}

// Searches breadth first, so a direct child is found before a grandchild of the same name. The
// object itself is not a candidate. The loop goes by index because the queue grows while it runs,
// and the pointers hold because the tree is not changed meanwhile.
Json* FindShallowest(Json& object, const Json& name) {
    std::vector<Json*> queue{&object};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        if (const auto children = queue[next]->find("children"); children != queue[next]->end()) {
            for (Json& child : *children) {
                if (child.contains("name") && child["name"] == name) {
                    return &child;
                }
                queue.push_back(&child);
            }
        }
    }
    return nullptr;
}

void LayOver(Json& base, Json over);

void LayChildrenOver(Json& base, Json children) {
    // Appended last, so that two new children of one name stay two.
    Json added = Json::array();
    for (Json& child : children) {
        if (Json* namesake = child.contains("name") ? FindShallowest(base, child["name"]) : nullptr) {
            LayOver(*namesake, std::move(child));
        } else {
            added.push_back(std::move(child));
        }
    }
    for (Json& child : added) {
        // push_back turns a missing "children" into a list.
        base["children"].push_back(std::move(child));
    }
}

// Children and components are taken out of the overlay first, because the final update would
// replace the inherited ones wholesale.
void LayOver(Json& base, Json over) {
    LayChildrenOver(base, TakeMember(over, "children", Json::array()));
    const Json components = TakeMember(over, "components", Json::object());
    for (const auto& [type, settings] : components.items()) {
        Json& inherited = base["components"][type];
        if (inherited.is_object() && settings.is_object()) {
            // With {"popup": "A", "seconds": 5} inherited and {"seconds": 3} laid over, the result
            // is {"popup": "A", "seconds": 3}. The merge is one level deep, so a nested object is
            // replaced whole.
            inherited.update(settings);
        } else {
            // Covers a new component, a null that drops one, and settings laid over a null, which
            // start afresh without the dropped fields.
            inherited = settings;
        }
    }
    // Whatever remains, such as the name and the position, replaces the template's value.
    base.update(over);
}

class Expander {
public:
    explicit Expander(const std::string& file) : _files{file} {}

    Json Expand(Json object) {
        Expect(object.is_object(), "", "an object is expected");
        const std::string place = object.contains("name") ? ToText(object["name"]) : "";
        // The count runs through all templates of one expansion. An object that uses a template
        // counts once itself and once more for the template's topmost object.
        Expect(++_objectCount <= MostObjects, place, "too many objects");
        Expect(!object.contains("components") || object["components"].is_object(), place,
               "'components' must be an object");
        if (const auto children = object.find("children"); children != object.end()) {
            Expect(children->is_array(), place, "'children' must be a list");
            for (Json& child : *children) {
                child = Expand(std::move(child));
            }
        }
        if (!object.contains("template")) {
            return object;
        }
        // Both members are removed so that they do not reach the result, where SceneFile would
        // refuse them as unread.
        const Json name = TakeMember(object, "template", nullptr);
        const Json arguments = TakeMember(object, "with", Json::object());
        Expect(name.is_string() && arguments.is_object(), place, "'template' must be a text and 'with' an object");
        Json base = Load(name.get<std::string>(), arguments, place);
        LayOver(base, std::move(object));
        return base;
    }

private:
    // Templates that use each other twice over would otherwise grow without practical bound.
    static constexpr int MostObjects = 20'000;
    // Reading recurses, so a long chain of templates would overflow the stack.
    static constexpr std::size_t LongestChain = 12;

    // Blames the innermost open file, which is the one whose content is being expanded.
    void Expect(bool holds, std::string_view place, std::string_view cause) const {
        if (!holds) {
            throw DataError(_files.back(), place, cause);
        }
    }

    Json Load(const std::string& name, const Json& arguments, std::string_view place) {
        const std::string file = name + ".json";
        // The first entry is skipped because it is the file being read, not a template in use.
        // SceneFile::ReadTemplate passes "templates/Button.json" there and then asks for that very
        // template, which would otherwise look like a cycle. A real cycle is still caught, since
        // the template is pushed as a later entry.
        Expect(std::find(_files.begin() + 1, _files.end(), file) == _files.end(), place,
               fmt::format("the template '{}' contains itself", name));
        // The list starts with one entry, so twelve templates may be open inside each other and
        // the thirteenth fails.
        Expect(_files.size() <= LongestChain, place, "templates are nested too deeply");
        const auto text = Content::Read(file);
        Expect(text.has_value(), place, fmt::format("there is no template '{}'", name));

        Json object = ParseJson(*text, file);
        Json parameters = TakeMember(object, "parameters", Json::object());
        for (const auto& [key, value] : arguments.items()) {
            Expect(parameters.contains(key), place, fmt::format("the template '{}' has no parameter '{}'", name, key));
            parameters[key] = value;
        }
        // Filled in before Expand, so that a template can pass its own "$label" on through the
        // "with" of a template it uses.
        FillParameters(object, parameters);
        if (object.is_object() && !object.contains("name")) {
            // "templates/Button" gives the name "Button", which a name on the using object then
            // overrides.
            object["name"] = std::filesystem::path(name).filename().string();
        }

        // Pushed only for the expansion, so errors above still name the file that asked for the
        // template. If Expand throws, the entry stays, which does no harm because the Expander is
        // given up with the call.
        _files.push_back(file);
        object = Expand(std::move(object));
        _files.pop_back();
        return object;
    }

    std::vector<std::string> _files; ///< The file being read, then the templates it has led into.
    int _objectCount = 0;
};

} // namespace

Json ExpandTemplates(const Json& description, const std::string& file) {
    return Expander(file).Expand(description);
}

} // namespace Engine
