#pragma once

#include "engine/core/Fields.h"
#include "engine/scene/GameObject.h"

#include <memory>

namespace Engine {

/// Reads scenes and templates into objects that are in no scene yet, so no lifecycle call runs. Throws a DataError.
///
/// A scene is `{"objects": [...]}`; a template is one object. An object, with every member optional:
///
///     {"name": "Close", "active": true, "position": [0, 0], "rotation": 0, "scale": 1,
///      "template": "templates/Button", "with": {"label": "Close"},
///      "components": {"SaleTimer": {"popup": "PopupSale", "seconds": 5, "enabled": true}},
///      "children": [...]}
///
/// - An object with a "template" starts as that file's object. Its components are laid over the template's field by
///   field (null drops one). A child that shares the name of one of the template's children, or else of a deeper
///   descendant, is laid over that one; any other is appended.
/// - A template declares `"parameters": {"label": "OK"}` with their defaults; any value "$label" in it takes what
///   "with" gives.
/// - A field that refers to an object holds "." for the component's own, ".." for its parent, or a path (see
///   GameObject::Find), looked for below the component's object and then below each ancestor in turn.
/// - A second component of one type takes a suffix: "Image#shadow".
class SceneFile {
public:
    /// Gives the scene's nameless root.
    static std::unique_ptr<GameObject> ReadScene(FieldContext context);
    static std::unique_ptr<GameObject> ReadTemplate(FieldContext context);
    static std::unique_ptr<GameObject> ReadObject(const Json& description, FieldContext context);

private:
    struct UnreadComponent {
        Component* component;
        Field fields;
    };

    explicit SceneFile(FieldContext context) : _context(std::move(context)) {}

    std::unique_ptr<GameObject> Build(const Json& description, const std::string& parentPath);
    void ReadComponents(GameObject& root);

    FieldContext _context;
    std::vector<UnreadComponent> _unread;
};

} // namespace Engine
