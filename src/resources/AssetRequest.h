/// One bundle that is open, or on its way to being so, and the count of those who use it.
#pragma once

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Bundle.h"
#include "engine/base/CallbackList.h"

class AssetRequest : public Engine::Object {
public:
    enum class eAssetRequestState { None, Loading, Downloading, LoadedSucceed, Failed, Cancel, Dispose };

    class IHandler {
    public:
        virtual void OnLoadedComplete(AssetRequest& request) = 0;
        virtual void OnLoadedFailed(AssetRequest& request) = 0;

    protected:
        ~IHandler() = default;
    };

    using FinishHandle = Engine::Action<AssetRequest&>;

    /// `keyPath` is the lower-case bundle path.
    AssetRequest(IHandler& handler, std::string keyPath);

    const std::string& KeyPath() const { return m_keyPath; }
    eAssetRequestState State() const { return m_state; }
    /// Null until it is open, and when the file is missing or damaged.
    const std::shared_ptr<Engine::Bundle>& Bundle() const { return m_bundle; }

    /// Null when the bundle has no such asset. A damaged one is logged, and is null too.
    template <std::derived_from<Engine::Asset> T = Engine::Asset>
    std::shared_ptr<T> Load(std::string_view name) const {
        return std::static_pointer_cast<T>(Load(name, typeid(T)));
    }
    std::shared_ptr<Engine::Asset> Load(std::string_view name, const std::type_info& type) const;
    std::vector<std::shared_ptr<Engine::Asset>> LoadAll(const std::type_info& type = typeid(Engine::Asset)) const;
    /// Reads the asset in a later frame.
    void LoadAsync(std::string name, const std::type_info& type, Engine::Action<std::shared_ptr<Engine::Asset>> done);

    /// The callback runs once, when the open has ended either way: at once, if it already has.
    void RegisterFinishHandle(FinishHandle callback);

    virtual void Update() {}
    /// Opens the bundle. A missing file counts as an empty bundle; a damaged one, or an unsafe path, fails.
    virtual void TryToRequest();
    virtual void Dispose();

    /// Loads not yet released, those as another bundle's dependency included.
    int RefCount = 0;

protected:
    using Opener = std::function<std::shared_ptr<Engine::Bundle>()>;

    /// Enters the state `Loading`. What it returns does the opening, and may run on any thread.
    Opener BeginLoading();
    void FinishLoading(const Opener& open);

private:
    void OnSucceed();
    void Fail();
    void InvokeFinisheHandle();

    IHandler& m_handler;
    std::string m_keyPath;
    eAssetRequestState m_state = eAssetRequestState::None;
    std::shared_ptr<Engine::Bundle> m_bundle;
    Engine::CallbackList<AssetRequest&> m_finishHandle;
};

/// Reads its file on another thread, and finishes in the first `Update` after that.
class AssetRequestAsync final : public AssetRequest {
public:
    using AssetRequest::AssetRequest;

    void Update() override;
    void TryToRequest() override;

private:
    std::future<std::shared_ptr<Engine::Bundle>> abCreateRequest;
};
