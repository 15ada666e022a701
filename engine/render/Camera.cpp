/*
 * Keeps the enabled cameras in one global list, in the order they were enabled, so that disabling
 * the newest hands the view back to the one before it.
 */
#include "engine/render/Camera.h"

#include "engine/core/Global.h"

#include <vector>

namespace Engine {

namespace {

struct EnabledCameras {
    std::vector<Camera*> all;
};

} // namespace

ENGINE_COMPONENT(Camera);

Camera* Camera::Main() {
    const auto& cameras = Global<EnabledCameras>().all;
    return cameras.empty() ? nullptr : cameras.back();
}

void Camera::OnEnable() {
    Global<EnabledCameras>().all.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Global<EnabledCameras>().all, this);
}

} // namespace Engine
