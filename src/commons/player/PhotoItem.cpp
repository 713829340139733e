#include "commons/player/PhotoItem.h"

#include "commons/player/PhotoHelp.h"
#include "core/utility/MD5.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_head_icon.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "net/WebServer.h"
#include "resources/loaders/ImageLoaders.h"
#include "ui/window/UIDefined.h"

namespace Modules {

using UI::UIDefined::Str_HeadIconFolerName;

PhotoItem::PhotoItem(uint32_t serverId, uint32_t playerId, int slot, uint8_t iconId, bool local, std::string md5)
    : serverID(serverId), playerID(playerId), index(slot), photoId(iconId), txMD5(std::move(md5)), isLocal(local) {}

PhotoItem::~PhotoItem() = default;

void PhotoItem::Subscribe(const Listener& listener) {
    changeHandler.Add(listener);
    if (isLoadingFinished) listener(*this);
}

void PhotoItem::UnSubscribe(const Listener& listener) {
    changeHandler.Remove(listener);
}

bool PhotoItem::IsReference() const {
    return !changeHandler.IsEmpty();
}

void PhotoItem::Load() {
    // The stand-in that a failed download left is replaced when someone asks again.
    if (bLoading || (isLoadingFinished && !m_showsFallback)) return;
    m_showsFallback = false;
    if (index == PhotoHelp::kHeadPhotoIndex && photoId != 0) return LoadDefaultIcon();
    if (isLocal) return LoadFromIO();
    LoadFromWebServer();
}

void PhotoItem::Destroy() {
    // Answers still under way now carry an old number. Listeners stay subscribed and are not told
    // that the picture is gone.
    ++m_loadNumber;
    m_showsFallback = false;
    defaultIconAsset.reset();
    texture.reset();
    bLoading = false;
    isLoadingFinished = false;
}

// Unlike `Destroy`, leaves the old picture in `Tx2D`, where it stays until the next load replaces
// it.
void PhotoItem::Reset() {
    ++m_loadNumber;
    m_showsFallback = false;
    bLoading = false;
    isLoadingFinished = false;
}

void PhotoItem::InvokeFinisheHandle() {
    isLoadingFinished = true;
}

// Stores before it calls, since listeners read the picture through `Tx2D`. After a failed download
// they are given a null one.
void PhotoItem::SetTx2D(std::shared_ptr<Texture> picture) {
    texture = std::move(picture);
    changeHandler(*this);
}

void PhotoItem::LoadDefaultIcon() {
    if (defaultIconAsset) {
        defaultIconAsset.reset();
        texture.reset();
    }
    const auto icon = Config_t_head_icon::Instance()->GetConfig(photoId);
    if (!icon) {
        Log::Error("PhotoItem, there is no head icon {}", photoId);
        return InvokeFinisheHandle();
    }
    defaultIconAsset = std::make_unique<ImageAssetBundleItem>(Str_HeadIconFolerName, icon->f_IconName);
    const ImageAssetBundleItem* loader = defaultIconAsset.get();
    defaultIconAsset->Load(Unowned([weak = weak_from_this(), loader, number = m_loadNumber] {
        const PhotoItemPtr self = weak.lock();
        // An icon load leaves `bLoading` false, so `Load` can start another under the same number;
        // the loader check is for that case, and comes before `loader` is dereferenced.
        if (!self || self->m_loadNumber != number || self->defaultIconAsset.get() != loader) return;
        self->isLoadingFinished = true;
        self->SetTx2D(loader->TexObject);
    }));
}

// Holds no digest, so an outdated copy has the same name as the current one, and the digest check
// in `LoadFromIO` has to tell them apart.
std::string PhotoItem::FileName() const {
    return Utility::Text::GetFormatHeadIconName(serverID, playerID, index);
}

void PhotoItem::LoadFromIO() {
    std::optional<Platform::Bytes> file = WebServer::Load(std::to_string(serverID), FileName());
    // A copy is trusted only while it is the picture that the server lists.
    if (!file || MD5::GetByteMd5String(Platform::ByteView(*file)) != txMD5) return LoadFromWebServer();
    // Decoded aside, as a download is, and only when its header says that it is of a photo's size.
    bLoading = true;
    WebServer::Instance()->DecodePicture(
        std::move(*file), FileName(),
        Unowned([weak = weak_from_this(), number = m_loadNumber](const std::shared_ptr<Texture>& picture,
                                                                 const std::string& error) {
            const PhotoItemPtr self = weak.lock();
            if (!self || self->m_loadNumber != number) return;
            self->bLoading = false;
            if (!picture) {
                Log::Warning("PhotoItem, the copy of {} is no photo: {}", self->FileName(), error);
                return self->LoadFromWebServer();
            }
            self->isLoadingFinished = true;
            self->SetTx2D(picture);
        }),
        PhotoHelp::kLargestPhotoSide);
}

void PhotoItem::LoadFromWebServer() {
    bLoading = true;
    PhotoHelp::DownloadPhoto(playerID, index,
                             Unowned([weak = weak_from_this(), number = m_loadNumber](
                                         const std::shared_ptr<Texture>& picture, const Platform::Bytes& bytes) {
                                 const PhotoItemPtr self = weak.lock();
                                 // A newer picture, digest or icon, or the entry's removal, makes this answer stale.
                                 if (!self || self->m_loadNumber != number) return;
                                 self->bLoading = false;
                                 if (!picture) {
                                     Log::Warning("download icon photo error! Id: {0}, index: {1}", self->playerID,
                                                  self->index);
                                     // Takes the old picture away at once; the icon follows in a
                                     // second call when it has loaded.
                                     self->SetTx2D(nullptr);
                                     // Lets a later `Load` past its finished check, to try the
                                     // download again.
                                     self->m_showsFallback = true;
                                     return self->LoadDefaultIcon();
                                 }
                                 self->isLoadingFinished = true;
                                 self->SetTx2D(picture);
                                 if (self->isLocal) self->SaveTexture(bytes);
                             }));
}

// Takes the downloaded bytes and not the texture, because the digest is of the file; `LoadFromIO`
// makes the same check when it reads them back.
void PhotoItem::SaveTexture(std::span<const uint8_t> bytes) const {
    // Only the listed picture is kept, so that the copy on disk is never a stranger's or a half one.
    if (MD5::GetByteMd5String(bytes) != txMD5) return;
    WebServer::Save(bytes, std::to_string(serverID), FileName());
}

}  // namespace Modules
