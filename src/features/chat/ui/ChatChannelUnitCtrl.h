/// One line of the chat window's list: a cell of the flexible-size list that carries three ready layouts (another
/// player's line, the player's own and a system line) and shows the one the line needs.
#pragma once

#include "features/chat/ChatRecords.h"
#include "ui/widgets/DynamicFlexibleSizeScrollView.h"

namespace Engine {
class Label;
class Sprite;
class SpriteAnimation;
class Atlas;
}  // namespace Engine

namespace Modules::UI {

class UI_AvatarIcon;
class UI_ChatChannelWnd;
class UI_ChatSticker;
class UI_TargetMenu;
class UI_VipLevel;

/// One of the three layouts of a line: head icon, name, VIP badge, sex, time, horn background, bubble, coloured text
/// with its stickers, and for a voice message the playing indicator.
class UI_ChatChannelUnit final : public Component {
    REFLECTED(UI_ChatChannelUnit, Component)

    /// The width at which a line's text wraps in the chat window.
    static constexpr float kWrapWidth = 330;
    /// An own line's text ends this far left of the cell's middle, beside the own head icon.
    static constexpr float kOwnTextRight = -62;

    void Init(const Client::ChatInfoPtr& info, UI_ChatChannelWnd* wnd, const std::shared_ptr<Atlas>& fpsAtlas = {});
    /// Plays the line's voice message, or stops it when it plays.
    void OnVoiceClick();
    void OnPlayComplete(uint64_t requestID);
    void StopPlay();
    void OnHide();

    const Client::ChatInfoPtr& Info() const;
    bool IsPlaying() const;
    /// The line's sender, if it has one.
    const std::optional<PlayerBaseInfo>* PlayerData() const;
    float ContentHeight() const;

    Bound<Label> Content;
    Bound<Sprite> Bubble;
    Handle<Label> RoleName;
    Handle<Sprite> Sex;
    Handle<Node> Vip;
    Handle<Sprite> HornBg;
    Handle<UI_AvatarIcon> avatarIcon;
    Handle<SpriteAnimation> FrameAnim;
    Handle<Label> ChatTime;
    FIELDS(Content, Bubble, RoleName, Sex, Vip, HornBg, avatarIcon, FrameAnim, ChatTime)

private:
    /// The indicator's width while it shows, and the gaps that tie it to the text.
    static constexpr float kIndicatorWidth = 25;

    void OnCreate() override;

    void LoadUserAvatar();
    void PlaceVipBesideName();
    void InitBubbleWidget();
    void InitChatProp();
    void ShowTime();
    void CheckHornBg();
    void PlaceStickers(const std::vector<Client::StickerInfo>& stickers);
    void OnBtnClick(uint32_t roleID);
    void OnBubblePress();
    void OnVoiceStarted(bool wasPlaying);

    Client::ChatInfoPtr m_info;
    Handle<UI_ChatChannelWnd> baseWnd;
    Handle<UI_VipLevel> vipLevel;
    std::vector<Handle<UI_ChatSticker>> StickerList;
    bool IsSelf = false;
    bool m_playing = false;
};

class ChatChannelUnitCtrl final : public DFSItemCtrl {
    REFLECTED(ChatChannelUnitCtrl, DFSItemCtrl)

    void SetData(const DFSLine& info, int index) override;
    float GetContentHeight() const override;
    UI_ChatChannelUnit& GetInstanceUnit(const Client::ChatInfo& info) const;
    /// Clears the three layouts; without `keepLayoutsOff` their objects go on again. The cell itself goes off.
    void HideUI(bool keepLayoutsOff);
    bool IsVisable() const;

    Bound<UI_ChatChannelUnit> OtherUnit, MyUnit, SystemUnit;
    FIELDS(OtherUnit, MyUnit, SystemUnit)

private:
    int Index = 0;
    float height = 0;
};

}  // namespace Modules::UI
