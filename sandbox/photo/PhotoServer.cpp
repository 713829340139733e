// The photo server: players' albums and club badges, and the address that a client comes from.
//
// The sandbox is the one server of every server id that the client lists, so a role has one album of four places and a
// club one badge, whatever server id a request names.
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
/// The photo picker makes its pictures 400 pixels square: one whose header says more than this a side is refused before
/// it is decoded.
constexpr uint32_t kLargestSide = 1024;
const WebReply kBadRequest{"false", 400};
const WebReply kForbidden{"false", 403};
const WebReply kBusy{"false", 503};

struct Picture {
    std::string md5;
    std::string base64;
    FIELDS(md5, base64)
};

/// A role's photo in one of the album's places, 1 to 4, under "role/place": each is a record of its own in the store's
/// journal. An empty one was deleted.
struct Photo {
    static constexpr const char* kSection = "photo";
    Picture picture;
    FIELDS(picture)
};

struct Badge {
    static constexpr const char* kSection = "badge";
    /// Empty until the club's leader gives one.
    Picture picture;
    FIELDS(picture)
};

/// What stores written before each picture was a record of its own hold: every picture by "photo/server/role/place" and
/// "badge/server/club".
struct PicturesByKey {
    static constexpr const char* kSection = "pictures";
    std::map<std::string, Picture> byKey;
    FIELDS(byKey)
};

uint32_t Number(const WebRequest& request, const std::string& name) {
    return Common::ParseOrZero<uint32_t>(request.Field(name));
}

std::string PhotoKey(uint32_t roleId, uint32_t slot) {
    return fmt::format("{}/{}", roleId, slot);
}

std::string PhotoKey(const WebRequest& request) {
    return PhotoKey(Number(request, "playerid"), Number(request, "index"));
}

std::string ClubKey(const WebRequest& request) {
    return std::to_string(Number(request, "groupid"));
}

/// Null for an empty place.
const Picture* PhotoOf(Game& game, uint32_t roleId, uint32_t slot) {
    const Photo* photo = game.GetStore().FindSection<Photo>(PhotoKey(roleId, slot));
    return photo && !photo->picture.md5.empty() ? &photo->picture : nullptr;
}

/// Whether the file may be a photo, as far as its size and its header tell.
bool MayBePicture(Platform::ByteView file) {
    if (file.size() > kLargestPicture) return false;
    const std::optional<Engine::Image::Size> size = Engine::Image::ReadSize(file);
    return size && size->width != 0 && size->height != 0 && std::max(size->width, size->height) <= kLargestSide;
}

/// Decodes the request's file aside, once its header says that it may be a photo, and then has `keep` take it and the
/// request answered "true"; a file that is no such picture is refused, and so is the request when the slow work has
/// no room for it.
void TakePictureAside(Game& game, const WebRequest& request, const WebAnswer& answer,
                      std::function<void(Game&, Picture)> keep) {
    auto file = std::make_shared<const Platform::Bytes>(Platform::ToBytes(request.Field("file")));
    if (!MayBePicture(*file)) return answer(kBadRequest);
    const auto decoded = std::make_shared<bool>(false);
    const auto decode = [file, decoded] {
        try {
            *decoded = Engine::Image::Decode(*file, "upload").Width() > 0;
        } catch (const std::exception&) {
        }
    };
    const auto done = [&game, file, decoded, answer, keep = std::move(keep)] {
        if (!*decoded) return answer(kBadRequest);
        keep(game, {Platform::ToHex(Platform::Md5(*file)), Platform::ToBase64(*file)});
        answer({"true"});
    };
    if (!game.RunAside(decode, Engine::Bind(&game, done))) answer(kBusy);
}

WebReply Serve(const Picture* picture, const WebRequest& request) {
    if (!picture || picture->md5.empty()) return {"false"};
    if (picture->md5 == request.Field("textureMD5")) return {"same"};
    return {std::string(Platform::AsText(Platform::FromBase64(picture->base64).value()))};
}

WebReply ListPhotos(Game& game, const WebRequest& request) {
    std::vector<std::string> digests;
    for (uint32_t slot = 1; slot <= kAlbumSlots; ++slot) {
        const Picture* photo = PhotoOf(game, Number(request, "playerid"), slot);
        digests.push_back(photo ? photo->md5 : "0");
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

void UploadPhoto(Game& game, const WebRequest& request, WebAnswer answer) {
    const uint32_t slot = Number(request, "index");
    if (slot < 1 || slot > kAlbumSlots) return answer(kBadRequest);
    if (!IsFromPlayer(game, request)) return answer(kForbidden);
    TakePictureAside(game, request, answer, [key = PhotoKey(request)](Game& later, Picture photo) {
        later.GetStore().Section<Photo>(key).picture = std::move(photo);
    });
}

WebReply DownloadPhoto(Game& game, const WebRequest& request) {
    return Serve(PhotoOf(game, Number(request, "playerid"), Number(request, "index")), request);
}

WebReply DeletePhoto(Game& game, const WebRequest& request) {
    if (!IsFromPlayer(game, request)) return kForbidden;
    if (!PhotoOf(game, Number(request, "playerid"), Number(request, "index"))) return {"false"};
    game.GetStore().Section<Photo>(PhotoKey(request)).picture = {};
    return {"true"};
}

/// A club's badge is its leader's to change.
bool IsFromLeader(Game& game, const WebRequest& request) {
    const Engine::Handle<Session> sender = Sender(game, request);
    const Club* club = game.GetStore().Section<Clubs>().Find(Number(request, "groupid"));
    return sender && club && club->leader == sender->GetRole().id;
}

void UploadBadge(Game& game, const WebRequest& request, WebAnswer answer) {
    if (!IsFromLeader(game, request)) return answer(kForbidden);
    TakePictureAside(game, request, answer, [key = ClubKey(request)](Game& later, Picture badge) {
        later.GetStore().Section<Badge>(key).picture = std::move(badge);
    });
}

WebReply DownloadBadge(Game& game, const WebRequest& request) {
    const Badge* badge = game.GetStore().FindSection<Badge>(ClubKey(request));
    return Serve(badge ? &badge->picture : nullptr, request);
}

/// Moves the pictures of an older store to their places and badges. Of a role's or club's pictures under several server
/// ids, the first by its key is kept.
void TakeOverPicturesByKey(Game& game) {
    Store& store = game.GetStore();
    const PicturesByKey* old = store.FindSection<PicturesByKey>();
    if (!old || old->byKey.empty()) return;
    for (const auto& [key, picture] : old->byKey) {
        uint32_t server = 0, owner = 0, slot = 0;
        if (std::sscanf(key.c_str(), "photo/%u/%u/%u", &server, &owner, &slot) == 3) {
            if (slot < 1 || slot > kAlbumSlots || PhotoOf(game, owner, slot)) continue;
            store.Section<Photo>(PhotoKey(owner, slot)).picture = picture;
        } else if (std::sscanf(key.c_str(), "badge/%u/%u", &server, &owner) == 2) {
            Picture& badge = store.Section<Badge>(std::to_string(owner)).picture;
            if (badge.md5.empty()) badge = picture;
        }
    }
    store.Section<PicturesByKey>().byKey.clear();
}

const Feature kPhotoServer("photos", [](Handlers& on) {
    on.Start(TakeOverPicturesByKey);
    on.Web("/ip", [](Game&, const WebRequest& request) { return WebReply{request.clientAddress}; });
    on.Web("/photo/downloadjson", ListPhotos);
    on.WebLater("/photo/upload", UploadPhoto, kLargestPicture + Handlers::kLargestForm);
    on.Web("/photo/downloadphoto", DownloadPhoto);
    on.Web("/photo/deletephoto", DeletePhoto);
    on.WebLater("/photo/uploaddancegrouptexture", UploadBadge, kLargestPicture + Handlers::kLargestForm);
    on.Web("/photo/downloaddancegrouptexture", DownloadBadge);
});

}  // namespace
}  // namespace Sandbox
