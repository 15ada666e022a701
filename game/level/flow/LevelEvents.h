#pragma once

/// The game events by which a level's story, its buttons and its flow talk to each other.
namespace Tamberlo::Game::LevelEvents {

inline constexpr char CorrectTap[] = "OnBtnCorrect";
inline constexpr char WrongTap[] = "OnBtnFail";
inline constexpr char AdTap[] = "OnBtnAdVariant";

inline constexpr char ButtonsShow[] = "ButtonsShow";
inline constexpr char ButtonsHide[] = "ButtonsHide";
/// The level restarts with its choices still up.
inline constexpr char ButtonsTotalHide[] = "ButtonsTotalHide";

/// The story has shown what came of the choice.
inline constexpr char Outcome[] = "OnLevelEventEnd";
inline constexpr char FirstStageFailed[] = "ShowFail";
inline constexpr char LaterStageFailed[] = "ShowFailPopup";
inline constexpr char ShowWinPopup[] = "ShowWinPopup";
/// Goes on to the next level without the win popup.
inline constexpr char Complete[] = "Complete";

/// Part of a name that also holds the bubble's number.
inline constexpr char ShowBubble[] = "show_bubble";

} // namespace Tamberlo::Game::LevelEvents
