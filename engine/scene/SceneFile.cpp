/*
 * Turns a scene file, a template or a description given in code into a detached tree of objects,
 * in two passes. Templates are expanded first; Build then makes the objects, attaches their
 * components and queues each component's settings in _unread. ReadComponents goes through that
 * queue once the tree is whole, resolving references as it describes each component. A SceneFile
 * serves one read, because _context and _unread carry state from the first pass to the second.
 */
#include "engine/scene/SceneFile.h"

#include "engine/scene/TemplateExpander.h"
#include "engine/storage/Content.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace Engine {

namespace {

// For "C/D" asked from the object A/B, this tries A/B/C/D, then A/C/D, and so on upwards, so the
// nearest match wins over one further out. The climb ends at the first object whose Parent() is
// null.
GameObject* FindNearest(GameObject& from, std::string_view path) {
    if (path == "." || path == "..") {
        return path == "." ? &from : from.Parent();
    }
    GameObject* scope = &from;
    GameObject* found = scope->Find(path);
    while (!found && scope->Parent()) {
        scope = scope->Parent();
        found = scope->Find(path);
    }
    return found;
}

} // namespace

std::unique_ptr<GameObject> SceneFile::ReadScene(FieldContext context) {
    const Json scene = ParseJson(Content::ReadOrThrow(context.file), context.file);
    Fields fields(Field(scene, context));
    Json objects = Json::array();
    for (const Field& object : fields.TakeRequired("objects").Elements()) {
        objects.push_back(ExpandTemplates(object.Value(), context.file));
    }
    // Refuses members other than "objects" before any object is made.
    fields.RejectUnread();

    // Moved only now, because the expansion above still needs context.file.
    SceneFile reader(std::move(context));
    std::unique_ptr<GameObject> root(new GameObject(""));
    for (const Json& object : objects) {
        root->Adopt(reader.Build(object, ""));
    }
    reader.ReadComponents(*root);
    return root;
}

std::unique_ptr<GameObject> SceneFile::ReadTemplate(FieldContext context) {
    // The extension goes because the expander appends ".json" itself: "templates/Button.json"
    // becomes "templates/Button" and is then read from the first path again.
    const Json description = {{"template", std::filesystem::path(context.file).replace_extension().string()}};
    return ReadObject(description, std::move(context));
}

std::unique_ptr<GameObject> SceneFile::ReadObject(const Json& description, FieldContext context) {
    const Json expanded = ExpandTemplates(description, context.file);
    SceneFile reader(std::move(context));
    // Under a root, as in a scene, so that references can name the topmost object too.
    GameObject root("");
    GameObject& object = root.Adopt(reader.Build(expanded, ""));
    reader.ReadComponents(root);
    // Detached before the local root goes out of scope, since the root owns its children.
    return object.Detach();
}

std::unique_ptr<GameObject> SceneFile::Build(const Json& description, const std::string& parentPath) {
    std::unique_ptr<GameObject> object(new GameObject("Object"));
    // The name is read ahead with the parent's path, because the object's own path is not known
    // until then. "Object" stays when there is no name.
    Fields(Field(description, _context, parentPath))("name", object->_name);
    const std::string path = parentPath.empty() ? object->_name : parentPath + "/" + object->_name;

    Fields fields(Field(description, _context, path));
    Transform& local = object->_local;
    // The name is read a second time so that these Fields count it as read and RejectUnread below
    // accepts it.
    fields("name", object->_name)("active", object->_active);
    fields("position", local.position)("rotation", local.rotation)("scale", local.scale);

    if (const auto components = fields.Take("components")) {
        for (const auto& [key, settings] : components->Members()) {
            // A null is what remains of a template's component that an overlay dropped.
            if (settings.IsNull()) {
                continue;
            }
            // Only the part before '#' picks the type, so "Image#shadow" creates an "Image".
            auto component = ComponentRegistry::Create(Split(key, '#').front());
            if (!component) {
                settings.Fail("unknown component");
            }
            _unread.push_back({&object->Attach(std::move(component)), settings});
        }
    }
    if (const auto children = fields.Take("children")) {
        for (const Field& child : children->Elements()) {
            object->Adopt(Build(child.Value(), path));
        }
    }
    fields.RejectUnread();
    return object;
}

// Only once all objects exist, so that a field can refer forward.
void SceneFile::ReadComponents(GameObject& root) {
    for (const auto& [component, settings] : _unread) {
        // Replaced for each component, so that a path is resolved from the object that holds that
        // component.
        _context.findObject = [&root, &from = component->Object()](std::string_view path) {
            GameObject* found = FindNearest(from, path);
            // The climb may stop short of the nameless root, so the root is asked last.
            return found ? found : root.Find(path);
        };
        Fields fields(settings);
        bool enabled = true;
        fields("enabled", enabled);
        component->SetEnabled(enabled);
        component->Describe(fields);
        // Checked after Describe, which is where the component names the fields it knows.
        fields.RejectUnread();
    }
}

} // namespace Engine
