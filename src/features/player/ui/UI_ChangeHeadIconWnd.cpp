/*
 * Lets the player preview and change the head picture and the head frame, each on its own tab. The
 * current ids hold the choice being previewed, while the player's role info holds what is really
 * worn; the confirm button and the tab switch work by comparing the two. Selecting a cell changes
 * only the preview, and confirming sends the id for the open tab. A photo of the player's own
 * takes another path: it is picked, uploaded and then sent at once without confirming. The
 * responses hide the confirm button and show a message.
 */
#include "features/player/ui/UI_ChangeHeadIconWnd.h"

#include <algorithm>

#include "commons/items/ItemsView.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerPhotos.h"
#include "commons/player/ClientPlayerProfile.h"
#include "commons/player/OwnPhotos.h"
#include "commons/player/PhotoHelp.h"
#include "commons/player/PlayerEvents.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "core/utility/Utility.h"
#include "data/tables/Config_t_head_frame.h"
#include "data/tables/Config_t_head_icon.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/pointer/Listener.h"
#include "features/player/ui/UI_PhotoBtnWnd.h"
#include "types/RedPointType.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/reddot/UI_RedPoint.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/widgets/UI_TagManager.h"
#include "ui/window/Listening.h"
#include "ui/window/UIDefined.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

constexpr int kDotDepth = 30;
const Vec3 kTabDotPosition{30, 30, 0};
const Vec3 kCellDotPosition{40, 40, 0};
/// Where the photo menu opens, in the add-photo cell's own space.
const Vec3 kMenuPoint{166, -33, 0};

const Client::RoleInfoData& Role() {
    return *Clients().CPlayer().RoleInfo();
}

std::string OwnPhotoMd5() {
    return Clients().CPlayer().Photos().GetPhotoMD5(0);
}

}  // namespace

REFLECT(UI_Cell_ChangePhoto);
REFLECT(UI_Cell_ChangeHeadFrame);
WINDOW(UI_ChangeHeadIconWnd, ui_change_head_icon);

// ---- A head picture

void UI_Cell_ChangePhoto::OnCreate() {
    PATCHABLE(UI_Cell_ChangePhoto::OnCreate);
    WhenClicked(GetNode(), Bind(this, [this] {
                    // The handler is read at the click, so a pooled cell calls the one from its
                    // latest Set, with the id it shows now.
                    if (handler) handler(itemID);
                }));
}

void UI_Cell_ChangePhoto::OnDestroy() {
    PATCHABLE(UI_Cell_ChangePhoto::OnDestroy);
    txIcon->Clear();
}

void UI_Cell_ChangePhoto::Set(const Item_t_head_icon* row, Action<uint32_t> onSelect, uint32_t wearingId) {
    PATCHABLE(UI_Cell_ChangePhoto::Set, row, onSelect, wearingId);
    GetNode().SetActive(true);
    handler = std::move(onSelect);
    spriteBg->SetSpriteName(row ? "head_frame" : "btn_addPhoto");
    // The mark goes off before the early return below, so a reused cell that becomes the add cell
    // doesn't keep the mark of its former icon.
    wearing->SetActive(false);
    // Id 0 stands for the add cell, and OnSelectPhotoIcon opens the photo menu when it receives
    // it.
    itemID = row ? row->f_ID : 0;
    if (!row) return txIcon->Clear();
    txIcon->Show(row->f_IconName, UIDefined::Str_HeadIconFolerName);
    RefreshWearing(wearingId);
}

void UI_Cell_ChangePhoto::RefreshWearing(uint32_t wearingId) {
    PATCHABLE(UI_Cell_ChangePhoto::RefreshWearing, wearingId);
    // The id is cut to the eight bits that itemID holds before they are compared. The add cell,
    // with id 0, never carries the mark, even while the player's own photo is the current picture.
    wearing->SetActive(itemID != 0 && uint8_t(wearingId) == itemID);
}

// ---- A head frame

void UI_Cell_ChangeHeadFrame::OnCreate() {
    PATCHABLE(UI_Cell_ChangeHeadFrame::OnCreate);
    WhenClicked(GetNode(), Bind(this, [this] {
                    // The selection is handled first, and ItemsView is told of the frame
                    // afterwards, even when the clicked frame was already selected.
                    if (handler) handler(itemID);
                    ItemsView::SeeHeadFrame(itemID);
                }));
}

void UI_Cell_ChangeHeadFrame::OnDestroy() {
    PATCHABLE(UI_Cell_ChangeHeadFrame::OnDestroy);
    txIcon->Clear();
}

void UI_Cell_ChangeHeadFrame::Set(uint32_t id, Action<uint32_t> onSelect, uint32_t wearingId, uint32_t selectedId) {
    PATCHABLE(UI_Cell_ChangeHeadFrame::Set, id, onSelect, wearingId, selectedId);
    // The id has to be stored before SetWearingID and SetSelected, since both compare their
    // argument with it.
    itemID = id;
    GetNode().SetActive(true);
    handler = std::move(onSelect);
    // The slot releases the icon it showed before.
    txIcon->Show(Utility::GetHeadFrameName(id), UIDefined::Str_ItemIconFolderName);
    SetWearingID(wearingId);
    SetSelected(selectedId);
    // A cell makes its dot at most once and keeps it through later reuse. The default frame, id 0,
    // has none, so a cell that first shows id 0 makes its dot only when it is later given a real
    // frame.
    if (id != 0 && !isCreateRedPoint) {
        isCreateRedPoint = true;
        redPoint = UI_RedPoint::Create(GetNode(), kDotDepth, kCellDotPosition, SystemType::PlayerInfoSystem,
                                       Utility::Text::Format(RedPointType::PlayerInfoSystem_Frame_, id));
    }
    // A pooled cell shows another frame each time, so its dot follows the frame it shows now.
    if (redPoint) {
        redPoint->GetNode().SetActive(id != 0);
        if (id != 0) {
            redPoint->BindFunc(SystemType::PlayerInfoSystem,
                               Utility::Text::Format(RedPointType::PlayerInfoSystem_Frame_, id));
        }
    }
}

void UI_Cell_ChangeHeadFrame::SetWearingID(uint32_t wearingId) {
    PATCHABLE(UI_Cell_ChangeHeadFrame::SetWearingID, wearingId);
    // The label has three outcomes. With frame 5 worn, cell 5 says it is equipped, cell 7 with a
    // count of 0 says it is not obtained, and a held frame that isn't worn shows no label.
    if (wearingId == itemID) {
        wearing->SetActive(true);
        lblWearing->SetText(Localize("[00ffea]装备中[-]"));
        return;
    }
    // The default frame needs no item, so id 0 counts as held without asking for its count.
    const bool held = itemID == 0 || ItemsView::CountOf(itemID) > 0;
    wearing->SetActive(!held);
    if (!held) lblWearing->SetText(Localize("[ff6d93]未获得[-]"));
}

void UI_Cell_ChangeHeadFrame::SetSelected(uint32_t selectedId) {
    PATCHABLE(UI_Cell_ChangeHeadFrame::SetSelected, selectedId);
    selectObj->SetActive(selectedId == itemID);
}

// ---- The window

void UI_ChangeHeadIconWnd::CreateWnd() {
    PATCHABLE_STATIC(UI_ChangeHeadIconWnd::CreateWnd);
    UIManager::ShowUISync(FlagOf<UI_ChangeHeadIconWnd>());
}

void UI_ChangeHeadIconWnd::InitWndOnAwake() {
    PATCHABLE(UI_ChangeHeadIconWnd::InitWndOnAwake);
    WhenClicked(btnMask, Bind(this, &UI_ChangeHeadIconWnd::Close));
    WhenClicked(btnConfirm, Bind(this, &UI_ChangeHeadIconWnd::OnClickConfirm));
    mainTagManager->onChooseHandle.Add(Bind(this, &UI_ChangeHeadIconWnd::OnMainTagChooseHandle));
    // The two cells in the layout serve only as templates for the pools, so they are kept hidden
    // themselves.
    iconCell->GetNode().SetActive(false);
    frameCell->GetNode().SetActive(false);
    m_PhotoItemPool = MonoPool<UI_Cell_ChangePhoto>(iconCell, iconGrid);
    m_HeadFrameItemPool = MonoPool<UI_Cell_ChangeHeadFrame>(frameCell, frameGrid);
    const auto& tabs = mainTagManager->TagArray();
    // Tabs are numbered from 1 but the array from 0, so the frame tab, 2, is at position 1 and
    // needs at least two tabs to exist.
    if (tabs.size() >= size_t(kFrames)) {
        UI_RedPoint::Create(tabs[kFrames - 1].m_Cell->GetNode(), kDotDepth, kTabDotPosition,
                            SystemType::PlayerInfoSystem, RedPointType::PlayerInfoSystem_Frame);
    }
}

void UI_ChangeHeadIconWnd::Listen(Listening& on) {
    PATCHABLE(UI_ChangeHeadIconWnd::Listen, on);
    on.Event<ChangeHeadPhotoResEventArgs>(Bind(this, &UI_ChangeHeadIconWnd::OnChangePhotoRes));
    on.Event<ChangeHeadFrameResEventArgs>(Bind(this, &UI_ChangeHeadIconWnd::OnChangeHeadFrameRes));
}

void UI_ChangeHeadIconWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_ChangeHeadIconWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    btnConfirm->SetActive(false);
    // Each opening starts from what the player really wears, so a choice left unconfirmed last
    // time is gone. These values must be set before the previews and cells below read them.
    currentTxMD5 = OwnPhotoMd5();
    currentIconID = Role().HeadIcon;
    currentFrameID = Role().HeadFrame;
    ShowIcon();
    ShowFrame();
    mainTagManager->SetSelectedIndex(currentTagIndex);
    // The handler is called directly so that the roots, the path label and the confirm button are
    // set for this tab. The tab index isn't reset on hiding, so the window reopens on the tab used
    // last.
    OnMainTagChooseHandle(currentTagIndex);
    // The cells are made after the tab handler has settled the current ids, so they start with the
    // right marks.
    FillIcons();
    FillFrames();
}

void UI_ChangeHeadIconWnd::OnHideWnd() {
    PATCHABLE(UI_ChangeHeadIconWnd::OnHideWnd);
    UIPanelBase::OnHideWnd();
    txHeadIcon->Clear();
    txHeadFrame->Clear();
    // The next opening loads the frame preview again.
    nowFrameName.clear();
    // Without this a photo still loading could be put into the preview after the window is hidden.
    ForgetAvatarItem();
    m_PhotoItemPool.FreeAll();
    m_HeadFrameItemPool.FreeAll();
}

void UI_ChangeHeadIconWnd::FillIcons() {
    PATCHABLE(UI_ChangeHeadIconWnd::FillIcons);
    m_PhotoItemPool.FreeAll();
    const auto onSelect = Bind(this, &UI_ChangeHeadIconWnd::OnSelectPhotoIcon);
    // The add cell has to come first, because OnSelectPhotoIcon places the photo menu by the front
    // cell of the pool.
    m_PhotoItemPool.GetOne().Set(nullptr, onSelect, currentIconID);
    for (const Item_t_head_icon& row : Config_t_head_icon::Instance()->Array()) {
        m_PhotoItemPool.GetOne().Set(&row, onSelect, currentIconID);
    }
    if (const auto grid = iconGrid->GetComponent<Grid>()) grid->Reposition();
}

bool UI_ChangeHeadIconWnd::IsFrameHeld(uint32_t id) const {
    PATCHABLE(UI_ChangeHeadIconWnd::IsFrameHeld, id);
    return ItemsView::Holds(id);
}

void UI_ChangeHeadIconWnd::FillFrames() {
    PATCHABLE(UI_ChangeHeadIconWnd::FillFrames);
    m_HeadFrameItemPool.FreeAll();
    std::vector<const Item_t_head_frame*> frames;
    for (const Item_t_head_frame& row : Config_t_head_frame::Instance()->Array()) frames.push_back(&row);
    // Held frames come before the others, and inside each group the lower f_FirstOrder wins; ties
    // keep the table's order. Held A with order 5, unheld B with order 1 and held C with order 2
    // come out as C, A, B.
    std::ranges::stable_sort(frames, [this](const Item_t_head_frame* a, const Item_t_head_frame* b) {
        const bool heldA = IsFrameHeld(a->f_HeadframeID), heldB = IsFrameHeld(b->f_HeadframeID);
        return heldA != heldB ? heldA : a->f_FirstOrder < b->f_FirstOrder;
    });
    const auto onSelect = Bind(this, &UI_ChangeHeadIconWnd::OnSelectFrame);
    // The default frame leads the list outside the sorting. The worn mark comes from the role and
    // the selection from the preview, so the two can sit on different cells.
    m_HeadFrameItemPool.GetOne().Set(0, onSelect, Role().HeadFrame, currentFrameID);
    for (const Item_t_head_frame* row : frames) {
        m_HeadFrameItemPool.GetOne().Set(row->f_HeadframeID, onSelect, Role().HeadFrame, currentFrameID);
    }
    if (const auto grid = frameGrid->GetComponent<Grid>()) grid->Reposition();
}

void UI_ChangeHeadIconWnd::RefreshIconCells() {
    PATCHABLE(UI_ChangeHeadIconWnd::RefreshIconCells);
    // The mark follows the icon being previewed, so it moves with a selection before anything is
    // confirmed.
    for (const auto& cell : m_PhotoItemPool.ListData()) cell->RefreshWearing(currentIconID);
}

void UI_ChangeHeadIconWnd::RefreshFrameCells() {
    PATCHABLE(UI_ChangeHeadIconWnd::RefreshFrameCells);
    for (const auto& cell : m_HeadFrameItemPool.ListData()) cell->SetSelected(currentFrameID);
}

void UI_ChangeHeadIconWnd::ShowIcon() {
    PATCHABLE(UI_ChangeHeadIconWnd::ShowIcon);
    labGetPath->GetNode().SetActive(false);
    // Clearing first means that a nonzero id without a table row leaves an empty preview instead
    // of the previous picture.
    txHeadIcon->Clear();
    if (currentIconID != 0 && Config_t_head_icon::Instance()->GetConfig(currentIconID)) {
        return txHeadIcon->Show(Config_t_head_icon::Instance()->GetIconName(currentIconID),
                                UIDefined::Str_HeadIconFolerName);
    }
    // From here on the id is 0, which stands for the player's own photo and needs the photo item
    // instead of an icon name.
    if (currentIconID != 0) return;
    currentTxMD5 = OwnPhotoMd5();
    // The former item is given up before another is fetched, so the window is subscribed to one
    // item at a time.
    ForgetAvatarItem();
    avatarItem = PhotoHelp::Singleton().GetPhotoItem(Role().RoleID, PhotoHelp::kHeadPhotoIndex, Role().HeadIcon,
                                                     currentTxMD5, true);
    // The subscription is in place before Load, so a picture that is available immediately isn't
    // missed.
    avatarItem->Subscribe(Bind(this, &UI_ChangeHeadIconWnd::OnAvatarItemChanged));
    avatarItem->Load();
}

void UI_ChangeHeadIconWnd::OnAvatarItemChanged(const PhotoItem& item) {
    PATCHABLE(UI_ChangeHeadIconWnd::OnAvatarItemChanged, item);
    // Choosing a built-in icon doesn't end the subscription, so a photo may still arrive
    // afterwards; this test keeps it from replacing that icon.
    if (currentIconID == 0) txHeadIcon->SetTexture(item.Tx2D());
}

void UI_ChangeHeadIconWnd::ForgetAvatarItem() {
    PATCHABLE(UI_ChangeHeadIconWnd::ForgetAvatarItem);
    if (avatarItem) avatarItem->UnSubscribe(Bind(this, &UI_ChangeHeadIconWnd::OnAvatarItemChanged));
    avatarItem = nullptr;
}

void UI_ChangeHeadIconWnd::ShowFrame() {
    PATCHABLE(UI_ChangeHeadIconWnd::ShowFrame);
    const std::string name = Utility::GetHeadFrameName(currentFrameID);
    // The texture is shown again only when its name changes, while the text below is set each
    // time, since two ids could share a picture but differ in how they are gained.
    if (name != nowFrameName) {
        nowFrameName = name;
        txHeadFrame->Show(name, UIDefined::Str_ItemIconFolderName);
    }
    labGetPath->SetText(currentFrameID != 0 ? Utility::Text::GetGainPathByItemId(currentFrameID)
                                            : Localize("默认头像框"));
}

void UI_ChangeHeadIconWnd::OnMainTagChooseHandle(int32_t index) {
    PATCHABLE(UI_ChangeHeadIconWnd::OnMainTagChooseHandle, index);
    currentTagIndex = index;
    // A choice left unconfirmed in the other tab is dropped.
    if (index == kFrames) {
        iconRoot->SetActive(false);
        frameRoot->SetActive(true);
        labGetPath->GetNode().SetActive(true);
        // The digest is compared as well as the id, because the id stays 0 when one own photo
        // replaces another.
        if (Role().HeadIcon != currentIconID || OwnPhotoMd5() != currentTxMD5) {
            currentIconID = Role().HeadIcon;
            currentTxMD5 = OwnPhotoMd5();
            ShowIcon();
            // ShowIcon hides the path label, which belongs to the frame tab, so it has to be shown
            // again.
            labGetPath->GetNode().SetActive(true);
            RefreshIconCells();
        }
    } else {
        iconRoot->SetActive(true);
        frameRoot->SetActive(false);
        labGetPath->GetNode().SetActive(false);
        // Going to the icon tab puts the worn frame back into the preview and moves the selection
        // mark to it.
        currentFrameID = Role().HeadFrame;
        ShowFrame();
        RefreshFrameCells();
    }
    // After the reset the preview of the tab that was left matches what is worn, and confirming
    // starts out hidden until a new selection.
    btnConfirm->SetActive(false);
}

void UI_ChangeHeadIconWnd::OnSelectPhotoIcon(uint32_t id) {
    PATCHABLE(UI_ChangeHeadIconWnd::OnSelectPhotoIcon, id);
    if (id == 0) {
        // The choice becomes the own photo only once a picture arrives.
        const auto& cells = m_PhotoItemPool.ListData();
        // The menu opens beside the add cell, or at the origin if the pool holds no cells.
        const Vec3 at = cells.empty() ? Vec3(0) : cells.front()->GetNode().ToWorld(kMenuPoint);
        return UI_PhotoBtnWnd::CreateWnd(
            UI_PhotoBtnWnd::ShowType::AddPhoto,
            Bind(this, [this](UI_PhotoBtnWnd::PhotoBtnType type) { OnChoosePhotoBtnCallback(int32_t(type)); }), at);
    }
    // Selecting the icon already previewed does nothing, which also leaves the confirm button as
    // it is.
    if (id == currentIconID) return;
    currentIconID = uint8_t(id);
    ShowIcon();
    RefreshIconCells();
    // With icon 3 worn, selecting 5 shows the button and going back to 3 hides it, since there is
    // nothing to send.
    btnConfirm->SetActive(currentIconID != Role().HeadIcon);
}

void UI_ChangeHeadIconWnd::OnChoosePhotoBtnCallback(int32_t type) {
    PATCHABLE(UI_ChangeHeadIconWnd::OnChoosePhotoBtnCallback, type);
    using enum UI_PhotoBtnWnd::PhotoBtnType;
    const auto chosen = UI_PhotoBtnWnd::PhotoBtnType(type);
    // Only the gallery and the camera lead to a picture; another button of the menu ends here
    // without changing the preview.
    if (chosen != OpenGallery && chosen != OpenCamera) return;
    OwnPhotos::Pick(chosen == OpenCamera, PhotoHelp::kHeadPhotoIndex,
                    Bind(this, &UI_ChangeHeadIconWnd::OnTextureCallback));
}

void UI_ChangeHeadIconWnd::OnTextureCallback(std::shared_ptr<Texture> texture) {
    PATCHABLE(UI_ChangeHeadIconWnd::OnTextureCallback, texture);
    // The picked photo is uploaded at once; the head picture becomes it, id 0, only once the server has it.
    OwnPhotos::Upload(texture, PhotoHelp::kHeadPhotoIndex, Bind(this, [this, texture](bool uploaded) {
                          // A failed upload leaves the preview, the marks and the worn picture as
                          // they were.
                          if (!uploaded) return;
                          currentIconID = 0;
                          currentTxMD5 = OwnPhotoMd5();
                          // With the id now 0, OnAvatarItemChanged would accept a picture from the
                          // earlier item, so that subscription must end before the new photo is
                          // shown.
                          ForgetAvatarItem();
                          // The picked texture is used directly, so the preview doesn't wait for
                          // the photo to be loaded back. The callback holds a shared pointer to
                          // it, which keeps it alive during the upload.
                          txHeadIcon->SetTexture(texture);
                          RefreshIconCells();
                          Clients().CPlayer().Profile().SendMsgChangeHeadPhoto(0);
                      }));
}

void UI_ChangeHeadIconWnd::OnSelectFrame(uint32_t id) {
    PATCHABLE(UI_ChangeHeadIconWnd::OnSelectFrame, id);
    if (id != currentFrameID) {
        currentFrameID = id;
        ShowFrame();
        RefreshFrameCells();
        // A frame the player doesn't hold can be previewed, along with how to gain it, but not
        // confirmed. The default frame can be chosen without an item.
        btnConfirm->SetActive(currentFrameID == 0 || ItemsView::CountOf(currentFrameID) > 0);
    }
    // This comes last because it overrides the line above: with frame 3 worn, going from 5 back to
    // 3 first shows the button for a held frame, and then hides it here.
    if (id == Role().HeadFrame) btnConfirm->SetActive(false);
}

void UI_ChangeHeadIconWnd::OnClickConfirm() {
    PATCHABLE(UI_ChangeHeadIconWnd::OnClickConfirm);
    if (currentTagIndex == kFrames) {
        // The preview is compared with the worn frame again at the click, so an unchanged frame
        // sends nothing. The marks wait for OnChangeHeadFrameRes.
        if (currentFrameID != Role().HeadFrame) Clients().CPlayer().Profile().SendMsgChangeHeadFrame(currentFrameID);
        return;
    }
    // Only a built-in icon is confirmed here: a picked photo was sent when the server took it.
    if (currentIconID != 0 && currentIconID != Role().HeadIcon) {
        Clients().CPlayer().Profile().SendMsgChangeHeadPhoto(currentIconID);
    }
}

void UI_ChangeHeadIconWnd::OnChangePhotoRes() {
    PATCHABLE(UI_ChangeHeadIconWnd::OnChangePhotoRes);
    btnConfirm->SetActive(false);
    UIMessageMgr::ShowMessageTips(Localize("更改成功"));
}

void UI_ChangeHeadIconWnd::OnChangeHeadFrameRes() {
    PATCHABLE(UI_ChangeHeadIconWnd::OnChangeHeadFrameRes);
    UIMessageMgr::ShowMessageTips(Localize("更改成功"));
    // The worn marks are worked out again from the role's frame, without refilling the list, so
    // its order and the selection stay as they are.
    for (const auto& cell : m_HeadFrameItemPool.ListData()) cell->SetWearingID(Role().HeadFrame);
    btnConfirm->SetActive(false);
}

}  // namespace Modules::UI
