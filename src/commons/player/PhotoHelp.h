/// The client of the photo server, which keeps each role's head photo and three album photos, and the cache of the
/// pictures that windows show. Slot 1 is the head photo, shown when the role's head icon is 0; slots 2 to 4 are the
/// album. The server lists a digest for each slot, "0" for an empty one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "commons/player/PhotoItem.h"
#include "core/Game.h"
#include "engine/base/Callback.h"
#include "platform/Bytes.h"

namespace Engine {
class Texture;
}

namespace Modules {

class PhotoHelp {
public:
    static constexpr const char* WebPage = "photo";
    static constexpr const char* WebMethod_PhotoJson = "downloadjson";
    static constexpr const char* WebMethod_DownloadPhoto = "downloadphoto";
    static constexpr const char* WebMethod_DeletePhoto = "deletephoto";
    static constexpr const char* WebMethod_UploadPhoto = "upload";
    static constexpr const char* ParamServerId = "serverid";
    static constexpr const char* ParamPlayerId = "playerid";
    static constexpr const char* ParamIndex = "index";
    static constexpr const char* ParamTextureMD5 = "textureMD5";
    static constexpr const char* ParamFile = "file";
    /// Uploads and deletions carry the login's proof, `ClientLogin::WebSession`.
    static constexpr const char* ParamSession = "session";
    /// Beyond this many, pictures that nobody shows are dropped.
    static constexpr int MaxPhotoNumb = 50;
    static constexpr int kHeadPhotoIndex = 1;
    /// Larger answers are no photo of ours.
    static constexpr size_t kLargestPhoto = 2 << 20;
    /// The photo picker makes pictures 400 pixels square: one whose header says more than this a side, from the
    /// photo server or the copy on disk, is not decoded.
    static constexpr uint32_t kLargestPhotoSide = 1024;

    static PhotoHelp& Singleton();

    /// Gives the digests of the role's photos, slot by slot. A request that fails, or an answer that is no such list,
    /// gives nothing.
    static void GetPhotoJsonData(uint32_t roleId, Action<const std::vector<std::string>&> callback);
    /// Tells whether the server took the picture, with the digest that was sent.
    static void UploadPhotoTexture(Platform::Bytes jpeg, const std::string& md5, uint32_t roleId, int index,
                                   Action<bool, const std::string&> callback);
    /// Gives no picture when the slot is empty or unchanged, the request failed or the answer is no picture.
    static void DownloadPhoto(uint32_t roleId, int index,
                              Action<const std::shared_ptr<Texture>&, const Platform::Bytes&> callback);
    /// Tells whether the server deleted it.
    static void DeleteWebPhoto(uint32_t roleId, int index, Action<bool> callback = {});

    /// The game server's id. Another server than before empties the cache, whose pictures were of its roles.
    uint32_t ServerID();
    /// The head photo of a role, as head pictures show it.
    PhotoItemPtr GetAvatarItem(uint32_t roleId, uint8_t photoId);
    PhotoItemPtr GetPhotoItem(uint32_t roleId, int index, uint8_t photoId, const std::string& md5, bool isLocal);
    /// After the local role changed a photo. An entry that nobody asked for is not made.
    void UpdatePhotoItem(const std::shared_ptr<Texture>& texture, uint32_t roleId, int index, const std::string& md5);
    /// Asks the server to delete the photo; the cache forgets it once the server has. Tells whether it did.
    void DeletePhotoItem(uint32_t roleId, int index, Action<bool> callback = {});
    void CheckCleanPhotoList();
    size_t Count() const { return photoList.size(); }

private:
    PhotoItemPtr Find(uint32_t roleId, int index) const;
    void Remove(uint32_t roleId, int index);

    uint32_t serverID = 0;
    std::vector<PhotoItemPtr> photoList;
};

}  // namespace Modules
