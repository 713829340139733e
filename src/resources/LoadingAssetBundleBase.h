/// Typed loaders: each stands for one bundle and the assets that its user needs from it.
///
///     m_icon = MakeOwned<ImageAssetBundleItem>("SongIcon/", name);
///     m_icon->Load(Bind(this, [this] { txIcon->SetTexture(m_icon->TexObject); }));
///
/// A load always completes, inside `Load`; what could not be read is left null. Dropping a loader releases its bundle.
/// A user that waits for the callback anyway may load `OffTheFrame` instead, which keeps the decoding of models, clips
/// and pictures out of the frame that asks for them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Callback.h"

class AssetRequest;
class BundleLoader;
namespace Engine {
class Asset;
class Bundle;
class DecodeAhead;
}  // namespace Engine

/// Where a load decodes its assets: inside the call, or on other threads, completing in the first frame after.
enum class AssetDecoding : uint8_t { InTheCall, OffTheFrame };

class LoadingAssetBundleBase : public Engine::Object {
public:
    ~LoadingAssetBundleBase() override;

    void Load(Engine::Action<> callback = {}) { Load(std::move(callback), AssetDecoding::InTheCall); }
    /// Off the frame, once the bundle is open, its assets that are still to be decoded and can be decoded on other
    /// threads are, and the load completes in the first frame after they have been. The callback may thus come inside
    /// this call or in a later frame. A loader that loads its own way overrides this, so that both ways take it.
    virtual void Load(Engine::Action<> callback, AssetDecoding decoding);
    /// Forgets the assets and releases the bundle. Before the load has completed, it cancels the callback instead, and
    /// the release follows the bundle's open.
    void Destroy();

    bool IsLoadComplete() const { return m_isLoadComplete; }
    virtual std::string FullPath() const = 0;
    virtual bool AsyncMode() const { return false; }

protected:
    /// Starts decoding, on other threads, the assets that `OnLoadedComplete` will read. Nothing by default.
    virtual std::vector<Engine::DecodeAhead> StartDecoding(Engine::Bundle& bundle) const;
    /// Reads the assets.
    virtual void OnLoadedComplete(AssetRequest& request) = 0;
    /// Forgets them.
    virtual void Dispose() = 0;

    Engine::Action<> m_finHandle;

private:
    void Begin(Engine::Action<> callback, AssetDecoding decoding);
    void OnBundleOpen(AssetRequest& request);
    void Complete(AssetRequest& request);
    void ReleaseBundle();

    /// Set while this holds a reference to the bundle at `m_loadedPath`.
    Engine::Handle<BundleLoader> m_loader;
    std::string m_loadedPath;
    /// The same in lower case, which the release of the bundle looks up without making a key.
    std::string m_bundleKey;
    bool m_isLoadComplete = false;
    bool m_deleteOnLoad = false;
    AssetDecoding m_decoding = AssetDecoding::InTheCall;
    /// Runs while the load waits for its assets to decode; a new load ends it.
    Engine::Lifespan m_decodeWait;
};

/// The usual loader: its constructor names the bundle, and the field that each asset goes into.
class DeclaredAssetBundleItem : public LoadingAssetBundleBase {
public:
    std::string FullPath() const override { return m_path; }
    bool AsyncMode() const override { return m_mode == Mode::Async; }

protected:
    enum class Mode { Sync, Async };

    explicit DeclaredAssetBundleItem(std::string path, Mode mode = Mode::Sync);

    /// The parts joined, followed by ".u".
    static std::string BundlePath(std::initializer_list<std::string_view> parts);
    /// A path's file name without folders and extension.
    static std::string Stem(std::string_view path);

    template <class T>
    void Holds(std::shared_ptr<T>& field, std::string assetName) {
        const auto assign = [&field](std::shared_ptr<Engine::Asset> asset) {
            field = std::static_pointer_cast<T>(std::move(asset));
        };
        m_slots.push_back({std::move(assetName), &typeid(T), assign});
    }

    std::vector<Engine::DecodeAhead> StartDecoding(Engine::Bundle& bundle) const override;
    void OnLoadedComplete(AssetRequest& request) override;
    void Dispose() override;

private:
    struct Slot {
        std::string assetName;
        const std::type_info* type;
        std::function<void(std::shared_ptr<Engine::Asset>)> assign;
    };

    std::string m_path;
    Mode m_mode;
    std::vector<Slot> m_slots;
};
