// The photo server: players' albums and club badges, and the address that a client comes from.
#include <nlohmann/json.hpp>

#include "core/utility/Strings.h"
#include "engine/render/Image.h"
#include "platform/Crypto.h"
#include "sandbox/club/Clubs.h"
#include "sandbox/server/Game.h"

namespace Sandbox {
namespace {

constexpr uint32_t kAlbumSlots = 4;
constexpr size_t kLargestPicture = 2 << 20;
const WebReply kBadRequest{"false", 400};
const WebReply kForbidden{"false", 403};

struct Picture {
    std::string md5;
    std::string base64;
    FIELDS(md5, base64)
};

struct Pictures {
    static constexpr const char* kSection = "pictures";
    std::map<std::string, Picture> byKey;
    FIELDS(byKey)
};

std::map<std::string, Picture>& PicturesOf(Game& game) {
    return game.GetStore().Section<Pictures>().byKey;
}

uint32_t Number(const WebRequest& request, const std::string& name) {
    return Common::ParseOrZero<uint32_t>(request.Field(name));
}

std::string PhotoKey(const WebRequest& request, uint32_t slot) {
    return fmt::format("photo/{}/{}/{}", Number(request, "serverid"), Number(request, "playerid"), slot);
}

std::string PhotoKey(const WebRequest& request) {
    return PhotoKey(request, Number(request, "index"));
}

std::string BadgeKey(const WebRequest& request) {
    return fmt::format("badge/{}/{}", Number(request, "serverid"), Number(request, "groupid"));
}

bool IsPicture(Platform::ByteView file) try {
    return file.size() <= kLargestPicture && Engine::Image::Decode(file, "upload").Width() > 0;
} catch (const std::exception&) {
    return false;
}

WebReply StorePicture(Game& game, const std::string& key, const WebRequest& request) {
    const Platform::Bytes file = Platform::ToBytes(request.Field("file"));
    if (!IsPicture(file)) return kBadRequest;
    PicturesOf(game)[key] = {Platform::ToHex(Platform::Md5(file)), Platform::ToBase64(file)};
    return {"true"};
}

WebReply ServePicture(Game& game, const std::string& key, const WebRequest& request) {
    const auto found = PicturesOf(game).find(key);
    if (found == PicturesOf(game).end()) return {"false"};
    if (found->second.md5 == request.Field("textureMD5")) return {"same"};
    return {std::string(Platform::AsText(Platform::FromBase64(found->second.base64).value()))};
}

WebReply ListPhotos(Game& game, const WebRequest& request) {
    std::vector<std::string> digests;
    for (uint32_t slot = 1; slot <= kAlbumSlots; ++slot) {
        const auto found = PicturesOf(game).find(PhotoKey(request, slot));
        digests.push_back(found == PicturesOf(game).end() ? "0" : found->second.md5);
    }
    if (std::ranges::count(digests, "0") == kAlbumSlots) return {};
    return {Engine::Json{{"data", digests}}.dump()};
}

/// The player's session, when the request carries the proof that the player's login was given.
Engine::Handle<Session> Sender(Game& game, const WebRequest& request) {
    const std::string& proof = request.Field("session");
    if (proof.empty()) return nullptr;
    for (const Engine::Handle<Session>& player : game.Players()) {
        if (player->webSession == proof) return player;
    }
    return nullptr;
}

bool IsFromPlayer(Game& game, const WebRequest& request) {
    const Engine::Handle<Session> sender = Sender(game, request);
    return sender && sender->GetRole().id == Number(request, "playerid");
}

WebReply UploadPhoto(Game& game, const WebRequest& request) {
    const uint32_t slot = Number(request, "index");
    if (slot < 1 || slot > kAlbumSlots) return kBadRequest;
    if (!IsFromPlayer(game, request)) return kForbidden;
    return StorePicture(game, PhotoKey(request), request);
}

WebReply DownloadPhoto(Game& game, const WebRequest& request) {
    return ServePicture(game, PhotoKey(request), request);
}

WebReply DeletePhoto(Game& game, const WebRequest& request) {
    if (!IsFromPlayer(game, request)) return kForbidden;
    return {PicturesOf(game).erase(PhotoKey(request)) ? "true" : "false"};
}

/// A club's badge is its leader's to change.
bool IsFromLeader(Game& game, const WebRequest& request) {
    const Engine::Handle<Session> sender = Sender(game, request);
    const Club* club = game.GetStore().Section<Clubs>().Find(Number(request, "groupid"));
    return sender && club && club->leader == sender->GetRole().id;
}

WebReply UploadBadge(Game& game, const WebRequest& request) {
    if (!IsFromLeader(game, request)) return kForbidden;
    return StorePicture(game, BadgeKey(request), request);
}

WebReply DownloadBadge(Game& game, const WebRequest& request) {
    return ServePicture(game, BadgeKey(request), request);
}

const Feature kPhotoServer("photos", [](Handlers& on) {
    on.Web("/ip", [](Game&, const WebRequest& request) { return WebReply{request.clientAddress}; });
    on.Web("/photo/downloadjson", ListPhotos);
    on.Web("/photo/upload", UploadPhoto);
    on.Web("/photo/downloadphoto", DownloadPhoto);
    on.Web("/photo/deletephoto", DeletePhoto);
    on.Web("/photo/uploaddancegrouptexture", UploadBadge);
    on.Web("/photo/downloaddancegrouptexture", DownloadBadge);
});

}  // namespace
}  // namespace Sandbox
