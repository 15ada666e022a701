#pragma once

namespace Tamberlo::Game::SceneNames {

inline constexpr char Start[] = "StartScene";
/// Holds the singletons that live as long as the game.
inline constexpr char Main[] = "Main";
inline constexpr char Lobby[] = "LobbyScene";
/// The frame around a level: its camera, buttons and flow.
inline constexpr char LevelCore[] = "LevelCoreScene";
/// Followed by a bundle id, the scene with a level's own content.
inline constexpr char LevelContentPrefix[] = "LoadableLevel";

inline constexpr int MainBuildIndex = 3;

} // namespace Tamberlo::Game::SceneNames
