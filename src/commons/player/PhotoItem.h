/// One picture of the photo cache: the head photo or an album photo of one role, loaded once, from a built-in head
/// icon, from the copy on disk or from the photo server, and shown by any number of listeners.
#pragma once

#include <memory>
#include <string>

#include "core/Game.h"
#include "engine/base/CallbackList.h"

class ImageAssetBundleItem;
namespace Engine {
class Texture;
}

namespace Modules {

class PhotoItem : public std::enable_shared_from_this<PhotoItem> {
public:
    using Listener = Action<const PhotoItem&>;

    PhotoItem(uint32_t serverId, uint32_t playerId, int index, uint8_t iconId, bool local, std::string md5);
    ~PhotoItem();

    /// A listener added after the picture has loaded hears of it at once.
    void Subscribe(const Listener& listener);
    void UnSubscribe(const Listener& listener);
    bool IsReference() const;

    /// Does nothing while a load is under way or after it has finished; a failed download may be tried again.
    void Load();
    /// Releases the picture; a load that is still under way is forgotten.
    void Destroy();
    /// A new picture, icon or digest: the next `Load` loads again, and any load still under way is forgotten.
    void Reset();
    void InvokeFinisheHandle();

    const std::shared_ptr<Texture>& Tx2D() const { return texture; }
    /// Tells every listener.
    void SetTx2D(std::shared_ptr<Texture> picture);

    uint32_t serverID = 0;
    uint32_t playerID = 0;
    int index = 0;
    /// The role's head icon; for the head photo a nonzero one is a built-in icon instead.
    uint8_t photoId = 0;
    /// The digest that the picture must have, "0" when none is known.
    std::string txMD5 = "0";
    /// The picture may be read from and kept in the cache on disk.
    bool isLocal = false;
    bool isLoadingFinished = false;
    bool bLoading = false;

private:
    void LoadDefaultIcon();
    void LoadFromIO();
    void LoadFromWebServer();
    void SaveTexture(std::span<const uint8_t> bytes) const;
    std::string FileName() const;

    std::shared_ptr<Texture> texture;
    std::unique_ptr<ImageAssetBundleItem> defaultIconAsset;
    CallbackList<const PhotoItem&> changeHandler;
    /// Counts the loads started, so that an answer to an earlier one is known for what it is.
    uint32_t m_loadNumber = 0;
    /// The download failed and the built-in icon stands in.
    bool m_showsFallback = false;
};

using PhotoItemPtr = std::shared_ptr<PhotoItem>;

}  // namespace Modules
