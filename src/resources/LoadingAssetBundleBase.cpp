#include "resources/LoadingAssetBundleBase.h"

#include "core/utility/Strings.h"
#include "resources/BundleLoader.h"

LoadingAssetBundleBase::~LoadingAssetBundleBase() {
    ReleaseBundle();
}

void LoadingAssetBundleBase::Load(Engine::Action<> callback) {
    ReleaseBundle();
    m_finHandle = std::move(callback);
    m_loadedPath = FullPath();
    m_bundleKey = Common::ToLower(m_loadedPath);
    m_loader = BundleLoader::Instance();
    m_loader->LoadAssetBundle(m_loadedPath, Engine::Bind(this, &LoadingAssetBundleBase::OnBundleOpen), AsyncMode());
}

void LoadingAssetBundleBase::Destroy() {
    if (!m_isLoadComplete) {
        m_deleteOnLoad = true;
        return;
    }
    Dispose();
    ReleaseBundle();
}

void LoadingAssetBundleBase::OnBundleOpen(AssetRequest& request) {
    if (m_deleteOnLoad) {
        Dispose();
        ReleaseBundle();
        return;
    }
    m_isLoadComplete = true;
    Engine::Guarded(m_loadedPath, [&] { OnLoadedComplete(request); });
    m_finHandle();
}

void LoadingAssetBundleBase::ReleaseBundle() {
    if (const auto loader = std::exchange(m_loader, nullptr)) loader->DeleteAssetBundle(m_bundleKey);
}

DeclaredAssetBundleItem::DeclaredAssetBundleItem(std::string path, Mode mode) : m_path(std::move(path)), m_mode(mode) {}

std::string DeclaredAssetBundleItem::BundlePath(std::initializer_list<std::string_view> parts) {
    return fmt::format("{}.u", fmt::join(parts, ""));
}

std::string DeclaredAssetBundleItem::Stem(std::string_view path) {
    return std::filesystem::path(path).stem();
}

void DeclaredAssetBundleItem::OnLoadedComplete(AssetRequest& request) {
    for (const Slot& slot : m_slots) slot.assign(request.Load(slot.assetName, *slot.type));
}

void DeclaredAssetBundleItem::Dispose() {
    for (const Slot& slot : m_slots) slot.assign(nullptr);
}
