/// One album picture at full size. For the local role it also replaces the picture from the gallery or the camera,
/// makes it the head photo, or deletes it.
#pragma once

#include <memory>

#include "ui/window/OpenedWith.h"

namespace Modules::UI {

struct PreviewPhotoData {
    uint32_t roleId = 0;
    /// The album slot; 0 for another player's head picture.
    int32_t index = 0;
    std::shared_ptr<Texture> texture2D;
};

class UI_PreviewPhotoWnd final : public OpenedWith<PreviewPhotoData> {
    REFLECTED(UI_PreviewPhotoWnd, OpenedWith<PreviewPhotoData>)

    static void CreateWnd(const PreviewPhotoData& data);

    void OnShow(const PreviewPhotoData* shown) override;
    void OnHideWnd() override;

private:
    void InitWndOnAwake() override;

    void OnClickReplace(bool fromCamera);
    void OnClickSetAvatar();
    void OnClickDelete();
    void OnTextureCallback(std::shared_ptr<Texture> texture);

    std::optional<PreviewPhotoData> currData;
    int32_t tempIndex = -1;

    Bound<Node> btnMask, btnReplace, btnSetAvatar, btnCamera, btnDelete, btnRoot;
    Bound<Picture> photoInfo;
    FIELDS(btnMask, btnReplace, btnSetAvatar, btnCamera, btnDelete, btnRoot, photoInfo)
};

}  // namespace Modules::UI
