#pragma once

#include "backend/client/message/QuorinObject.h"

/// Where the server tables are downloaded from. All contexts share it, so the last one initialised decides. For the
/// main thread.
namespace Corvane::Quorin::TablesConfig {

enum class VersionsResolution { Default, ForceBuiltIn, ForceExternal };

VersionsResolution Versioning();
void SetVersioning(VersionsResolution versioning);

/// Base URLs, each ending in a slash.
const std::vector<std::string>& TablesUrls();
void ResetTablesUrls();
void AddTableUrl(std::string_view url);

/// Replaces the URLs with the list under "tables_path". Throws, and changes nothing, when one of them is not text.
void Init(const QuorinObject& data);

/// The current URL, or the one after it, which then becomes current. Nothing when there is no URL.
std::optional<std::string> GetTablesPath(bool next = false);

} // namespace Corvane::Quorin::TablesConfig
