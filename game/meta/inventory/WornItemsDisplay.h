#pragma once

#include "engine/scene/Component.h"

#include <map>
#include <string>
#include <string_view>

namespace Tamberlo::Game {

/// The base of what shows worn items: it follows the inventory while it is active.
class WornItemsDisplay : public Engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// What the group's worn item is called, such as "skinHead_10".
    std::string WornName(std::string_view group) const;
    int WornId(std::string_view group) const;

private:
    void OnInventoryUpdated();
    virtual void UpdateVisual() = 0;

    std::map<std::string, int, std::less<>> _wornIds;
};

} // namespace Tamberlo::Game
