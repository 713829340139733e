/*
 * Takes a load from the opening of its bundle to its callback. `Begin` asks for the bundle,
 * `OnBundleOpen` completes at once or leaves a routine waiting for the decodes, and `Complete` has
 * the assets read before it calls back. `DeclaredAssetBundleItem` works through one list of slots
 * to decode, read and forget its assets.
 */
#include "resources/LoadingAssetBundleBase.h"

#include <algorithm>

#include "core/utility/Strings.h"
#include "engine/scene/Routine.h"
#include "resources/BundleLoader.h"

namespace {

// Both parameters are taken by value, so that they live in the coroutine across the wait; a
// reference to the caller's `decodes` would dangle.
Engine::Routine CompleteWhenDecoded(std::vector<Engine::DecodeAhead> decodes, Engine::Action<> complete) {
    co_await Engine::Until([&] { return std::ranges::all_of(decodes, &Engine::DecodeAhead::IsDone); });
    complete();
}

}  // namespace

LoadingAssetBundleBase::~LoadingAssetBundleBase() {
    ReleaseBundle();
}

void LoadingAssetBundleBase::Load(Engine::Action<> callback, AssetDecoding decoding) {
    Begin(std::move(callback), decoding);
}

void LoadingAssetBundleBase::Begin(Engine::Action<> callback, AssetDecoding decoding) {
    // The old wait ends first, or its routine could complete the new load with the old request.
    m_decodeWait.End();
    // Released before `m_bundleKey` changes, since the old reference must be returned under the
    // old key.
    ReleaseBundle();
    m_isLoadComplete = false;
    m_decoding = decoding;
    m_finHandle = std::move(callback);
    m_loadedPath = FullPath();
    m_bundleKey = Common::ToLower(m_loadedPath);
    // Set before the call, as `OnBundleOpen` may run inside it and release the bundle through
    // `m_loader`.
    m_loader = BundleLoader::Instance();
    m_loader->LoadAssetBundle(m_loadedPath, Engine::Bind(this, &LoadingAssetBundleBase::OnBundleOpen), AsyncMode());
}

void LoadingAssetBundleBase::Destroy() {
    if (!m_isLoadComplete) {
        // `Complete` reads this once the bundle is open and then cleans up without calling back. A
        // running decode wait is ended below, so no `Complete` would follow and the cleaning up is
        // done here.
        m_deleteOnLoad = true;
        // The bundle is open already, and what is still decoding outlasts it.
        if (m_decodeWait.IsRunning()) {
            m_decodeWait.End();
            Dispose();
            ReleaseBundle();
        }
        return;
    }
    Dispose();
    ReleaseBundle();
}

std::vector<Engine::DecodeAhead> LoadingAssetBundleBase::StartDecoding(Engine::Bundle&) const {
    return {};
}

void LoadingAssetBundleBase::OnBundleOpen(AssetRequest& request) {
    if (m_decoding == AssetDecoding::OffTheFrame && !m_deleteOnLoad && request.Bundle()) {
        std::vector<Engine::DecodeAhead> decodes = StartDecoding(*request.Bundle());
        // With nothing left to decode, an empty list included, the load completes inside this
        // call.
        if (!std::ranges::all_of(decodes, &Engine::DecodeAhead::IsDone)) {
            // The loader's reference keeps the request, and with it the bundle, until the release.
            const Engine::Action<> complete =
                Engine::Bind(this, [this, opened = Engine::Handle<AssetRequest>(request)] {
                    if (opened) Complete(*opened);
                });
            Engine::StartRoutine(*this,
                                 CompleteWhenDecoded(std::move(decodes), complete).OwnedBy(m_decodeWait.Begin()));
            return;
        }
    }
    Complete(request);
}

void LoadingAssetBundleBase::Complete(AssetRequest& request) {
    if (m_deleteOnLoad) {
        Dispose();
        ReleaseBundle();
        return;
    }
    // Set before the callback, so that a `Destroy` from inside it releases at once instead of
    // waiting for an open that is already past.
    m_isLoadComplete = true;
    Engine::Guarded(m_loadedPath, [&] { OnLoadedComplete(request); });
    m_finHandle();
}

void LoadingAssetBundleBase::ReleaseBundle() {
    // The exchange clears `m_loader` first, so a destructor that follows `Destroy` does not
    // release a second time.
    if (const auto loader = std::exchange(m_loader, nullptr)) loader->DeleteAssetBundle(m_bundleKey);
}

DeclaredAssetBundleItem::DeclaredAssetBundleItem(std::string path, Mode mode) : m_path(std::move(path)), m_mode(mode) {}

// No separator is added: "SongIcon/" and "abc" give "SongIcon/abc.u", so a folder part brings its
// own slash.
std::string DeclaredAssetBundleItem::BundlePath(std::initializer_list<std::string_view> parts) {
    return fmt::format("{}.u", fmt::join(parts, ""));
}

// Only the last extension goes: "a/b.c.u" gives "b.c".
std::string DeclaredAssetBundleItem::Stem(std::string_view path) {
    return std::filesystem::path(path).stem();
}

std::vector<Engine::DecodeAhead> DeclaredAssetBundleItem::StartDecoding(Engine::Bundle& bundle) const {
    std::vector<Engine::DecodeAhead> decodes;
    for (const Slot& slot : m_slots) decodes.push_back(bundle.StartDecoding(slot.assetName, *slot.type));
    return decodes;
}

void DeclaredAssetBundleItem::OnLoadedComplete(AssetRequest& request) {
    for (const Slot& slot : m_slots) slot.assign(request.Load(slot.assetName, *slot.type));
}

void DeclaredAssetBundleItem::Dispose() {
    // Drops only this loader's share; an asset that a user has copied the pointer of lives on.
    for (const Slot& slot : m_slots) slot.assign(nullptr);
}
