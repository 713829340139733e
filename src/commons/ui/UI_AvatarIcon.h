/// A player's head picture in its frame. Layouts have it as the form `avatarIcon`.
#pragma once

#include "commons/player/PhotoItem.h"
#include "core/Game.h"
#include "engine/scene/Component.h"

namespace Common {
class TextureCtrl;
}

namespace Modules::UI {

class UI_AvatarIcon final : public Component {
    REFLECTED(UI_AvatarIcon, Component)

    /// For the local player it shows the role's own icon and frame, and follows the frame's changes. `onClick` hears
    /// the role id.
    void ShowIcon(uint32_t roleID, uint8_t iconID, uint32_t frameID, Action<uint32_t> onClick = {});
    void HideIcon();
    void UpdateAvatarFrame(uint32_t frameID);
    /// Releases the frame.
    void ClearAsset();

private:
    static constexpr uint32_t kNoFrame = 0xFFFFFFFF;

    void OnCreate() override;
    void OnDestroy() override;
    void FollowSelf(bool follows);
    void OnChangeSelfHeadFrameRes();
    void OnHeadTextureChangeHandler(const PhotoItem& item);
    void ForgetAvatarItem();

    uint32_t roleId = 0;
    uint32_t avatarFrameId = kNoFrame;
    uint8_t avatarIconId = 0;
    bool isSelf = false;
    Action<uint32_t> onClickCallback;
    /// The cache's entry of the head picture; the cache owns it, and this only listens.
    PhotoItemPtr avatarItem;

    Bound<TextureCtrl> txAvatarIcon;
    Handle<TextureCtrl> txAvatarFrame;
    FIELDS(txAvatarIcon, txAvatarFrame)
};

}  // namespace Modules::UI
