/// A club's badge: the default picture, or the one its leader uploaded to the photo server.
#pragma once

#include <memory>

#include "core/Game.h"
#include "engine/scene/Component.h"

class ImageAssetBundleItem;
namespace Engine {
class Picture;
}

namespace Modules::UI {

class UI_DanceClubPhotoCtrl final : public Component {
    REFLECTED(UI_DanceClubPhotoCtrl, Component)

    UI_DanceClubPhotoCtrl();
    ~UI_DanceClubPhotoCtrl() override;

    void ShowDanceClubPhoto(bool isDefault, uint32_t clubId);
    /// Lets the default picture go; a downloaded badge stays until the next one arrives.
    void HideDanceClubPhoto();

private:
    std::unique_ptr<ImageAssetBundleItem> photoAsset;

    Bound<Picture> txPhoto;
    FIELDS(txPhoto)
};

}  // namespace Modules::UI
