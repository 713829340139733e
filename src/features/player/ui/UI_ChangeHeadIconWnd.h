/// Choosing the head picture (a built-in icon, or the player's own photo) and the head frame, with a preview of both.
#pragma once

#include <memory>

#include "commons/player/PhotoItem.h"
#include "core/pool/MonoPool.h"
#include "ui/window/UIPanelBase.h"

namespace Common {
class TextureCtrl;
class UI_TagManager;
struct Item_t_head_icon;
}  // namespace Common

namespace Modules::UI {

class UI_RedPoint;

// One selectable head picture in a pooled grid. Set can be called repeatedly on the same cell and
// replaces its icon, id and handler, so nothing from an earlier use may be relied on.
class UI_Cell_ChangePhoto final : public Component {
    REFLECTED(UI_Cell_ChangePhoto, Component)

    /// No row makes it the cell that adds a photo of the player's own.
    void Set(const Item_t_head_icon* row, Action<uint32_t> handler, uint32_t wearing);
    void RefreshWearing(uint32_t wearing);

    // Set to 0 for the add cell, so a built-in icon needs a nonzero id to be told apart from it.
    uint8_t itemID = 0;

private:
    void OnCreate() override;
    void OnDestroy() override;

    Action<uint32_t> handler;
    Bound<TextureCtrl> txIcon;
    Bound<Node> wearing;
    Bound<Sprite> spriteBg;
    FIELDS(txIcon, wearing, spriteBg)
};

// One selectable head frame, with separate marks for being worn and being selected. Set stores the
// id that both later refreshes compare with, so it must come first.
class UI_Cell_ChangeHeadFrame final : public Component {
    REFLECTED(UI_Cell_ChangeHeadFrame, Component)

    void Set(uint32_t id, Action<uint32_t> handler, uint32_t wearingId, uint32_t selectedId);
    void SetWearingID(uint32_t wearingId);
    void SetSelected(uint32_t selectedId);

    uint32_t itemID = 0;

private:
    void OnCreate() override;
    void OnDestroy() override;

    Action<uint32_t> handler;
    // Stays true once the dot exists, so reuse rebinds that dot instead of stacking another on the
    // cell.
    bool isCreateRedPoint = false;
    Handle<UI_RedPoint> redPoint;
    Bound<TextureCtrl> txIcon;
    Bound<Node> wearing, selectObj;
    Bound<Label> lblWearing;
    FIELDS(txIcon, wearing, lblWearing, selectObj)
};

class UI_ChangeHeadIconWnd final : public UIPanelBase {
    REFLECTED(UI_ChangeHeadIconWnd, UIPanelBase)

    enum Tab : int32_t { kIcons = 1, kFrames };

    static void CreateWnd();

    void OnShowWnd(const UIWndData& data) override;
    void OnHideWnd() override;

    // Takes 0 to open the photo menu; another id goes to the preview at once.
    void OnSelectPhotoIcon(uint32_t id);
    void OnSelectFrame(uint32_t id);

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;

    void OnMainTagChooseHandle(int32_t index);
    void ShowIcon();
    void ShowFrame();
    void FillIcons();
    void FillFrames();
    void RefreshIconCells();
    void RefreshFrameCells();
    void OnChoosePhotoBtnCallback(int32_t type);
    // Receives the picked photo and uploads it, and changes the preview only after the upload has
    // succeeded.
    void OnTextureCallback(std::shared_ptr<Texture> texture);
    void OnAvatarItemChanged(const PhotoItem& item);
    void ForgetAvatarItem();
    void OnClickConfirm();
    void OnChangePhotoRes();
    void OnChangeHeadFrameRes();
    bool IsFrameHeld(uint32_t id) const;

    // The picture in the preview, which may differ from the worn one until confirmed; 0 means the
    // player's own photo.
    uint8_t currentIconID = 0;
    uint32_t currentFrameID = 0;
    // The digest of the own photo last taken into the preview, compared on a tab switch to notice
    // a replaced photo.
    std::string currentTxMD5;
    int32_t currentTagIndex = kIcons;
    // The name of the frame texture now in the preview, used to skip showing it twice; it is
    // emptied on hiding, when the texture is released.
    std::string nowFrameName;
    // Null unless the window is subscribed to the own photo. ForgetAvatarItem should be used to
    // reset it, so that the subscription ends too.
    PhotoItemPtr avatarItem;
    MonoPool<UI_Cell_ChangePhoto> m_PhotoItemPool;
    MonoPool<UI_Cell_ChangeHeadFrame> m_HeadFrameItemPool;

    Bound<Node> btnMask, btnConfirm;
    Bound<TextureCtrl> txHeadIcon, txHeadFrame;
    Bound<UI_TagManager> mainTagManager;
    Bound<Node> iconRoot, frameRoot, iconGrid, frameGrid;
    Bound<UI_Cell_ChangePhoto> iconCell;
    Bound<UI_Cell_ChangeHeadFrame> frameCell;
    Bound<Label> labGetPath;
    FIELDS(btnMask, btnConfirm, txHeadIcon, txHeadFrame, mainTagManager, iconRoot, frameRoot, iconGrid, frameGrid,
           iconCell, frameCell, labGetPath)
};

}  // namespace Modules::UI
