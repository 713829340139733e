/*
 * Shows a role's head picture and frame, and keeps both up to date while the icon is shown.
 * `ShowIcon` settles whose picture it is, listens to the photo cache's entry and asks it to load;
 * the texture then arrives through the entry's notice. For the local player the icon also
 * subscribes to the frame-change event. `HideIcon` undoes all of this, and destruction goes
 * through it.
 */
#include "commons/ui/UI_AvatarIcon.h"

#include "commons/player/ClientPlayer.h"
#include "commons/player/PhotoHelp.h"
#include "commons/player/PlayerEvents.h"
#include "core/event/IEventModule.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Utility.h"
#include "engine/ui/Picture.h"
#include "engine/ui/pointer/Listener.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/UIDefined.h"

namespace Modules::UI {

REFLECT(UI_AvatarIcon);

void UI_AvatarIcon::OnCreate() {
    PATCHABLE(UI_AvatarIcon::OnCreate);
    // Registered once; the role and the callback are read at the click, so it serves whichever
    // role was shown last.
    WhenClicked(GetNode(), Bind(this, [this] { onClickCallback(roleId); }));
}

void UI_AvatarIcon::ShowIcon(uint32_t roleID, uint8_t iconID, uint32_t frameID, Action<uint32_t> onClick) {
    PATCHABLE(UI_AvatarIcon::ShowIcon, roleID, iconID, frameID, onClick);
    const Client::ClientPlayer& player = Clients().CPlayer();
    roleId = roleID;
    onClickCallback = std::move(onClick);
    FollowSelf(player.IsSelf(roleID));
    // Comes before the early return below, since the frame may have changed while the picture is
    // the same.
    UpdateAvatarFrame(isSelf ? player.RoleInfo()->HeadFrame : frameID);
    const uint8_t iconId = isSelf ? player.RoleInfo()->HeadIcon : iconID;
    if (avatarItem && avatarItem->playerID == roleId && avatarIconId == iconId) return;
    avatarIconId = iconId;
    // The old entry must be left before the pointer is replaced, or its later notices would put
    // the former role's picture here.
    ForgetAvatarItem();
    // A nonzero icon is built in; 0 is the role's own head photo, from the photo server.
    avatarItem = PhotoHelp::Singleton().GetAvatarItem(roleId, avatarIconId);
    // Subscribes before loading, so that a notice raised within `Load` is not missed.
    avatarItem->Subscribe(Bind(this, &UI_AvatarIcon::OnHeadTextureChangeHandler));
    avatarItem->Load();
}

void UI_AvatarIcon::OnHeadTextureChangeHandler(const PhotoItem& item) {
    PATCHABLE(UI_AvatarIcon::OnHeadTextureChangeHandler, item);
    // The picture component is looked up when the first texture arrives, and kept from then on.
    if (!txAvatarIcon->mTexture) txAvatarIcon->mTexture = txAvatarIcon->GetNode().GetComponent<Picture>();
    txAvatarIcon->mTexture->SetTexture(item.Tx2D());
}

void UI_AvatarIcon::ForgetAvatarItem() {
    PATCHABLE(UI_AvatarIcon::ForgetAvatarItem);
    if (!avatarItem) return;
    // Names the same object and method as the subscription in `ShowIcon`, which is how the handler
    // is found again.
    avatarItem->UnSubscribe(Bind(this, &UI_AvatarIcon::OnHeadTextureChangeHandler));
    avatarItem.reset();
}

void UI_AvatarIcon::OnDestroy() {
    PATCHABLE(UI_AvatarIcon::OnDestroy);
    HideIcon();
}

void UI_AvatarIcon::HideIcon() {
    PATCHABLE(UI_AvatarIcon::HideIcon);
    roleId = 0;
    avatarIconId = 0;
    ClearAsset();
    ForgetAvatarItem();
    // Cleared after the entry is left, so no notice can bring the picture back.
    if (txAvatarIcon->mTexture) txAvatarIcon->mTexture->SetTexture(nullptr);
    FollowSelf(false);
}

void UI_AvatarIcon::UpdateAvatarFrame(uint32_t frameID) {
    PATCHABLE(UI_AvatarIcon::UpdateAvatarFrame, frameID);
    // A layout may lack the frame, and a frame already shown is not loaded again.
    if (!txAvatarFrame || frameID == avatarFrameId) return;
    avatarFrameId = frameID;
    txAvatarFrame->Show(Utility::GetHeadFrameName(frameID), UIDefined::Str_ItemIconFolderName);
}

void UI_AvatarIcon::ClearAsset() {
    PATCHABLE(UI_AvatarIcon::ClearAsset);
    // The marker makes the next `ShowIcon` load its frame even if the id is the same as before: 5
    // after 5 would otherwise be skipped.
    avatarFrameId = kNoFrame;
    if (txAvatarFrame) txAvatarFrame->Clear();
}

void UI_AvatarIcon::FollowSelf(bool follows) {
    PATCHABLE(UI_AvatarIcon::FollowSelf, follows);
    // Acts on a change only, so showing the local player twice in a row subscribes once, and
    // hiding an icon that follows nobody does nothing.
    if (std::exchange(isSelf, follows) == follows) return;
    const auto handler = Bind(this, &UI_AvatarIcon::OnChangeSelfHeadFrameRes);
    if (follows) return Events().Subscribe<ChangeHeadFrameResEventArgs>(handler);
    // The event module may already be gone when the icon is destroyed, and then there is nothing
    // to leave.
    if (!AppInterface::EventModule) return;
    Events().Unsubscribe<ChangeHeadFrameResEventArgs>(handler);
}

void UI_AvatarIcon::OnChangeSelfHeadFrameRes() {
    PATCHABLE(UI_AvatarIcon::OnChangeSelfHeadFrameRes);
    UpdateAvatarFrame(Clients().CPlayer().RoleInfo()->HeadFrame);
}

}  // namespace Modules::UI
