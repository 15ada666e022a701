/*
 * Implements the object tree: ownership, transforms, search by path and the spread of activity to
 * components. Each scene has a nameless root that alone holds the scene pointer, and Parent()
 * hides it, so paths and world matrices stop at the topmost object. Moves go through Detach and
 * Adopt, which only relink; RefreshSubtree then lets the components catch up with their new state.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

// Scales first, then turns, then moves; glm takes the values column by column. With scale 2,
// rotation 90 and position (5, 0), the point (1, 0) lands on (5, 2).
glm::mat3 Transform::Matrix() const {
    const float sine = std::sin(glm::radians(rotation));
    const float cosine = std::cos(glm::radians(rotation));
    return {{cosine * scale.x, sine * scale.x, 0}, {-sine * scale.y, cosine * scale.y, 0}, {position, 1}};
}

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    GameObject& home = parent ? *parent : Scenes::Active().Root();
    return home.Adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
}

std::string GameObject::Path() const {
    return Parent() ? Parent()->Path() + "/" + _name : _name;
}

glm::mat3 GameObject::LocalToWorld() const {
    return Parent() ? Parent()->LocalToWorld() * _local.Matrix() : _local.Matrix();
}

glm::vec2 GameObject::WorldPosition() const {
    return LocalToWorld()[2];
}

void GameObject::SetWorldPosition(glm::vec2 position) {
    // The inverse of the parent's matrix brings the world point into the parent's space, where the
    // local position counts.
    _local.position = Parent() ? glm::vec2(glm::inverse(Parent()->LocalToWorld()) * glm::vec3(position, 1)) : position;
}

bool GameObject::IsActiveInHierarchy() const {
    // The climb has to end at a scene's root: an object that hangs in no scene is inactive. A
    // finished ancestor switches off all below it.
    return _active && !_finished && (_parent ? _parent->IsActiveInHierarchy() : _scene != nullptr);
}

void GameObject::SetActive(bool active) {
    if (std::exchange(_active, active) != active) {
        RefreshSubtree();
    }
}

void GameObject::SetParent(GameObject* parent) {
    // Checked before anything moves, since an object put below itself would be cut off from its
    // scene and own itself.
    for (const GameObject* above = parent; above; above = above->_parent) {
        if (above == this) {
            throw std::logic_error(Path() + " cannot be put under itself");
        }
    }
    if (_finished) {
        return;
    }
    // The scene is looked up before Detach, which clears the parent it is found through. No
    // lifecycle call runs between Detach and Adopt, so components see just the final place.
    GameObject& home = parent ? *parent : GetScene().Root();
    home.Adopt(Detach()).RefreshSubtree();
}

int GameObject::SiblingIndex() const {
    if (!_parent) {
        return 0;
    }
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<GameObject>::get) - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
    if (!_parent) {
        return;
    }
    auto& siblings = _parent->_children;
    const auto self = siblings.begin() + SiblingIndex();
    // Out of range indices mean the first or last place. The rotations keep the others in order:
    // in A B C D, moving B to 3 gives A C D B, and moving D to 1 gives A D B C.
    const auto place = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (place < self) {
        std::rotate(place, self, self + 1);
    } else {
        std::rotate(self, self + 1, place + 1);
    }
}

Scene& GameObject::GetScene() const {
    if (!_parent && !_scene) {
        throw std::logic_error(_name + " is in no scene");
    }
    // Climbs to the root, the one object whose _scene is set.
    return _scene ? *_scene : _parent->GetScene();
}

void GameObject::KeepAcrossLoads() {
    SetParent(&Scenes::Persistent().Root());
}

GameObject* GameObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    GameObject* first = FindShallowest(path.substr(0, slash));
    // Does not go back to try another match: if the first "Panel" found has no "Close" below it,
    // the result is null even if a second "Panel" has one.
    return first && slash != std::string_view::npos ? first->Find(path.substr(slash + 1)) : first;
}

GameObject* GameObject::FindShallowest(std::string_view name) const {
    // Searches level by level, so a nearer object wins over a deeper one, and the earlier sibling
    // within a level. The object itself is not a candidate.
    std::vector<const GameObject*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->_children) {
            if (child->_name == name) {
                return child.get();
            }
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    // Must be set before Refresh, which asks the object whether it is active and may run Awake.
    attached._object = this;
    attached.Refresh();
    return attached;
}

void GameObject::Destroy() {
    World::Get().DestroyLater(*this);
}

GameObject& GameObject::Adopt(std::unique_ptr<GameObject> child) {
    child->_parent = this;
    return *_children.emplace_back(std::move(child));
}

std::unique_ptr<GameObject> GameObject::Detach() {
    // Found while _parent is still set, since SiblingIndex searches the parent's children.
    const auto place = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<GameObject> self = std::move(*place);
    std::exchange(_parent, nullptr)->_children.erase(place);
    return self;
}

void GameObject::CollectSubtree(std::vector<GameObject*>& objects) {
    objects.push_back(this);
    for (const auto& child : _children) {
        child->CollectSubtree(objects);
    }
}

void GameObject::RefreshSubtree() {
    // A list, and components by index: the lifecycle calls may add to the hierarchy and rearrange it.
    std::vector<GameObject*> objects;
    // Lists parents before their children, so an ancestor's components are refreshed first.
    // Objects created by these calls are not in the list; Attach refreshes their components.
    CollectSubtree(objects);
    for (GameObject* object : objects) {
        for (std::size_t i = 0; i < object->_components.size(); ++i) {
            object->_components[i]->Refresh();
        }
    }
}

GameObject* ReadObjectField(const Field& field) {
    if (field.IsNull()) {
        return nullptr;
    }
    const auto path = field.As<std::string>();
    // Without a findObject in the context, a path fails just as an unknown one does.
    GameObject* object = field.Context().findObject ? field.Context().findObject(path) : nullptr;
    if (!object) {
        field.Fail("there is no object '" + path + "'");
    }
    return object;
}

} // namespace Engine
