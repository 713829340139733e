// The photo server: players' albums and club badges, and the address that a client comes from.
#include <nlohmann/json.hpp>

#include "core/utility/Strings.h"
#include "engine/render/Image.h"
#include "platform/Crypto.h"
#include "sandbox/server/Game.h"

namespace Sandbox {
namespace {

constexpr uint32_t kAlbumSlots = 4;
constexpr size_t kLargestPicture = 2 << 20;
const WebReply kBadRequest{"false", 400};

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

WebReply UploadPhoto(Game& game, const WebRequest& request) {
    const uint32_t slot = Number(request, "index");
    if (slot < 1 || slot > kAlbumSlots) return kBadRequest;
    return StorePicture(game, PhotoKey(request), request);
}

WebReply DownloadPhoto(Game& game, const WebRequest& request) {
    return ServePicture(game, PhotoKey(request), request);
}

WebReply DeletePhoto(Game& game, const WebRequest& request) {
    return {PicturesOf(game).erase(PhotoKey(request)) ? "true" : "false"};
}

WebReply UploadBadge(Game& game, const WebRequest& request) {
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
