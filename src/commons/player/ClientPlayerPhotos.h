/// The digests of the local role's photos, as the photo server lists them.
#pragma once

#include <string>
#include <vector>

#include "core/Game.h"
#include "engine/base/Object.h"
#include "engine/reflect/Fields.h"

namespace Modules::Client {

class ClientPlayer;

class ClientPlayerPhotos final : public Object {
    REFLECTED(ClientPlayerPhotos, Object)

    explicit ClientPlayerPhotos(ClientPlayer& player);

    /// Asks the photo server for the list. Throws before the first login.
    void GetPhotoData();
    /// "0" stands for no photo.
    std::string GetPhotoMD5(int index) const;
    void UpdatePhotoMD5(int index, const std::string& md5);
    /// Whether that photo is also the head photo.
    bool IsHeadMD5(int index) const;

    /// The digest of each photo, beginning with the head photo.
    std::vector<std::string> PhotoList;
    FIELDS(PhotoList)

private:
    ClientPlayer& m_player;
};

}  // namespace Modules::Client
