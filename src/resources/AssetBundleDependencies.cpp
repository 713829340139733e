/*
 * Reads a Base64 text into one shared map from a bundle to the bundles it depends on, and answers
 * lookups from it. A text that cannot be read or decoded never gets as far as Parse, so the list
 * from before stays in force. Parse keeps the map free of circles, which lets code that follows
 * dependencies recurse without marking what it has visited.
 */
#include "resources/AssetBundleDependencies.h"

#include <algorithm>
#include <unordered_map>

#include "core/utility/Strings.h"
#include "engine/base/Log.h"
#include "platform/Crypto.h"
#include "platform/Files.h"
#include "resources/BundleLoader.h"

namespace AssetBundleDependencies {
namespace {

namespace Log = Engine::Log;

struct List {
    std::unordered_map<std::string, std::vector<std::string>> m_dicDeps;
};

auto& Lines() {
    return Engine::Service<List>().m_dicDeps;
}

// Depth-first search along the stored lines. It ends because ParseLine stores no dependency that
// leads back to its own bundle.
bool Reaches(const std::string& from, const std::string& bundle) {
    if (from == bundle) return true;
    return std::ranges::any_of(GetDependencies(from), [&](const std::string& next) { return Reaches(next, bundle); });
}

void ParseLine(std::string_view line) {
    const auto parts = Common::Split(line, ':');
    const std::string bundle(parts[0]);
    if (parts.size() != 2 || Lines().contains(bundle)) {
        Log::Error("AssetBundleDependencies Parse, ErrorLine : {}", line);
        return;
    }
    std::vector<std::string> dependencies;
    for (const std::string_view item : Common::SplitNonEmpty(parts[1], ',')) {
        std::string dependency = Common::ToLower(item);
        // After "b:c", the line "c:b" fails here, as b already leads to c. Only that dependency is
        // dropped; c still gets its line.
        if (Reaches(dependency, bundle)) {
            Log::Error("AssetBundleDependencies Parse, {} depends on itself through {}", bundle, dependency);
            continue;
        }
        dependencies.push_back(std::move(dependency));
    }
    Lines().emplace(bundle, std::move(dependencies));
}

}  // namespace

void LoadAndParse() {
    const Platform::Path file = BundleLoader::GetAssetPathBySyncLoad(FILE_NAME);
    const std::optional<std::string> text = Platform::ReadText(file);
    if (!text) {
        Log::Warning("AssetBundleDependencies LoadAndParse, not exists in pack; {} , cannot be read", file.string());
        return;
    }
    const std::optional<Platform::Bytes> decoded = Platform::FromBase64(Platform::WithoutByteOrderMark(*text));
    if (!decoded) {
        Log::Error("AssetBundleDependencies LoadAndParse, {} is not Base64", file.string());
        return;
    }
    if (decoded->empty()) Log::Warning("AssetBundleDependencies LoadAndParse, strData can not be null.");
    Parse(Platform::AsText(*decoded));
}

void Parse(std::string_view strData) {
    // Without this, a second load would find its bundles already listed and reject their lines.
    Lines().clear();
    for (std::string_view line : Common::Split(strData, '\n')) {
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (!line.empty()) ParseLine(line);
    }
}

// The reference points into the map, so it must not be kept across a call to Parse.
const std::vector<std::string>& GetDependencies(const std::string& strKey) {
    static const std::vector<std::string> none;
    const auto line = Lines().find(strKey);
    return line == Lines().end() ? none : line->second;
}

}  // namespace AssetBundleDependencies
