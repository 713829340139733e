/// Loads the data tables at start-up.
#pragma once

#include <string>

#include "engine/base/Callback.h"

namespace Common::ConfigManager {

/// Given the bundles that could not be read, separated by commas. Each has been logged with its reason.
using FailureAction = Engine::Action<const std::string&>;

/// Table bundles open synchronously, so exactly one of the two actions has run when these return. A table that is
/// loaded already stays as it is: calling again retries only those that failed.
void LoadLanguageConfig(const Engine::Action<>& onLoaded, const FailureAction& onFailed = {});
/// Every table but the languages. It waits for a read ahead that is under way.
void LoadAllConfig(const Engine::Action<>& onLoaded, const FailureAction& onFailed = {});

/// Starts reading every table but the languages on another thread, from the files that a load would read now, in
/// place of an earlier read ahead. The next `LoadAllConfig` takes each table that came from the file that it would read
/// itself, unchanged since, and on the same day; it reads the others as ever, and says what is wrong with them.
void ReadAllConfigAhead();
/// Whether a read ahead has ended that `LoadAllConfig` has not taken yet.
bool HasReadAheadEnded();

}  // namespace Common::ConfigManager
