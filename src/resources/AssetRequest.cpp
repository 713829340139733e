/*
 * Opens one bundle in two steps: BeginLoading picks the file and returns a closure that opens it,
 * and FinishLoading runs that closure, sets the final state, then tells the handler and after it
 * the waiting callbacks. The plain request does both steps in one call. The asynchronous one runs
 * the closure on another thread and needs Update to be called until the result is in.
 */
#include "resources/AssetRequest.h"

#include "engine/base/Log.h"
#include "engine/scene/Routine.h"
#include "platform/Files.h"
#include "resources/AssetFolders.h"
#include "resources/BundleLoader.h"
#include "resources/update/InstalledFiles.h"

using namespace Engine;

namespace {

// A missing file gives null without an exception, so the request still ends in `LoadedSucceed`,
// and its loads return null.
std::shared_ptr<Bundle> OpenIfPresent(const Platform::Path& file) {
    if (!Platform::FileExists(file)) {
        Log::Error("AssetRequest TryToRequest, there is no bundle {}", file.string());
        return nullptr;
    }
    return Bundle::Open(file, [](std::string_view other) { return BundleLoader::Instance().FindOpenBundle(other); });
}

/// A downloaded bundle that does not open, and is not the file that was installed, is downloaded again.
std::shared_ptr<Bundle> OpenBundle(const std::string& keyPath, const Platform::Path& file, bool isDownloaded) {
    try {
        return OpenIfPresent(file);
    } catch (const Error&) {
        if (isDownloaded) InstalledFiles::ForgetIfDamaged(keyPath);
        throw;
    }
}

}  // namespace

AssetRequest::AssetRequest(IHandler& handler, std::string keyPath)
    : m_handler(handler), m_keyPath(std::move(keyPath)) {}

std::shared_ptr<Asset> AssetRequest::Load(std::string_view name, const std::type_info& type) const {
    std::shared_ptr<Asset> asset;
    if (m_bundle) Guarded("AssetRequest Load", [&] { asset = m_bundle->Load(name, type); });
    return asset;
}

std::vector<std::shared_ptr<Asset>> AssetRequest::LoadAll(const std::type_info& type) const {
    std::vector<std::shared_ptr<Asset>> assets;
    if (m_bundle) Guarded("AssetRequest LoadAll", [&] { assets = m_bundle->LoadAll(type); });
    return assets;
}

// The request and its bundle are looked at when the call runs, so `done` gets null if either is
// gone by then. Holding `type` by reference is fine, as `typeid` objects last as long as the
// program.
void AssetRequest::LoadAsync(std::string name, const std::type_info& type, Action<std::shared_ptr<Asset>> done) {
    CallAfter(0, Unowned([request = Handle<AssetRequest>(this), name, &type, done] {
                  done(request ? request->Load(name, type) : nullptr);
              }));
}

void AssetRequest::RegisterFinishHandle(FinishHandle callback) {
    m_finishHandle.Add(std::move(callback));
    if (m_state == eAssetRequestState::LoadedSucceed || m_state == eAssetRequestState::Failed) InvokeFinisheHandle();
}

void AssetRequest::TryToRequest() {
    FinishLoading(BeginLoading());
}

// Gives up only this request's share of the bundle. Callbacks still waiting stay registered for
// the next load.
void AssetRequest::Dispose() {
    m_bundle = nullptr;
    m_state = eAssetRequestState::Dispose;
}

AssetRequest::Opener AssetRequest::BeginLoading() {
    Dispose();
    m_state = eAssetRequestState::Loading;
    // Paths are put together from names that tables and the server supply.
    if (!Platform::IsSafeRelativePath(m_keyPath)) {
        // The error is thrown by the opener and not here, so a bad path ends like any other
        // failure, with handler and callbacks told.
        return
            [path = m_keyPath]() -> std::shared_ptr<Engine::Bundle> { Engine::Fail("\"{}\" is no bundle path", path); };
    }
    Platform::Path file = BundleLoader::GetAssetPathBySyncLoad(m_keyPath);
    const bool isDownloaded = file == AssetFolders::GetSaveFilePath(m_keyPath);
    // Captures copies and not `this`, since it may run on another thread.
    return [path = m_keyPath, file = std::move(file), isDownloaded] { return OpenBundle(path, file, isDownloaded); };
}

void AssetRequest::FinishLoading(const Opener& open) {
    if (Guarded("AssetRequest TryToRequest", [&] { m_bundle = open(); })) {
        OnSucceed();
    } else {
        Fail();
    }
    InvokeFinisheHandle();
}

void AssetRequest::OnSucceed() {
    // Set before the handler is told, so that a callback registered from within it runs at once.
    m_state = eAssetRequestState::LoadedSucceed;
    m_handler.OnLoadedComplete(*this);
}

void AssetRequest::Fail() {
    m_state = eAssetRequestState::Failed;
    m_handler.OnLoadedFailed(*this);
}

void AssetRequest::InvokeFinisheHandle() {
    // Taken out first, because a callback may load this bundle again.
    std::exchange(m_finishHandle, {})(*this);
}

void AssetRequestAsync::TryToRequest() {
    // Assigning over a future from `std::async`, or destroying it, waits for its task to end, so a
    // repeated request or the end of this object can block on the file.
    abCreateRequest = std::async(std::launch::async, BeginLoading());
}

void AssetRequestAsync::Update() {
    // This also keeps `get`, which a future allows only once, from being called again after the
    // load has finished.
    if (State() != eAssetRequestState::Loading) return;
    if (abCreateRequest.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    // `get` rethrows what the opener threw, so it has to run inside FinishLoading, where the
    // exception becomes a failed request.
    FinishLoading([this] { return abCreateRequest.get(); });
}
