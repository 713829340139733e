#include "resources/BundleLoader.h"

#include <algorithm>

#include "core/GameConfig.h"
#include "core/utility/Strings.h"
#include "platform/Files.h"
#include "resources/AssetBundleDependencies.h"
#include "resources/AssetFolders.h"

std::shared_ptr<AssetRequest> BundleLoader::LoadAssetBundle(std::string_view path, AssetRequest::FinishHandle callback,
                                                            bool /*async*/) {
    const std::string key = Common::ToLower(path);
    Entry& entry = m_cacheRequests[key];
    if (!entry.request) {
        IHandler& handler = *this;
        entry = {m_source ? m_source->MakeRequest(handler, key) : std::make_shared<AssetRequest>(handler, key),
                 AssetBundleDependencies::GetDependencies(key)};
    }
    for (const std::string& dependency : entry.dependencies) LoadAssetBundle(dependency, {}, true);

    // A copy, because the callback may release the entry.
    const std::shared_ptr<AssetRequest> request = entry.request;
    if (request->State() != AssetRequest::eAssetRequestState::LoadedSucceed) request->TryToRequest();
    ++request->RefCount;
    request->RegisterFinishHandle(std::move(callback));
    return request;
}

// Releases come in the middle of a song, when a window's assets time out, and so take no memory: a path that is
// already in lower case is looked up as it is.
void BundleLoader::DeleteAssetBundle(std::string_view path) {
    const bool isLower = std::ranges::none_of(path, [](char letter) { return letter >= 'A' && letter <= 'Z'; });
    const std::string lowered = isLower ? std::string() : Common::ToLower(path);
    const std::string_view key = isLower ? path : std::string_view(lowered);
    const auto found = m_cacheRequests.find(key);
    if (found == m_cacheRequests.end()) return;

    // The entry stays where it is while its dependencies are released: only its own last release removes it.
    const std::shared_ptr<AssetRequest> request = found->second.request;
    for (const std::string& dependency : found->second.dependencies) DeleteAssetBundle(dependency);
    if (--request->RefCount > 0) return;
    if (const auto entry = m_cacheRequests.find(key); entry != m_cacheRequests.end()) m_cacheRequests.erase(entry);
    request->Dispose();
}

std::shared_ptr<Engine::Bundle> BundleLoader::FindOpenBundle(std::string_view path) const {
    const auto entry = m_cacheRequests.find(Common::ToLower(path));
    return entry == m_cacheRequests.end() ? nullptr : entry->second.request->Bundle();
}

std::map<std::string, int> BundleLoader::ReferenceCounts() const {
    std::map<std::string, int> counts;
    for (const auto& [path, entry] : m_cacheRequests) counts[path] = entry.request->RefCount;
    return counts;
}

void BundleLoader::Update() {
    for (const auto& request : std::vector(asyncLoadingRequests)) {
        if (request) request->Update();
    }
    for (const auto& request : completeRequests) std::erase(asyncLoadingRequests, request);
    completeRequests.clear();
}

std::filesystem::path BundleLoader::GetAssetPathBySyncLoad(std::string_view path) {
    return GetAssetPath(path, GameConfig::HotPatching());
}

std::filesystem::path BundleLoader::GetAssetPath(std::string_view path, bool hotPatching) {
    if (hotPatching) {
        std::filesystem::path downloaded = AssetFolders::GetSaveFilePath(path);
        if (Platform::FileExists(downloaded)) return downloaded;
    }
    return AssetFolders::GetBaseFilePath(path);
}

void BundleLoader::ReadLocalVersion(const Engine::Action<std::string>& callback) {
    constexpr const char* kUnknownVersion = "1.1.1";
    if (callback) callback(Platform::ReadText(GetAssetPathBySyncLoad(VersionName)).value_or(kUnknownVersion));
}

void BundleLoader::OnLoadedComplete(AssetRequest& request) {
    completeRequests.emplace_back(request);
}

// The request stays cached: its users will release it, and the next load tries the file again.
void BundleLoader::OnLoadedFailed(AssetRequest& request) {
    completeRequests.emplace_back(request);
}
