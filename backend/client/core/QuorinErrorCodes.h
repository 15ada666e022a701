#pragma once

/// The "errorCode" texts of replies. A request that fails before it leaves gives NotReady or InvalidData itself.
namespace Corvane::Quorin::QuorinErrorCodes {

inline constexpr const char* Ok = "ok";
inline constexpr const char* WrongToken = "wrongToken";
inline constexpr const char* UserNotFound = "userNotFound";
inline constexpr const char* AlreadyInRoom = "alreadyInRoom";
inline constexpr const char* AlreadyLoggedIn = "alreadyLoggedIn";
inline constexpr const char* NotInitialized = "notInitialized";
inline constexpr const char* NoSuchUser = "noSuchUser";
inline constexpr const char* NoSuchAuth = "noSuchAuth";
inline constexpr const char* ParamsWrong = "paramsWrong";
inline constexpr const char* UserOnline = "userOnline";
inline constexpr const char* LogoutInProgress = "logoutInProgress";
inline constexpr const char* LoginDataWrong = "loginDataWrong";
inline constexpr const char* NotReady = "notReady";
inline constexpr const char* InvalidData = "invalidData";
inline constexpr const char* ServiceOffline = "serviceOffline";
inline constexpr const char* GameServersOffline = "gameServersOffline";

} // namespace Corvane::Quorin::QuorinErrorCodes
