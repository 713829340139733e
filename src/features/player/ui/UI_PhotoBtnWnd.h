/// A small menu of picture actions next to the control that opened it. It only tells its caller what was chosen.
#pragma once

#include "ui/window/UIPanelBase.h"

namespace Modules::UI {

class UI_PhotoBtnWnd final : public UIPanelBase {
    REFLECTED(UI_PhotoBtnWnd, UIPanelBase)

    NAMED_MEMBER_ENUM(ShowType, int32_t, ChangeGalleryPhoto, AddPhoto, ChangeGroupIcon);
    NAMED_MEMBER_ENUM(PhotoBtnType, int32_t, OpenCamera, OpenGallery, SetAvatar, DeletePhoto, SetDefault);

    static void CreateWnd(ShowType type, Action<PhotoBtnType> callback, Vec3 position);

    void OnShowWnd(const UIWndData& data) override;

private:
    void InitWndOnAwake() override;
    void Choose(PhotoBtnType type);

    static inline Action<PhotoBtnType> clickCallback;
    static inline ShowType showType = ShowType::AddPhoto;
    static inline Vec3 rootPos{0};

    Bound<Node> btnRoot, btnClose, btnOpenCamera, btnOpenGallery, btnSetAvatar, btnSetDefault, btnDeletePhoto;
    Bound<Sprite> spBG;
    FIELDS(btnRoot, btnClose, spBG, btnOpenCamera, btnOpenGallery, btnSetAvatar, btnSetDefault, btnDeletePhoto)
};

}  // namespace Modules::UI
