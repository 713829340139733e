#include "data/ConfigManager.h"

#include <fmt/ranges.h>

#include <future>
#include <optional>

#include "core/GameConfig.h"
#include "core/utility/Strings.h"
#include "data/TableSchema.h"
#include "data/TableSet.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Bundle.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "platform/Files.h"
#include "resources/BundleLoader.h"
#include "resources/loaders/DataLoaders.h"

namespace Common::ConfigManager {
namespace {

/// The asset named like its bundle, whatever its format, as text.
std::shared_ptr<Engine::TextAsset> StoredText(const std::shared_ptr<Engine::Asset>& asset) {
    return std::dynamic_pointer_cast<Engine::TextAsset>(asset);
}

/// The rows are copied out of the text, so the bundle is let go at once.
void LoadFromBundle(const TableSchema& schema, DateTime today) {
    NormalAssetBundleItem bundle(schema.BundlePath());
    bundle.Load();
    const auto stored = StoredText(bundle.AssetObj);
    if (!stored) Engine::Fail("the bundle is missing, unreadable or holds no {}", schema.FileName());
    Engine::Service<TableSet>().Read(schema, stored->text, today);
}

/// The tables but the languages, each read from its file as it was throughout the read.
struct TablesRead {
    DateTime day;
    TableSet tables;
    /// By slot, where each table that was read came from.
    std::vector<std::optional<std::pair<Platform::Path, Platform::FileStamp>>> sources;
};

/// A table that cannot be read is left out, for the load to read again and report.
TablesRead ReadTables(DateTime today, bool hotPatching) {
    TablesRead read{.day = today.Date()};
    read.sources.resize(AllTables().size());
    for (const TableSchema& schema : AllTables().subspan(1)) {
        const Platform::Path file = BundleLoader::GetAssetPath(ToLower(schema.BundlePath()), hotPatching);
        const std::optional<Platform::FileStamp> before = Platform::StampOf(file);
        if (!before) continue;
        try {
            const auto stored = StoredText(Engine::Bundle::Open(file)->Load(schema.AssetName(), typeid(Engine::Asset)));
            if (!stored) continue;
            read.tables.Read(schema, stored->text, today);
        } catch (const std::exception&) {
            continue;
        }
        if (Platform::StampOf(file) == before) read.sources[schema.Slot()].emplace(file, *before);
    }
    return read;
}

struct ReadAhead {
    std::future<TablesRead> reading;
};

/// Waits for the read ahead, if there is one, and takes it.
std::optional<TablesRead> TakeReadAhead() {
    std::future<TablesRead> reading = std::move(Engine::Service<ReadAhead>().reading);
    if (!reading.valid()) return std::nullopt;
    return reading.get();
}

/// Whether the table was read from the file that a load would read now, as it is now, on the day of `today`.
bool HasReadAsItIs(const TablesRead& read, const TableSchema& schema, DateTime today) {
    const auto& source = read.sources[schema.Slot()];
    if (!source || read.day != today.Date()) return false;
    const Platform::Path file = BundleLoader::GetAssetPathBySyncLoad(ToLower(schema.BundlePath()));
    return file == source->first && Platform::StampOf(file) == source->second;
}

/// Goes on after a failure, so that the log names every table that is at fault.
bool Load(std::span<const TableSchema> tables, const FailureAction& onFailed, TablesRead* ahead = nullptr) {
    const DateTime today = DateTime::Now();
    std::vector<std::string> failed;
    for (const TableSchema& schema : tables) {
        if (Engine::Service<TableSet>().Has(schema)) continue;
        if (ahead && HasReadAsItIs(*ahead, schema, today)) {
            Engine::Service<TableSet>().Take(ahead->tables, schema);
            continue;
        }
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
    std::optional<TablesRead> ahead = TakeReadAhead();
    if (!Load(tables, onFailed, ahead ? &*ahead : nullptr)) return;
    Engine::Log::Info("All config loaded complete, count: {}", tables.size());
    if (onLoaded) onLoaded();
}

// The thread touches nothing but the files and its own set of tables. An earlier read ahead is waited for first.
void ReadAllConfigAhead() {
    ReadAhead& ahead = Engine::Service<ReadAhead>();
    ahead.reading = {};
    ahead.reading = std::async(std::launch::async, &ReadTables, DateTime::Now(), GameConfig::HotPatching());
}

bool HasReadAheadEnded() {
    const std::future<TablesRead>& reading = Engine::Service<ReadAhead>().reading;
    return reading.valid() && reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace Common::ConfigManager
