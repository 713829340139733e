/*
 * Shows one photo large and, for the player's own, lets it be replaced, deleted or made the head
 * picture. The data given at opening sets the slot in `tempIndex`, which the later picking and
 * uploading steps read. Changes go through `OwnPhotos`, and the window reacts only once a callback
 * reports success.
 */
#include "features/player/ui/UI_PreviewPhotoWnd.h"

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerPhotos.h"
#include "commons/player/ClientPlayerProfile.h"
#include "commons/player/OwnPhotos.h"
#include "commons/player/PhotoHelp.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/ui/Picture.h"
#include "engine/ui/pointer/Listener.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

// Lies outside the range `OnTextureCallback` accepts, so a picture chosen after the window was
// hidden is dropped.
constexpr int32_t kNoSlot = -1;

}  // namespace

WINDOW(UI_PreviewPhotoWnd, ui_preview_photo);

void UI_PreviewPhotoWnd::CreateWnd(const PreviewPhotoData& data) {
    PATCHABLE_STATIC(UI_PreviewPhotoWnd::CreateWnd, data);
    UIManager::Show<UI_PreviewPhotoWnd>(data);
}

void UI_PreviewPhotoWnd::InitWndOnAwake() {
    PATCHABLE(UI_PreviewPhotoWnd::InitWndOnAwake);
    WhenClicked(btnMask, Bind(this, &UI_PreviewPhotoWnd::Close));
    WhenClicked(btnReplace, Bind(this, [this] { OnClickReplace(false); }));
    WhenClicked(btnCamera, Bind(this, [this] { OnClickReplace(true); }));
    WhenClicked(btnSetAvatar, Bind(this, &UI_PreviewPhotoWnd::OnClickSetAvatar));
    WhenClicked(btnDelete, Bind(this, &UI_PreviewPhotoWnd::OnClickDelete));
}

void UI_PreviewPhotoWnd::OnShow(const PreviewPhotoData* shown) {
    PATCHABLE(UI_PreviewPhotoWnd::OnShow, shown);
    if (!shown) return;
    currData = *shown;
    // The buttons show only on the player's own photos; on those of others the window is for
    // viewing.
    btnRoot->SetActive(Clients().CPlayer().IsSelf(currData->roleId));
    tempIndex = currData->index;
    photoInfo->SetTexture(currData->texture2D);
}

void UI_PreviewPhotoWnd::OnHideWnd() {
    PATCHABLE(UI_PreviewPhotoWnd::OnHideWnd);
    UIPanelBase::OnHideWnd();
    currData.reset();
    tempIndex = kNoSlot;
}

void UI_PreviewPhotoWnd::OnClickReplace(bool fromCamera) {
    PATCHABLE(UI_PreviewPhotoWnd::OnClickReplace, fromCamera);
    if (!currData) return;
    // Set again from the data, because choosing a head picture points `tempIndex` at the head
    // slot.
    tempIndex = currData->index;
    OwnPhotos::Pick(fromCamera, tempIndex, Bind(this, &UI_PreviewPhotoWnd::OnTextureCallback));
}

void UI_PreviewPhotoWnd::OnClickSetAvatar() {
    PATCHABLE(UI_PreviewPhotoWnd::OnClickSetAvatar);
    // Photo slots count from 1 here and the check counts from 0, so slot 3 is asked for as 2. A
    // photo that is already the head picture is not uploaded again.
    if (!currData || Clients().CPlayer().Photos().IsHeadMD5(tempIndex - 1)) return;
    const std::shared_ptr<Texture> picture = photoInfo->GetTexture();
    // Without a texture in the view there is nothing to upload.
    if (!picture) return;
    tempIndex = PhotoHelp::kHeadPhotoIndex;
    // The head picture changes to the uploaded photo only once the photo server has it.
    OwnPhotos::Upload(picture, PhotoHelp::kHeadPhotoIndex, Bind(this, [](bool uploaded) {
                          if (uploaded) Clients().CPlayer().Profile().SendMsgChangeHeadPhoto(0);
                      }));
}

void UI_PreviewPhotoWnd::OnClickDelete() {
    PATCHABLE(UI_PreviewPhotoWnd::OnClickDelete);
    if (!currData) return;
    tempIndex = currData->index;
    // The slot empties, and the tip shows, once the server has deleted it; a failure keeps it.
    OwnPhotos::Delete(tempIndex, Bind(this, [this](bool deleted) {
                          if (deleted) Close();
                      }));
}

void UI_PreviewPhotoWnd::OnTextureCallback(std::shared_ptr<Texture> texture) {
    PATCHABLE(UI_PreviewPhotoWnd::OnTextureCallback, texture);
    // Only the four photo slots can be replaced this way.
    if (tempIndex < 1 || tempIndex > 4) return;
    // The callback holds the texture too, which keeps it alive until the upload is answered. After
    // a failure the old photo stays in view.
    OwnPhotos::Upload(texture, tempIndex, Bind(this, [this, texture](bool uploaded) {
                          if (uploaded) photoInfo->SetTexture(texture);
                      }));
}

}  // namespace Modules::UI
