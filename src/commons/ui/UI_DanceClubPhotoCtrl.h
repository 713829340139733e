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

    /// A club whose badge cannot be had shows the default one.
    void ShowDanceClubPhoto(bool isDefault, uint32_t clubId);
    /// Lets the default picture go; a downloaded badge stays until the next one is asked for.
    void HideDanceClubPhoto();

private:
    void ShowDefaultPhoto();

    std::unique_ptr<ImageAssetBundleItem> photoAsset;
    /// Counts the askings, so that an answer to an earlier one is let go.
    uint32_t lastAsking = 0;

    Bound<Picture> txPhoto;
    FIELDS(txPhoto)
};

}  // namespace Modules::UI
