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
/// Every table but the languages.
void LoadAllConfig(const Engine::Action<>& onLoaded, const FailureAction& onFailed = {});

}  // namespace Common::ConfigManager
