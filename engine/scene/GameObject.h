#pragma once

#include "engine/core/Strings.h"
#include "engine/scene/Component.h"

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

class Scene;

/// Where an object stands in its parent. A positive rotation, in degrees, turns the x axis towards the y axis.
struct Transform {
    glm::vec2 position{0};
    float rotation = 0;
    glm::vec2 scale{1};

    glm::mat3 Matrix() const;
};

enum class Search { ActiveOnly, IncludeInactive };

/// A node of a scene. It owns its components and its children; everyone else keeps a Ref. A plain pointer to either
/// stays valid until the end of the frame.
class GameObject final : public Owner {
public:
    /// Makes an empty, active object under the parent, or else in the active scene.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// The names from the topmost object down to this one, joined by slashes.
    std::string Path() const;

    Transform& Local() { return _local; }
    const Transform& Local() const { return _local; }
    glm::mat3 LocalToWorld() const;
    glm::vec2 WorldPosition() const;
    void SetWorldPosition(glm::vec2 position);

    /// The object's own switch; it is active in the hierarchy while all its ancestors' are on too.
    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const;
    void SetActive(bool active);

    /// Null for a topmost object.
    GameObject* Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return _children; }

    /// Moves the object behind the new parent's other children, keeping its local transform. Null makes it topmost.
    void SetParent(GameObject* parent);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    Scene& GetScene() const;

    /// Makes this a topmost object of the persistent scene, which no load or unload touches.
    void KeepAcrossLoads();

    /// The descendant that a path such as "Panel/Close" names, active or not. Each name may skip levels: it stands for
    /// the shallowest object of that name below the previous one.
    GameObject* Find(std::string_view path) const;

    /// On an active object, the component's Awake and OnEnable run before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& Attach(std::unique_ptr<Component> component);

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// The first component that is a T, or null: on this object; on it or below it; on it or above it.
    template <class T>
    T* Get() const;
    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) const;
    template <class T>
    T* GetInParents() const;

    /// Every T on this object and below it, in file order.
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const;

    /// Destroys the object, with all below it, at the end of the frame.
    void Destroy();

private:
    friend class Scene;
    friend class SceneFile;
    friend class World;

    explicit GameObject(std::string name) : _name(std::move(name)) {}

    GameObject& Adopt(std::unique_ptr<GameObject> child);
    std::unique_ptr<GameObject> Detach();
    GameObject* FindShallowest(std::string_view name) const;
    void CollectSubtree(std::vector<GameObject*>& objects);
    void RefreshSubtree();

    std::string _name;
    Transform _local;
    bool _active = true;
    bool _finished = false;
    GameObject* _parent = nullptr; ///< For a topmost object, the nameless root of its scene.
    Scene* _scene = nullptr;       ///< Set on that root only.
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<GameObject>> _children;
};

template <class T>
T* GameObject::Get() const {
    for (const auto& component : _components) {
        if (T* found = dynamic_cast<T*>(component.get())) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
T* GameObject::GetInChildren(Search search) const {
    if (!_active && search == Search::ActiveOnly) {
        return nullptr;
    }
    T* found = Get<T>();
    for (auto child = _children.begin(); !found && child != _children.end(); ++child) {
        found = (*child)->GetInChildren<T>(search);
    }
    return found;
}

template <class T>
T* GameObject::GetInParents() const {
    T* found = Get<T>();
    return found || !_parent ? found : _parent->GetInParents<T>();
}

template <class T>
std::vector<T*> GameObject::GetAllInChildren(Search search) const {
    std::vector<T*> all;
    if (!_active && search == Search::ActiveOnly) {
        return all;
    }
    for (const auto& component : _components) {
        if (T* found = dynamic_cast<T*>(component.get())) {
            all.push_back(found);
        }
    }
    for (const auto& child : _children) {
        const std::vector<T*> below = child->GetAllInChildren<T>(search);
        all.insert(all.end(), below.begin(), below.end());
    }
    return all;
}

/// The object that a field names; null for a null field. Fails when there is no such object.
GameObject* ReadObjectField(const Field& field);

/// A reference to an object of the same file, or to a component of it.
template <class T>
void ReadField(const Field& field, Ref<T>& reference) {
    GameObject* object = ReadObjectField(field);
    if constexpr (std::is_same_v<T, GameObject>) {
        reference = object;
    } else {
        reference = object ? object->Get<T>() : nullptr;
        if (object && !reference) {
            field.Fail("'" + object->Name() + "' has no " + TypeName(typeid(T)));
        }
    }
}

} // namespace Engine
