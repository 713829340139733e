/*
 * Talks to the photo server and keeps a list of shared picture entries, at most one for each role
 * and slot. Each request starts from a form with the server and role ids and is not sent when
 * either is 0. The getters first settle the game server and trim the list, and only then look for
 * an entry, so neither step can destroy the entry they return. Entries are destroyed before they
 * leave the list, because windows may still share them.
 */
#include "commons/player/PhotoHelp.h"

#include <nlohmann/json.hpp>

#include "commons/player/LoginView.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/render/Texture.h"
#include "net/WebServer.h"

namespace Modules {
namespace {

/// The current game server's id; 0 before there is one.
uint32_t CurrentServerId() {
    return LoginView::CurrentServerID();
}

/// Null when either is missing, which is logged.
std::optional<WebServer::Form> FormFor(uint32_t roleId) {
    const uint32_t serverId = CurrentServerId();
    if (roleId == 0 || serverId == 0) {
        Log::Error("GetPhotoJsonData roleId or serverId is Zero!");
        return std::nullopt;
    }
    return WebServer::Form{{PhotoHelp::ParamServerId, serverId}, {PhotoHelp::ParamPlayerId, roleId}};
}

/// Empty text is an empty album; anything that is not a list of texts under "data" is none.
std::optional<std::vector<std::string>> ParseDigests(std::string_view text) {
    if (text.empty()) return std::vector<std::string>();
    // With exceptions switched off, text that does not parse comes back as a discarded value,
    // which the next line turns away.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    const auto data = json.find("data");
    // An object without "data" counts as an empty album, not as a bad answer.
    if (data == json.end()) return std::vector<std::string>();
    if (!data->is_array()) return std::nullopt;
    std::vector<std::string> digests;
    for (const nlohmann::json& digest : *data) {
        // One entry that is no text rejects the whole list: skipping it would shift the later
        // digests to the wrong slots.
        if (!digest.is_string()) return std::nullopt;
        digests.push_back(digest.get<std::string>());
    }
    return digests;
}

}  // namespace

PhotoHelp& PhotoHelp::Singleton() {
    return Service<PhotoHelp>();
}

void PhotoHelp::GetPhotoJsonData(uint32_t roleId, Action<const std::vector<std::string>&> callback) {
    const std::optional<WebServer::Form> form = FormFor(roleId);
    // `callback` runs only for a list that was read, so a caller must not count on being called.
    if (!form) return;
    WebServer& server = *WebServer::Instance();
    server.Post(WebPage, WebMethod_PhotoJson, *form, Bind(&server, [callback, roleId](const WebServer::Reply& reply) {
                    if (!reply.Succeeded()) return;
                    const auto digests = ParseDigests(reply.Text());
                    if (!digests) return Log::Error("The photo list of {} is no list: {}", roleId, reply.Text());
                    callback(*digests);
                }));
}

void PhotoHelp::UploadPhotoTexture(Platform::Bytes jpeg, const std::string& md5, uint32_t roleId, int index,
                                   Action<bool, const std::string&> callback) {
    std::optional<WebServer::Form> form = FormFor(roleId);
    // Without a role or a server the refusal is told at once, before this call returns.
    if (!form) return callback(false, md5);
    form->emplace_back(ParamIndex, index);
    form->emplace_back(ParamTextureMD5, md5);
    form->emplace_back(ParamFile, std::move(jpeg));
    form->emplace_back(ParamSession, LoginView::WebSession());
    WebServer& server = *WebServer::Instance();
    // The server's answer says nothing that matters: any success took the picture.
    server.Post(WebPage, WebMethod_UploadPhoto, *form,
                Bind(&server, [callback, md5](const WebServer::Reply& reply) { callback(reply.Succeeded(), md5); }));
}

void PhotoHelp::DownloadPhoto(uint32_t roleId, int index,
                              Action<const std::shared_ptr<Texture>&, const Platform::Bytes&> callback) {
    std::optional<WebServer::Form> form = FormFor(roleId);
    // Unlike the digest request, this one answers every failure that it sees, with a null picture
    // and no bytes.
    if (!form) return callback(nullptr, {});
    form->emplace_back(ParamIndex, index);
    // The photo server expects this digest; "same" would come only for a picture that it holds with it.
    form->emplace_back(ParamTextureMD5, std::string("AABB"));
    WebServer& server = *WebServer::Instance();
    server.PostDownLoadTexture(WebPage, WebMethod_DownloadPhoto, *form,
                               Bind(&server,
                                    [callback](const WebServer::Reply& reply) {
                                        // The limit is 2 << 20, or 2,097,152 bytes; an answer of
                                        // exactly that size still passes. The limit on the sides
                                        // goes along with the request instead.
                                        if (!reply.texture || reply.body.size() > kLargestPhoto)
                                            return callback(nullptr, {});
                                        callback(reply.texture, reply.body);
                                    }),
                               kLargestPhotoSide);
}

void PhotoHelp::DeleteWebPhoto(uint32_t roleId, int index, Action<bool> callback) {
    std::optional<WebServer::Form> form = FormFor(roleId);
    if (!form) return callback(false);
    form->emplace_back(ParamIndex, index);
    form->emplace_back(ParamSession, LoginView::WebSession());
    WebServer& server = *WebServer::Instance();
    server.Post(WebPage, WebMethod_DeletePhoto, *form, Bind(&server, [callback](const WebServer::Reply& reply) {
                    // The request can succeed and still carry the text "false", which means that
                    // the photo was not deleted.
                    callback(reply.Succeeded() && reply.Text() != "false");
                }));
}

uint32_t PhotoHelp::ServerID() {
    const uint32_t current = CurrentServerId();
    // While no server is known, the last one and its pictures stay. With 5 stored, a current 0
    // returns 5, and a current 7 empties the list and returns 7.
    if (current != 0 && current != serverID) {
        // The pictures and folders of another server are of other roles.
        for (const PhotoItemPtr& item : photoList) item->Destroy();
        photoList.clear();
        serverID = current;
    }
    return serverID;
}

// The server is not compared, so the list must hold entries of one server only; `ServerID` sees to
// that.
PhotoItemPtr PhotoHelp::Find(uint32_t roleId, int index) const {
    const auto found = std::ranges::find_if(
        photoList, [&](const PhotoItemPtr& item) { return item->playerID == roleId && item->index == index; });
    return found == photoList.end() ? nullptr : *found;
}

PhotoItemPtr PhotoHelp::GetAvatarItem(uint32_t roleId, uint8_t photoId) {
    // Must come before `Find`, because a change of server empties the list.
    const uint32_t server = ServerID();
    CheckCleanPhotoList();
    if (PhotoItemPtr item = Find(roleId, kHeadPhotoIndex)) {
        // Only a changed head icon resets the entry. The digest is not compared here, and a new
        // entry starts with "0".
        if (item->photoId != photoId) {
            item->photoId = photoId;
            item->Reset();
        }
        return item;
    }
    return photoList.emplace_back(std::make_shared<PhotoItem>(server, roleId, kHeadPhotoIndex, photoId, false, "0"));
}

// Slot 1 shares its entry with `GetAvatarItem`, so a new digest given here also resets the picture
// that head icons use.
PhotoItemPtr PhotoHelp::GetPhotoItem(uint32_t roleId, int index, uint8_t photoId, const std::string& md5,
                                     bool isLocal) {
    const uint32_t server = ServerID();
    CheckCleanPhotoList();
    if (PhotoItemPtr item = Find(roleId, index)) {
        // The same icon and digest mean the same picture, so the entry is returned as it is,
        // without a reset.
        if (item->photoId == photoId && item->txMD5 == md5) return item;
        item->photoId = photoId;
        item->txMD5 = md5;
        item->Reset();
        return item;
    }
    // `isLocal` counts only when the entry is made; a later call with another value does not
    // change it.
    return photoList.emplace_back(std::make_shared<PhotoItem>(server, roleId, index, photoId, isLocal, md5));
}

void PhotoHelp::UpdatePhotoItem(const std::shared_ptr<Texture>& texture, uint32_t roleId, int index,
                                const std::string& md5) {
    const PhotoItemPtr item = Find(roleId, index);
    if (!item) return;
    item->Reset();
    item->txMD5 = md5;
    item->InvokeFinisheHandle();
    item->SetTx2D(texture);
    // Together with the new digest this lets a later `GetPhotoItem` with icon 0 return the entry
    // without resetting the picture just set.
    item->photoId = 0;
}

void PhotoHelp::DeletePhotoItem(uint32_t roleId, int index, Action<bool> callback) {
    // The answer captures only the ids and reaches the cache through `Singleton`, so it depends on
    // no object of the caller.
    DeleteWebPhoto(roleId, index, Unowned([roleId, index, callback](bool deleted) {
                       // The entry goes before the callback runs, so the callback finds the cache
                       // already without the photo.
                       if (deleted) Singleton().Remove(roleId, index);
                       callback(deleted);
                   }));
}

void PhotoHelp::Remove(uint32_t roleId, int index) {
    const PhotoItemPtr item = Find(roleId, index);
    if (!item) return;
    item->Destroy();
    std::erase(photoList, item);
}

void PhotoHelp::CheckCleanPhotoList() {
    // Nothing is dropped up to 50 entries. From 51 on, every entry without a reference goes, not
    // just the surplus, while those in use stay even if more than 50 remain.
    if (photoList.size() <= static_cast<size_t>(MaxPhotoNumb)) return;
    // Gathered first, since erasing from `photoList` inside the loop over it would invalidate the
    // loop's iterators. The copies also keep each item alive through `Destroy` and the erase.
    std::vector<PhotoItemPtr> removeList;
    for (const PhotoItemPtr& item : photoList) {
        if (!item->IsReference()) removeList.push_back(item);
    }
    for (const PhotoItemPtr& item : removeList) {
        item->Destroy();
        std::erase(photoList, item);
    }
}

}  // namespace Modules
