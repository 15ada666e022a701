#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "game/level/flow/GameEventReceiver.h"
#include "game/level/story/NumExtractor.h"

#include <vector>

namespace Tamberlo::Game {

namespace {

using Engine::GameObject;

struct LevelItem {
    Engine::Ref<GameObject> Item;
    Engine::Seconds DeparentTime{}; ///< Real time until an attached prop is let go; 0 for never.
    glm::vec2 StartPos{0};

    void Describe(Engine::Fields& fields) { fields("item", Item)("deparentTime", DeparentTime); }
};

/// A direct child wins over a deeper one, and an earlier branch over a later one.
GameObject* FindChild(const GameObject& parent, std::string_view name) {
    for (const auto& child : parent.Children()) {
        if (child->Name() == name) {
            return child.get();
        }
    }
    for (const auto& child : parent.Children()) {
        if (GameObject* found = FindChild(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

/// Hangs a level's props on the objects "bone_N" below it, on cues such as "Spawn 2 bone_5", and puts them all back on
/// "RestartStage" and "RestartLevel".
class ItemSpawner : public GameEventReceiver {
public:
    void Describe(Engine::Fields& fields) override { fields("itemList", _itemList)("container", _container); }

    void Start() override {
        for (LevelItem& item : _itemList) {
            item.StartPos = item.Item ? item.Item->Local().position : glm::vec2(0);
        }
    }

private:
    void OnGameEvent(const std::string& eventName) override {
        if (Engine::Contains(eventName, "RestartStage") || Engine::Contains(eventName, "RestartLevel")) {
            ResetItems();
        } else if (Engine::Contains(eventName, "Spawn")) {
            if (const auto numbers = NumExtractor(eventName); numbers.size() >= 2) {
                Spawn(numbers[0], numbers[1]);
            }
        }
    }

    void ResetItems() {
        StopTasks(); // A prop that is back in place must not be let go later.
        for (const LevelItem& item : _itemList) {
            if (item.Item) {
                item.Item->SetParent(_container.Get());
                item.Item->Local().position = item.StartPos;
                Run(Reactivate(item.Item));
            }
        }
    }

    void Spawn(std::size_t index, int boneNumber) {
        GameObject* bone = FindChild(Object(), fmt::format("bone_{}", boneNumber));
        if (!bone) {
            Engine::Log::Error("ItemSpawner bone_{} not found", boneNumber);
        }
        if (index < _itemList.size() && _itemList[index].Item) {
            _itemList[index].Item->SetParent(bone);
            if (_itemList[index].DeparentTime != 0s) {
                Run(DeparentObject(_itemList[index]));
            }
        }
    }

    static Engine::Task<> Reactivate(Engine::Ref<GameObject> prop) {
        co_await Engine::RealDelay(200ms);
        if (prop) {
            prop->SetActive(true);
        }
    }

    static Engine::Task<> DeparentObject(LevelItem item) {
        co_await Engine::RealDelay(item.DeparentTime);
        if (item.Item) {
            const glm::vec2 position = item.Item->WorldPosition();
            item.Item->SetParent(nullptr);
            item.Item->SetWorldPosition(position);
        }
    }

    std::vector<LevelItem> _itemList;
    Engine::Ref<GameObject> _container;
};

ENGINE_COMPONENT(ItemSpawner);

} // namespace Tamberlo::Game
