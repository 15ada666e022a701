#pragma once

#include "engine/scene/GameObject.h"

#include <memory>
#include <string>

namespace Engine {

/// A loaded scene, which owns its objects.
class Scene final : public Owner {
public:
    const std::string& Name() const { return _name; }

    /// The nameless object whose children are the scene's topmost objects.
    GameObject& Root() const { return *_root; }

private:
    friend class World;

    Scene(std::string name, std::unique_ptr<GameObject> root) : _name(std::move(name)), _root(std::move(root)) {
        _root->_scene = this;
    }

    std::string _name;
    std::unique_ptr<GameObject> _root;
};

} // namespace Engine
