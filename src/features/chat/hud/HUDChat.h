/// The main screen's chat panel: the two newest lines of the general chat, the newest small horn in a strip, a banner
/// for a big horn just pushed, and the buttons for the chat window, the channel filter, the music, the photo mode and
/// the carried pet's skill. It slides down out of the way and back. The main screen and the waiting room make it from
/// the template "ui_main_chat", and each line from "ui_main_chat_unit".
#pragma once

#include <deque>
#include <vector>

#include "engine/reflect/Bound.h"
#include "engine/scene/Component.h"
#include "features/chat/ChatRecords.h"
#include "ui/reddot/LittleRedPoint.h"
#include "ui/widgets/DynamicFlexibleSizeScrollView.h"
#include "ui/window/UIFlag.h"

namespace Engine {
class Label;
class PositionTween;
class Sprite;
}  // namespace Engine

namespace Modules::Event {
struct ChatHornPushEventArgs;
struct ChatRefreshEventArgs;
}  // namespace Modules::Event

namespace Modules::UI {

class UI_ChatSticker;

/// One line of the panel.
class HUDChatUnit final : public DFSItemCtrl {
    REFLECTED(HUDChatUnit, DFSItemCtrl)

    static constexpr const char* ChannelFlagPrefix = "hud_channelflag";
    static constexpr const char* SexPrefix = "hud_chat_sex";

    void SetData(const DFSLine& info, int index) override;
    void Init();
    /// Puts the text after the name, and after the VIP mark when it shows.
    void ReCalcSize(bool showVip);
    void HideUI();
    /// A free sticker of the pool, or a new one from the template.
    Handle<UI_ChatSticker> GetStickerUnit();

    Bound<Sprite> ChannelFlag;
    Bound<Label> Sender;
    Bound<Label> Context;
    Bound<Sprite> Sex;
    Bound<Sprite> Vip;
    Bound<Label> vipLevel;
    Bound<UI_ChatSticker> StickerTemp;
    FIELDS(ChannelFlag, Sender, Context, Sex, Vip, vipLevel, StickerTemp)

private:
    std::vector<Client::StickerInfo> m_stickers;
    std::vector<Handle<UI_ChatSticker>> StickerList;
    std::deque<Handle<UI_ChatSticker>> StickerPool;
};

class HUDChat final : public Component, public ILittleRedPointable {
    REFLECTED(HUDChat, Component)

    bool HasNewWhisper() const;
    std::vector<LittleRedPoint> GetLittleRedPoint() override;

    Bound<Node> BtnHide, BtnBGM, BtnCamera, BtnChannelFilter, BtnPetSkill, UsePetSkillObj, RedRoot, NeedMove;
    Bound<PositionTween> BtnRootTween;
    Bound<Node> LiteShowRoot, BigRoot, HornRoot;
    /// The two objects that open the chat window.
    std::vector<Handle<Node>> PanelBtn;
    /// The parents of the newest line and of the one before it.
    std::vector<Handle<Node>> ChatNode;
    Bound<Node> SmallHornContent, BigHornContent;
    /// Shown exactly while there is no line to show, as a list's note is.
    Handle<Node> emptyNote;
    FIELDS(BtnHide, BtnBGM, BtnCamera, BtnChannelFilter, BtnPetSkill, UsePetSkillObj, RedRoot, NeedMove, BtnRootTween,
           LiteShowRoot, BigRoot, HornRoot, PanelBtn, ChatNode, SmallHornContent, BigHornContent, emptyNote)

    /// The lines shown now, newest last.
    const Client::ChatInfoList& ChatInfoList() const;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override;

    void InitPanel();
    Handle<HUDChatUnit> MakeUnit(Node& parent);
    void RefreshPetSkill();
    void OnPanelClick();
    void OnChannelFilterClick();
    void OnBGMClick();
    void OnCameraClick();
    void OnClickChangePetSkill();
    void OnChangePetCarryRes();
    void OnChangePetSkillRes();
    void OnBtnHideClick();
    void OnRefreshChat(const Event::ChatRefreshEventArgs& event);
    void OnHornPush(const Event::ChatHornPushEventArgs& event);
    void OnFishingWndChangeShow(UIFlag flag, bool shown);
    void RefreshChatShow();
    void ClearAllData();
    void SelfMoveDown();
    void SelfMoveUp();

    std::vector<Handle<HUDChatUnit>> ChatUnit;
    Handle<HUDChatUnit> SmallHornNode, BigHornNode;
    Client::ChatInfoList m_chatInfoList;
    Client::ChatInfoPtr SmallHornInfo, BigHornInfo;
    bool IsSelfHiding = false;
    bool IsHiding = false;
    bool isInFishing = false;
};

}  // namespace Modules::UI
