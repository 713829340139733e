/*
 * Keeps the list of photo digests, which the photo server's answer replaces as a whole and single
 * updates change in place. Reads outside the list give the no-photo mark.
 */
#include "commons/player/ClientPlayerPhotos.h"

#include "commons/player/ClientPlayer.h"
#include "commons/player/PhotoHelp.h"
#include "core/script/Patchable.h"

namespace Modules::Client {

namespace {

constexpr int kPhotoSlots = 4;
constexpr const char* kNoPhoto = "0";

}  // namespace

REFLECT(ClientPlayerPhotos);

ClientPlayerPhotos::ClientPlayerPhotos(ClientPlayer& player) : m_player(player) {
    PATCHABLE_CONSTRUCTOR(ClientPlayerPhotos, player);
}

// The former list stays readable until the answer arrives.
void ClientPlayerPhotos::GetPhotoData() {
    PATCHABLE(ClientPlayerPhotos::GetPhotoData);
    PhotoHelp::GetPhotoJsonData(m_player.RoleInfo()->RoleID,
                                Bind(this, [this](const std::vector<std::string>& digests) { PhotoList = digests; }));
}

std::string ClientPlayerPhotos::GetPhotoMD5(int index) const {
    PATCHABLE(ClientPlayerPhotos::GetPhotoMD5, index);
    return index >= 0 && index < std::ssize(PhotoList) ? PhotoList[index] : kNoPhoto;
}

// A short list is first padded to four slots: with one digest, an update at index 2 gives that
// digest, "0", the new one, "0". An index outside the list changes no digest.
void ClientPlayerPhotos::UpdatePhotoMD5(int index, const std::string& md5) {
    PATCHABLE(ClientPlayerPhotos::UpdatePhotoMD5, index, md5);
    if (std::ssize(PhotoList) < kPhotoSlots) PhotoList.resize(kPhotoSlots, kNoPhoto);
    if (index >= 0 && index < std::ssize(PhotoList)) PhotoList[index] = md5;
}

// Digests are compared, not positions, so a copy of the head photo in another slot counts too.
bool ClientPlayerPhotos::IsHeadMD5(int index) const {
    PATCHABLE(ClientPlayerPhotos::IsHeadMD5, index);
    return index >= 0 && index < std::ssize(PhotoList) && PhotoList[index] == PhotoList.front();
}

}  // namespace Modules::Client
