#include "features/chat/ui/ChatChannelUnitCtrl.h"

#include "engine/ui/Panel.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "engine/ui/tweens/Tweens.h"
#include "ui/widgets/DynamicFlexibleSizeScrollView.h"
#include "ui/widgets/LayoutGrids.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/widgets/UI_TagManager.h"

#include "commons/ui/UI_AvatarIcon.h"
#include "commons/ui/UI_VipLevel.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/ConvertTime.h"
#include "core/utility/Text.h"
#include "core/utility/Utility.h"
#include "engine/reflect/Class.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAnimation.h"
#include "engine/ui/pointer/Listener.h"
#include "features/chat/ClientChat.h"
#include "features/chat/ui/ChatChannelParts.h"
#include "features/chat/ui/UI_ChatChannelWnd.h"
#include "features/chat/ui/UI_ChatProp.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

namespace {

/// Where a bubble's body lies within its sprite: the tail reaches 12 past the body on its side, and the body's shadow
/// leaves 2 on the other side, 4 above and 2 below.
constexpr float kBubbleTail = 12;
constexpr float kBubbleRimFar = 2;
constexpr float kBubbleRimAbove = 4;
constexpr float kBubbleRimBelow = 2;
/// The text's room inside the body, the same on both sides, so that it stays clear of the rounded corners whatever its
/// length: a line of one letter is as far from the tail as from the other end.
constexpr Vec2 kBubbleInset{12, 7};
/// How far a bubble reaches past its text on each side.
constexpr float kBubbleTailSide = kBubbleTail + kBubbleInset.x;
constexpr float kBubbleFarSide = kBubbleRimFar + kBubbleInset.x;
constexpr float kBubbleAbove = kBubbleRimAbove + kBubbleInset.y;
constexpr float kBubbleBelow = kBubbleRimBelow + kBubbleInset.y;
/// The gaps between the voice indicator and its text.
constexpr float kIndicatorGap = 2;
/// Between a sender's name and the VIP badge beside it.
constexpr float kVipGap = 6;
constexpr float kStickerScale = 0.9f;
/// The width of a row of the chat window's list, from its left edge.
constexpr float kRowWidth = 660;

Rect RectIn(const Frame& widget, const Node& space) {
    const auto corners = widget.WorldCorners();
    const Vec3 a = space.ToLocal(corners[0]);
    const Vec3 b = space.ToLocal(corners[2]);
    return Rect::FromCorners(glm::min(Vec2(a), Vec2(b)), glm::max(Vec2(a), Vec2(b)));
}

}  // namespace

REFLECT(UI_ChatChannelUnit);
REFLECT(ChatChannelUnitCtrl);

// ---- The cell

void ChatChannelUnitCtrl::SetData(const DFSLine& info, int index) {
    PATCHABLE(ChatChannelUnitCtrl::SetData, info, index);
    if (!info) return;
    Index = index;
    if (!UIManager::ContainsShowing(UIFlag::ui_chat_channel)) return;
    HideUI(true);
    DFSItemCtrl::SetData(info, index);
    const Client::ChatInfoPtr line = DataAs<Client::ChatInfo>();
    UI_ChatChannelUnit& unit = GetInstanceUnit(*line);
    const Handle<UIPanelBase> wnd = UIManager::GetUIWnd(UIFlag::ui_chat_channel);
    unit.Init(line, wnd ? dynamic_cast<UI_ChatChannelWnd*>(wnd.Get()) : nullptr);
    height = unit.ContentHeight();
    // The widget whose visibility counts spans the row, as high as what the line shows, so that every line
    // starts at the list's left edge whichever side its layout draws on.
    if (widget) {
        if (const std::optional<Rect> bounds = BoundsOfWidgets(unit.GetNode(), GetNode())) {
            widget->SetPivot({0, 0.5f});
            widget->SetSize({kRowWidth, bounds->height});
            widget->GetNode().SetLocalPosition({0, bounds->Center().y, 0});
        }
    }
    GetNode().SetActive(true);
}

UI_ChatChannelUnit& ChatChannelUnitCtrl::GetInstanceUnit(const Client::ChatInfo& info) const {
    PATCHABLE(ChatChannelUnitCtrl::GetInstanceUnit, info);
    if (info.SenderIsSelf()) return *MyUnit;
    if (info.Channel != Client::EChatShowTag::System && info.sender && info.sender->m_nRoleID != 0) return *OtherUnit;
    return *SystemUnit;
}

void ChatChannelUnitCtrl::HideUI(bool keepLayoutsOff) {
    PATCHABLE(ChatChannelUnitCtrl::HideUI, keepLayoutsOff);
    for (UI_ChatChannelUnit* unit : {OtherUnit.Get(), MyUnit.Get(), SystemUnit.Get()}) {
        unit->OnHide();
        if (!keepLayoutsOff) unit->GetNode().SetActive(true);
    }
    GetNode().SetActive(false);
}

bool ChatChannelUnitCtrl::IsVisable() const {
    PATCHABLE(ChatChannelUnitCtrl::IsVisable);
    return widget && widget->IsVisible();
}

// ---- One layout

void UI_ChatChannelUnit::OnCreate() {
    PATCHABLE(UI_ChatChannelUnit::OnCreate);
    if (Vip) Vip->SetActive(false);
    WhenClicked(*Bubble, Bind(this, &UI_ChatChannelUnit::OnBubblePress));
}

void UI_ChatChannelUnit::Init(const Client::ChatInfoPtr& info, UI_ChatChannelWnd* wnd,
                              const std::shared_ptr<Atlas>& fpsAtlas) {
    PATCHABLE(UI_ChatChannelUnit::Init, info, wnd, fpsAtlas);
    GetNode().SetActive(false);
    m_info = info;
    IsSelf = info->SenderIsSelf();
    baseWnd = wnd ? Handle<UI_ChatChannelWnd>(*wnd) : Handle<UI_ChatChannelWnd>{};
    m_playing = false;
    if (fpsAtlas && FrameAnim) FrameAnim->GetNode().GetComponent<Sprite>()->SetAtlas(fpsAtlas);

    // The unit goes on first: labels measure while they are running.
    GetNode().SetActive(true);
    std::vector<Client::StickerInfo> stickers;
    Clients().CChat().MergeContent(*info, *Content, stickers, false);
    if (info->Channel != Client::EChatShowTag::System) {
        LoadUserAvatar();
        InitBubbleWidget();
        InitChatProp();
        ShowTime();
    }
    CheckHornBg();
    PlaceStickers(stickers);
}

void UI_ChatChannelUnit::LoadUserAvatar() {
    PATCHABLE(UI_ChatChannelUnit::LoadUserAvatar);
    if (!m_info->sender) return;
    const PlayerBaseInfo& sender = *m_info->sender;
    if (RoleName) {
        Utility::SetVipRoleNameColor(*RoleName, sender.m_nNameColor, sender.m_strRoleName);
        RoleName->GetNode().SetActive(true);
    }
    if (avatarIcon) {
        avatarIcon->ShowIcon(sender.m_nRoleID, sender.m_nHeadPhoto, sender.m_nHeadFrame,
                             Bind(this, &UI_ChatChannelUnit::OnBtnClick));
    }
    if (!Vip) return;
    // The badge follows what the line says of it, so a sender who hides it shows none.
    const uint8_t level = m_info->VipLevel();
    Vip->SetActive(level != 0);
    if (level == 0) return;
    if (vipLevel) {
        vipLevel->ShowVipLevel(sender.m_nRoleID, level);
    } else {
        vipLevel = UI_VipLevel::Create(sender.m_nRoleID, level, *Vip);
    }
    PlaceVipBesideName();
}

void UI_ChatChannelUnit::PlaceVipBesideName() {
    PATCHABLE(UI_ChatChannelUnit::PlaceVipBesideName);
    if (!RoleName || !vipLevel || !Vip->Parent()) return;
    // The badge follows the name's printed end, on the side away from the head icon, whatever the name's width: a
    // short name would otherwise leave it standing alone across the row.
    const Node& space = *Vip->Parent();
    const Rect printed = RoleName->PrintedRect();
    const float end =
        space.ToLocal(RoleName->GetNode().ToWorld({IsSelf ? printed.x : printed.x + printed.width, 0, 0})).x;
    std::optional<Rect> drawn;
    for (const Frame* part : vipLevel->GetNode().GetComponentsInTree<Frame>(Node::Inactive::Skip)) {
        const Rect rect = RectIn(*part, space);
        drawn =
            drawn ? Rect::FromCorners(glm::min(drawn->Min(), rect.Min()), glm::max(drawn->Max(), rect.Max())) : rect;
    }
    if (!drawn) return;
    const float shift = IsSelf ? end - kVipGap - (drawn->x + drawn->width) : end + kVipGap - drawn->x;
    Vip->SetLocalPosition(Vip->LocalPosition() + Vec3(shift, 0, 0));
}

void UI_ChatChannelUnit::InitBubbleWidget() {
    PATCHABLE(UI_ChatChannelUnit::InitBubbleWidget);
    if (Sex && m_info->sender)
        Sex->SetSpriteName(fmt::format("hud_chat_sex{}", static_cast<int>(m_info->sender->m_nSex)));

    Content->SetPivot({0, 1});
    const float width = Content->Size().x;
    if (IsSelf) Content->GetNode().SetLocalPosition({kOwnTextRight - width, 0, 0});

    if (const auto color = Clients().CChat().GetChatPropConfig(m_info->ColorID, ChatPropShowType::Text)) {
        if (!color->Res().empty()) Content->SetText(Utility::Text::FormatColor(color->Res(), Content->Text()));
    }

    // Voice lines have the playing indicator beside the text, inside the bubble.
    const Rect text = RectIn(*Content, GetNode());
    Rect bubble = text;
    if (FrameAnim) {
        Sprite& indicator = *FrameAnim->GetNode().GetComponent<Sprite>();
        FrameAnim->GetNode().SetActive(m_info->IsVoice);
        if (m_info->IsVoice) {
            const float left = IsSelf ? text.x - kIndicatorGap - kIndicatorWidth : text.x + text.width + kIndicatorGap;
            indicator.SetPivot({0, 0.5f});
            indicator.SetSize({kIndicatorWidth, std::min(text.height, kIndicatorWidth)});
            indicator.GetNode().SetLocalPosition({left, text.y + text.height / 2, 0});
            FrameAnim->Pause();
            const Rect drawn = Rect{left, text.y, kIndicatorWidth, text.height};
            bubble = Rect::FromCorners(glm::min(text.Min(), drawn.Min()), glm::max(text.Max(), drawn.Max()));
        } else {
            indicator.SetSize({0, indicator.Size().y});
        }
    }
    // An own line's tail is on its right.
    const Vec2 min = bubble.Min() - Vec2(IsSelf ? kBubbleFarSide : kBubbleTailSide, kBubbleBelow);
    const Vec2 max = bubble.Max() + Vec2(IsSelf ? kBubbleTailSide : kBubbleFarSide, kBubbleAbove);
    Bubble->SetPivot({0.5f, 0.5f});
    Bubble->SetSize(max - min);
    Bubble->GetNode().SetLocalPosition({(min + max) / 2.0f, 0});
    // An own line's bubble is mirrored, so that its tail points at the own head icon.
    Bubble->GetNode().SetLocalEuler({0, IsSelf ? 180.0f : 0.0f, 0});
}

void UI_ChatChannelUnit::InitChatProp() {
    PATCHABLE(UI_ChatChannelUnit::InitChatProp);
    Client::ClientChat& chat = Clients().CChat();
    uint8_t bubbleID = m_info->BubbleID;
    if (IsSelf) {
        const auto& using_ = chat.UsingPropsMap();
        if (const auto own = using_.find(EChatPropsType::EChatPropsType_Bubble); own != using_.end()) {
            bubbleID = own->second;
        }
    }
    const auto config = chat.GetChatPropConfig(bubbleID, ChatPropShowType::Bubble);
    if (!config) return;
    chat.GetBubble(config, Bind(this, [this, icon = config->Icon()](const std::shared_ptr<Atlas>& atlas) {
                       if (!atlas) return;
                       Bubble->SetAtlas(atlas);
                       Bubble->SetSpriteName(icon);
                   }));
}

void UI_ChatChannelUnit::ShowTime() {
    PATCHABLE(UI_ChatChannelUnit::ShowTime);
    if (!ChatTime) return;
    const DateTime at = Utility::ConvertTime::ConvertIntDateTime(m_info->time);
    ChatTime->SetText(m_info->IsHistory ? fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", at.Month(), at.Day(),
                                                      at.Year(), at.Hour(), at.Minute(), at.Second())
                                        : fmt::format("{:02}:{:02}:{:02}", at.Hour(), at.Minute(), at.Second()));
}

void UI_ChatChannelUnit::CheckHornBg() {
    PATCHABLE(UI_ChatChannelUnit::CheckHornBg);
    if (!HornBg) return;
    HornBg->GetNode().SetActive(m_info->FlagType != Client::EChatFlag::None);
    if (m_info->Channel == Client::EChatShowTag::System) return;
    if (m_info->FlagType == Client::EChatFlag::Horn) HornBg->SetSpriteName("Horn_bg_1");
    if (m_info->FlagType == Client::EChatFlag::BigHorn) HornBg->SetSpriteName("Horn_bg_2");
}

void UI_ChatChannelUnit::PlaceStickers(const std::vector<Client::StickerInfo>& stickers) {
    PATCHABLE(UI_ChatChannelUnit::PlaceStickers, stickers);
    if (!baseWnd) return;
    for (const Client::StickerInfo& placement : stickers) {
        const Handle<UI_ChatSticker> sticker = baseWnd->GetStickerUnit(Content->GetNode());
        if (!sticker) continue;
        sticker->GetNode().SetLocalScale({kStickerScale, kStickerScale, 1});
        // The layout gives the top of the sticker's line; the sticker stands in the middle of it.
        Client::StickerInfo centred = placement;
        centred.pos.y -= Content->LinePitch() / 2;
        sticker->Show(centred);
        StickerList.push_back(sticker);
    }
}

float UI_ChatChannelUnit::ContentHeight() const {
    PATCHABLE(UI_ChatChannelUnit::ContentHeight);
    return Content->Size().y;
}

void UI_ChatChannelUnit::OnBtnClick(uint32_t roleID) {
    PATCHABLE(UI_ChatChannelUnit::OnBtnClick, roleID);
    if (IsSelf || !m_info || !m_info->sender || !baseWnd || !baseWnd->Menu()) return;
    const Vec3 at = avatarIcon->GetNode().Position();
    baseWnd->Menu()->Show(at.x, at.y, at.z, *m_info->sender, *baseWnd);
}

void UI_ChatChannelUnit::OnBubblePress() {
    PATCHABLE(UI_ChatChannelUnit::OnBubblePress);
    if (m_info && m_info->IsVoice && baseWnd) baseWnd->OnVoiceClick(*this);
}

void UI_ChatChannelUnit::OnVoiceClick() {
    PATCHABLE(UI_ChatChannelUnit::OnVoiceClick);
    if (!m_info || !m_info->IsVoice) return;
    Clients().CChat().PlayVoice(m_info->RequestID, Bind(this, &UI_ChatChannelUnit::OnVoiceStarted));
}

void UI_ChatChannelUnit::OnVoiceStarted(bool wasPlaying) {
    PATCHABLE(UI_ChatChannelUnit::OnVoiceStarted, wasPlaying);
    // A tap on the message that plays stops it: then nothing is animated.
    m_playing = !wasPlaying;
    if (!FrameAnim) return;
    if (m_playing) {
        FrameAnim->Play();
    } else {
        FrameAnim->Pause();
    }
}

bool UI_ChatChannelUnit::IsPlaying() const {
    SCRIPT_CALLABLE(UI_ChatChannelUnit::IsPlaying);
    return m_playing;
}

void UI_ChatChannelUnit::OnPlayComplete(uint64_t requestID) {
    PATCHABLE(UI_ChatChannelUnit::OnPlayComplete, requestID);
    if (!m_info || m_info->RequestID != requestID) return;
    m_playing = false;
    if (FrameAnim) FrameAnim->Pause();
}

void UI_ChatChannelUnit::StopPlay() {
    PATCHABLE(UI_ChatChannelUnit::StopPlay);
    if (m_info) OnPlayComplete(m_info->RequestID);
}

void UI_ChatChannelUnit::OnHide() {
    PATCHABLE(UI_ChatChannelUnit::OnHide);
    if (baseWnd) {
        for (const Handle<UI_ChatSticker>& sticker : StickerList) {
            if (sticker) baseWnd->RecycleStickerUnit(*sticker);
        }
    }
    StickerList.clear();
    GetNode().SetActive(false);
    m_info = nullptr;
    baseWnd = {};
    m_playing = false;
    Content->SetText("");
}

float ChatChannelUnitCtrl::GetContentHeight() const {
    SCRIPT_CALLABLE(ChatChannelUnitCtrl::GetContentHeight);
    return height;
}
const std::optional<PlayerBaseInfo>* UI_ChatChannelUnit::PlayerData() const {
    PATCHABLE(UI_ChatChannelUnit::PlayerData);
    return m_info ? &m_info->sender : nullptr;
}
const Client::ChatInfoPtr& UI_ChatChannelUnit::Info() const {
    SCRIPT_CALLABLE(UI_ChatChannelUnit::Info);
    return m_info;
}

}  // namespace Modules::UI
