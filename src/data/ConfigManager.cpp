#include "data/ConfigManager.h"

#include <fmt/ranges.h>

#include "data/TableSchema.h"
#include "data/TableSet.h"
#include "engine/assets/Asset.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "resources/loaders/DataLoaders.h"

namespace Common::ConfigManager {
namespace {

/// The rows are copied out of the text, so the bundle is let go at once.
void LoadFromBundle(const TableSchema& schema, DateTime today) {
    NormalAssetBundleItem bundle(schema.BundlePath());
    bundle.Load();
    const auto stored = std::dynamic_pointer_cast<Engine::TextAsset>(bundle.AssetObj);
    if (!stored) Engine::Fail("the bundle is missing, unreadable or holds no {}", schema.FileName());
    Engine::Service<TableSet>().Read(schema, stored->text, today);
}

/// Goes on after a failure, so that the log names every table that is at fault.
bool Load(std::span<const TableSchema> tables, const FailureAction& onFailed) {
    const DateTime today = DateTime::Now();
    std::vector<std::string> failed;
    for (const TableSchema& schema : tables) {
        if (Engine::Service<TableSet>().Has(schema)) continue;
        const std::string path = schema.BundlePath();
        if (!Engine::Guarded("ConfigManager, loading " + path, [&] { LoadFromBundle(schema, today); }))
            failed.push_back(path);
    }
    if (!failed.empty() && onFailed) onFailed(fmt::to_string(fmt::join(failed, ", ")));
    return failed.empty();
}

}  // namespace

void LoadLanguageConfig(const Engine::Action<>& onLoaded, const FailureAction& onFailed) {
    if (Load(AllTables().first(1), onFailed) && onLoaded) onLoaded();
}

void LoadAllConfig(const Engine::Action<>& onLoaded, const FailureAction& onFailed) {
    const auto tables = AllTables().subspan(1);
    if (!Load(tables, onFailed)) return;
    Engine::Log::Info("All config loaded complete, count: {}", tables.size());
    if (onLoaded) onLoaded();
}

}  // namespace Common::ConfigManager
