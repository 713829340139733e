/// The one place that opens bundles. Each is opened once, after those that it depends on, and closed when its last user
/// has released it. Game code goes through the typed loaders in resources/loaders.
#pragma once

#include <filesystem>
#include <map>
#include <unordered_map>

#include "core/Singleton.h"
#include "resources/AssetRequest.h"

/// Makes the requests that open bundles. Without one, the loader's requests open their files at once.
class IBundleSource {
public:
    /// A request for `keyPath` that tells `handler` how its open has ended.
    virtual std::shared_ptr<AssetRequest> MakeRequest(AssetRequest::IHandler& handler, std::string keyPath) = 0;

protected:
    ~IBundleSource() = default;
};

class BundleLoader final : public Engine::Object,
                           public Common::Singleton<BundleLoader>,
                           private AssetRequest::IHandler {
public:
    static constexpr std::string_view VersionName = "version.dat";

    /// Adds a reference, also when the bundle cannot be opened; letter case does not matter. Whatever `async` says, the
    /// open has ended and `callback` has run when this returns, unless another source makes the requests.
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
    /// The same for a given choice of hot patching, which is the frame thread's to know: on any thread.
    static std::filesystem::path GetAssetPath(std::string_view path, bool hotPatching);
    static void ReadLocalVersion(const Engine::Action<std::string>& callback);

    /// Requests made from now on come from `source` until it is set back to null, which is the loader's own again.
    void SetSource(IBundleSource* source) { m_source = source; }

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
    IBundleSource* m_source = nullptr;
};
