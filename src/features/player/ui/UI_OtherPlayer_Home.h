/// The home tab of another player's page: what the server sent of that player, shown and never changed. Text that
/// the player wrote shows exactly as written.
#pragma once

#include <memory>

#include "commons/player/PhotoItem.h"
#include "core/Game.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
class ProgressBar;
}  // namespace Engine

namespace Common {
class TextureCtrl;
}

namespace Modules::Client {
class ClientPlayerData;
}

namespace Modules::UI {

class UI_AvatarIcon;
class UI_Cell_PlayerInfo_Photo;
class UI_PlayerInfo_VipShow;
class UI_VipLevel;

class UI_OtherPlayer_Home final : public Component {
    REFLECTED(UI_OtherPlayer_Home, Component)

    void Show(const std::shared_ptr<Client::ClientPlayerData>& data);
    void Hide();

    uint32_t playerRoleID = 0;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void ShowMoods(const Client::ClientPlayerData& data);
    void ShowVisitors(const Client::ClientPlayerData& data);
    void OnPhotoList(uint32_t roleId, uint8_t headIcon, const std::vector<std::string>& digests);
    void ShowAlbumNote(bool empty);
    void OnHeadTextureChangeHandler(const PhotoItem& item);
    void ForgetHeadPhoto();
    void OnTxHeadIconClick();
    void OnClickChangePhotoHandler(int32_t index, Vec3 position);
    void OnClickVisitorIcon(uint32_t roleId);

    bool isInit = false;
    PhotoItemPtr avatarItem;
    Handle<UI_VipLevel> vipLevel;
    std::vector<Handle<UI_AvatarIcon>> visitorAvatarList;

    Bound<Label> lblRoleID, lblName, lblLevel, lblExp, lblGroupName, lblSignture, lblRewardValue;
    /// Says so when the player has no mood to show.
    Bound<Label> lblNoMood;
    /// The album's photos, and what stands in their place when there is none.
    Bound<Node> photoRow, noPhotos;
    Handle<Label> lblAC, lblAP;
    Bound<ProgressBar> sliderExp;
    Bound<TextureCtrl> txHeadFrame, txHeadIcon;
    std::vector<Handle<Label>> lblMoods;
    Bound<UI_PlayerInfo_VipShow> vipShow;
    std::vector<Handle<UI_Cell_PlayerInfo_Photo>> photoInfo;
    Bound<Node> visitorGrid, noVisitors, vipLevelParent;
    FIELDS(lblRoleID, lblName, lblLevel, lblExp, lblGroupName, lblSignture, lblAC, lblAP, lblRewardValue, sliderExp,
           txHeadFrame, txHeadIcon, lblMoods, lblNoMood, photoRow, noPhotos, vipShow, photoInfo, visitorGrid,
           noVisitors, vipLevelParent)
};

}  // namespace Modules::UI
