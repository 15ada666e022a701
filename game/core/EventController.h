#pragma once

#include "engine/core/Event.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Strings.h"

#include <functional>
#include <optional>
#include <tuple>
#include <type_traits>

namespace Engine {
class AssetBundle;
}

namespace Tamberlo::Game {

enum class EventMessage {
    OnBundleReady, ///< With the current level's bundle.
    OnGameStarted, ///< With true when a new player's first level starts.
    Disconnect,
    OnTablesLoaded,
    OnServerResponse,
    OnCurrentLevelWebFail, ///< With true for an error, false for a stalled download.
    OnCurrentLoadDiscFail,
    OnGameLoaded,
    OnWinPopupExitInMenu,
    OnPopupComingSoonClosing,
    OnDataFetched,
    OnLevelChangedByMerge,
    HeistTimerRestarted,
    OnLevelUiEnabled,
    OnLevelUiDisabled,
    OnPopupFailHide,
    OnStartLoadCurrentLevel,
    OnLoadLevelStarted,
    HideDisconnectPopup,
    OnQuestProgress,
    OnCollectionBought,
    UpdatePrices,
    LevelSelectorOpened,
};

namespace Detail {

template <class... Args>
struct HubChannel {
    Engine::Event<Args...> listeners;
    /// The arguments of the last raise that somebody heard.
    std::optional<std::tuple<Args...>> state;
};

/// The arguments of each message. A listener or a raise that does not fit them fails to compile.
template <EventMessage>
struct ChannelOf : HubChannel<> {};
template <>
struct ChannelOf<EventMessage::OnBundleReady> : HubChannel<Engine::Ref<Engine::AssetBundle>> {};
template <>
struct ChannelOf<EventMessage::OnGameStarted> : HubChannel<bool> {};
template <>
struct ChannelOf<EventMessage::OnCurrentLevelWebFail> : HubChannel<bool> {};

} // namespace Detail

/// The event hub. Unlike the message bus it refuses a second subscription of a member function, can replay the last
/// raise to a late listener, and keeps a listener's exception from the raiser.
namespace EventController {

/// Adds a member function of the owner, or a callable. With `instantNotify` it hears the last raise at once.
template <EventMessage Id, class T, class Handler>
void AddListener(T* owner, Handler handler, bool instantNotify = false) {
    auto& channel = Engine::Global<Detail::ChannelOf<Id>>();
    const auto replay = [&](auto call) {
        if (const auto state = channel.state; instantNotify && state) {
            std::apply(call, *state);
        }
    };
    if constexpr (std::is_member_function_pointer_v<Handler>) {
        if (channel.listeners.Contains(owner, handler)) {
            Engine::Log::Error("{} - {} Already exist", Engine::TypeName(typeid(T)), static_cast<int>(Id));
        } else {
            channel.listeners.Add(owner, handler);
        }
        replay(std::bind_front(handler, owner));
    } else {
        channel.listeners.Add(owner, handler);
        replay(handler);
    }
}

/// Removes the owner's listeners of this message.
template <EventMessage Id>
void RemoveListener(const Engine::Owner* owner) {
    Engine::Global<Detail::ChannelOf<Id>>().listeners.Remove(owner);
}

/// A raise that nobody listens to is lost. A listener that throws is logged, and those after it miss the raise.
template <EventMessage Id, class... Args>
void Invoke(const Args&... args) {
    auto& channel = Engine::Global<Detail::ChannelOf<Id>>();
    if (!channel.listeners.IsEmpty()) {
        channel.state.emplace(args...);
        Engine::Log::Guarded([&] { channel.listeners.Raise(args...); });
    }
}

} // namespace EventController

} // namespace Tamberlo::Game
