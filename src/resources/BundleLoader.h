/// The one place that opens bundles. Each is opened once, after those that it depends on, and closed when its last user
/// has released it. Game code goes through the typed loaders in resources/loaders.
#pragma once

#include <filesystem>
#include <map>
#include <unordered_map>

#include "core/Singleton.h"
#include "resources/AssetRequest.h"

class BundleLoader final : public Engine::Object,
                           public Common::Singleton<BundleLoader>,
                           private AssetRequest::IHandler {
public:
    static constexpr std::string_view VersionName = "version.dat";

    /// Adds a reference, also when the bundle cannot be opened; letter case does not matter. Whatever `async` says, the
    /// open has ended and `callback` has run when this returns.
    std::shared_ptr<AssetRequest> LoadAssetBundle(std::string_view path, AssetRequest::FinishHandle callback = {},
                                                  bool async = false);
    void DeleteAssetBundle(std::string_view path);

    /// Null unless somebody holds the bundle.
    std::shared_ptr<Engine::Bundle> FindOpenBundle(std::string_view path) const;

    /// The references to each bundle that has any, by lower-case path.
    std::map<std::string, int> ReferenceCounts() const;

    /// Once a frame.
    void Update();

    /// The downloaded file when hot patching is on and there is one; otherwise the packaged file.
    static std::filesystem::path GetAssetPathBySyncLoad(std::string_view path);
    static void ReadLocalVersion(const Engine::Action<std::string>& callback);

    /// Lets a test play a slow disk: while set, it is handed each load's path and completion, to run when it likes.
    Engine::Action<const std::string&, Engine::Action<>> deferCompletion;

private:
    struct Entry {
        std::shared_ptr<AssetRequest> request;
        /// As listed at the first load, so that releases match loads although an update replaces the list.
        std::vector<std::string> dependencies;
    };

    /// Looks paths up without making a key of them.
    struct PathHash {
        using is_transparent = void;
        size_t operator()(std::string_view path) const { return std::hash<std::string_view>()(path); }
    };

    void OnLoadedComplete(AssetRequest& request) override;
    void OnLoadedFailed(AssetRequest& request) override;

    std::unordered_map<std::string, Entry, PathHash, std::equal_to<>> m_cacheRequests;
    std::vector<Engine::Handle<AssetRequest>> asyncLoadingRequests;
    std::vector<Engine::Handle<AssetRequest>> completeRequests;
};
