/// The home tab of the own player page: id, name and its colour, level, VIP, signature, moods, head picture, photos and
/// the latest visitors.
#pragma once

#include "core/Game.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
class Texture;
class ProgressBar;
class TextInput;
}  // namespace Engine

namespace Modules::Event {
struct ChangeRoleNameResEventArgs;
struct OnDeletePhotoEventArgs;
struct OnUpdatePhotoListEventArgs;
}  // namespace Modules::Event

namespace Modules::UI {

class UI_AvatarIcon;
class UI_Cell_PlayerInfo_Photo;
class UI_Cell_PlayerMood;
class UI_PlayerInfo_VipShow;
class UI_PlayerNameColorCtrl;
class UI_VipLevel;

class UI_PlayerInfo_Home final : public Component {
    REFLECTED(UI_PlayerInfo_Home, Component)

    /// Fills the tab from the role as it is now.
    void Show();
    void OnChangeMood(int32_t index, uint32_t id);
    void OnClickVisitorIcon(uint32_t roleId);
    void OnClickChangeIcon(uint32_t roleId);
    void OnClickAddPhotoHandler(int32_t index, Vec3 position);
    void OnClickChangePhotoHandler(int32_t index, Vec3 position);

    /// The longest signature, where Latin characters count 1 and others 2.
    static constexpr int kSignatureLength = 40;
    /// What is sent for a typed signature: no markup, sensitive words masked, and cut to length.
    static std::string CleanSignature(std::string_view typed);
    /// The experience into the level and what the level takes, or "Max" at the top of the level table.
    static void ShowLevelExp(Label& lblExp, ProgressBar& sliderExp, uint16_t level, uint32_t exp);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void ShowSignature();
    void ShowMoods();
    void ShowName();
    void ShowExp();
    void ShowVisitors();
    void OnSignatureSubmit();
    void OnChangeHeadPhotoRes();
    void OnChangeVIPNameColorRes();
    void OnChangeRoleNameRes(const Event::ChangeRoleNameResEventArgs& event);
    void OnDeletePhoto(const Event::OnDeletePhotoEventArgs& event);
    void OnUpdatePhotoList(const Event::OnUpdatePhotoListEventArgs& event);
    void OnChoosePhotoBtnCallback(int32_t type);
    void OnTextureCallback(std::shared_ptr<Texture> texture);
    Handle<UI_Cell_PlayerInfo_Photo> PhotoCell(int32_t index) const;

    bool isInit = false;
    int32_t tempIndex = -1;
    Handle<UI_VipLevel> vipIcon;
    std::vector<Handle<UI_AvatarIcon>> visitorAvatarList;

    Bound<UI_AvatarIcon> avatarIcon;
    Bound<Label> lblRoleID, lblName, lblLevel, lblExp, lblGroupName, lblRewardValue;
    Handle<Label> lblAC, lblAP;
    Bound<ProgressBar> sliderExp;
    Bound<TextInput> inputSignature;
    Bound<Node> btnChangeName, btnChangeColor;
    Bound<UI_PlayerInfo_VipShow> vipShow;
    Bound<UI_PlayerNameColorCtrl> colorCtrl;
    std::vector<Handle<UI_Cell_PlayerMood>> moods;
    std::vector<Handle<UI_Cell_PlayerInfo_Photo>> photoInfo;
    Bound<Node> visitorGrid, noVisitors, vipLevelParent;
    FIELDS(avatarIcon, lblRoleID, lblName, lblLevel, lblExp, lblGroupName, lblRewardValue, lblAC, lblAP, sliderExp,
           inputSignature, btnChangeName, btnChangeColor, vipShow, colorCtrl, moods, photoInfo, visitorGrid, noVisitors,
           vipLevelParent)
};

}  // namespace Modules::UI
