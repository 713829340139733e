/*
 * Fills a small set of line components from the chat's stored lists and fills them again when a
 * message outside the system channel arrives. OnFirstFrame makes the units once and then
 * subscribes, and from there RefreshChatShow gathers the lines through ClearAllData and hands each
 * to a unit's SetData. A pushed horn takes a shorter way: OnHornPush writes the banner straight
 * from its event. Two flags steer the rest: IsHiding, set by the slide, holds the banner back, and
 * isInFishing, set by the fishing window, keeps clicks from opening the chat window and the
 * filter.
 */
#include "features/chat/hud/HUDChat.h"

#include "commons/bgm/ui/UI_MusicPlayerWnd.h"
#include "commons/player/CarriedPetEvents.h"
#include "commons/ui/PetSkillButton.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "engine/base/Service.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/PanelStack.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/tweens/Tweens.h"
#include "features/chat/ChatEvents.h"
#include "features/chat/ClientChat.h"
#include "features/chat/ui/UI_ChatProp.h"
#include "features/hud/ClientHUD.h"
#include "features/player/ui/UI_PhotoGraphWnd.h"
#include "resources/update/PackageConfig.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

using Client::ChatInfo;
using Client::ChatInfoPtr;
using Client::EChatFlag;
using Client::EChatShowTag;

constexpr const char* kUnitTemplate = "ui_main_chat_unit";
constexpr const char* kHornSprite = "hud_chat_trumpet";
constexpr float kSlideSeconds = 0.33f;
/// A line's width, as its layout has it, about its middle.
constexpr float kLineWidth = 400;
// The slide ends here and SelfMoveUp ends at zero, so the layout has to place NeedMove at its
// parent's origin for it to come back to where it began.
constexpr Vec3 kSlidDown{0, -140, 0};
constexpr Vec3 kRedDotOffset{20, 18, 0};
constexpr float kStickerDrop = 6;
constexpr float kStickerScale = 0.9f;

// Both fields have to say horn, because the horn channel's list can hold lines with another flag;
// ClearAllData passes over those as well.
bool IsHornLine(const ChatInfo& info) {
    return info.Channel == EChatShowTag::Horn && info.FlagType == EChatFlag::Horn;
}

}  // namespace

REFLECT(HUDChatUnit);
REFLECT(HUDChat);

// ---- A line

void HUDChatUnit::SetData(const DFSLine& info, int index) {
    // The base has to take the line first, since Init reads it back through DataAs. A null line
    // leaves the unit showing what it showed before.
    PATCHABLE(HUDChatUnit::SetData, info, index);
    if (!info) return;
    DFSItemCtrl::SetData(info, index);
    Init();
}

void HUDChatUnit::Init() {
    PATCHABLE(HUDChatUnit::Init);
    const auto info = DataAs<ChatInfo>();
    if (!info) return;
    // The sprite's name is built from the channel's number: a channel of value 3 gives
    // "hud_channelflag3". Renumbering EChatShowTag therefore means renaming the sprites too.
    ChannelFlag->SetSpriteName(IsHornLine(*info) ? kHornSprite
                                                 : ChannelFlagPrefix + std::to_string(static_cast<int>(info->Channel)));
    // Names are the players' own words, so they show as written.
    Sender->SetText(info->sender ? Literal(info->sender->m_strRoleName) : "");
    Sex->GetNode().SetActive(info->sender.has_value());
    if (info->sender) Sex->SetSpriteName(SexPrefix + std::to_string(static_cast<int>(info->sender->m_nSex)));
    Clients().CChat().MergeContent(*info, *Context, m_stickers, true);
    // The stickers of the line before go back to the pool before any are taken for this one. If
    // that line had three and this one needs two, both come out of the pool and nothing is
    // instantiated. Handles that have gone dead are dropped here.
    for (const Handle<UI_ChatSticker>& sticker : StickerList) {
        if (!sticker) continue;
        sticker->Hide();
        StickerPool.push_back(sticker);
    }
    StickerList.clear();
    for (const Client::StickerInfo& sticker : m_stickers) {
        const Handle<UI_ChatSticker> unit = GetStickerUnit();
        // With the pool empty and no template, the rest of the stickers are left out and the text
        // still shows.
        if (!unit) break;
        unit->GetNode().SetLocalScale({kStickerScale, kStickerScale, 1});
        unit->GetNode().SetParent(Context->GetNode());
        unit->Show(sticker);
        // The drop is taken from the place that the sticker has after Show, so it must stay the
        // last of these steps.
        unit->GetNode().SetLocalPosition(unit->GetNode().LocalPosition() - Vec3(0, kStickerDrop, 0));
        StickerList.push_back(unit);
    }
    // The mark is hidden on this panel, and ReCalcSize is told the same; with true, the text would
    // leave a gap for a mark that is not drawn.
    Vip->GetNode().SetActive(false);
    ReCalcSize(false);
    // Whatever the node was before, it ends active. RefreshChatShow hides the units first and
    // counts on this to show the ones it fills.
    GetNode().SetActive(false);
    GetNode().SetActive(true);
}

void HUDChatUnit::ReCalcSize(bool showVip) {
    PATCHABLE(HUDChatUnit::ReCalcSize, showVip);
    const Vec3 name = Sender->GetNode().LocalPosition();
    // A name at x -100 that is 80 wide puts the text at -18 and leaves it 200 + 18 = 218. With a
    // VIP mark 30 wide the text starts at 15 and has 185. A name that reaches beyond 200 leaves a
    // width of 0, not a negative one.
    float x = name.x + Sender->Size().x + 2;
    if (showVip) x += Vip->Size().x + 3;
    Context->GetNode().SetLocalPosition({x, name.y, 0});
    // What was said keeps within the line, whatever the length of the name before it: it ends in an ellipsis rather
    // than run under the buttons beside the panel.
    Context->SetWidth(std::max(0.f, kLineWidth / 2 - x));
}

// The sticker handed out is in neither list. The caller must put it into StickerList, or it will
// not return to the pool with the next line.
Handle<UI_ChatSticker> HUDChatUnit::GetStickerUnit() {
    PATCHABLE(HUDChatUnit::GetStickerUnit);
    while (!StickerPool.empty()) {
        const Handle<UI_ChatSticker> sticker = StickerPool.front();
        StickerPool.pop_front();
        if (sticker) return sticker;
    }
    if (!StickerTemp) return nullptr;
    return Instantiate(*StickerTemp, GetNode());
}

void HUDChatUnit::HideUI() {
    PATCHABLE(HUDChatUnit::HideUI);
    GetNode().SetActive(false);
}

// ---- The panel

void HUDChat::OnCreate() {
    PATCHABLE(HUDChat::OnCreate);
    BtnCamera->SetActive(!PackageConfig::IsUnderReview());
}

void HUDChat::OnFirstFrame() {
    PATCHABLE(HUDChat::OnFirstFrame);
    BigRoot->SetActive(false);
    // The units must exist before the subscriptions below, whose handlers write into them.
    // RefreshChatShow at the end then picks up lines stored before the panel was listening.
    InitPanel();
    RefreshPetSkill();
    for (size_t i = 0; i < std::min<size_t>(PanelBtn.size(), 2); ++i)
        WhenClicked(*PanelBtn[i], Bind(this, &HUDChat::OnPanelClick));
    WhenClicked(*BtnHide, Bind(this, &HUDChat::OnBtnHideClick));
    WhenClicked(*BtnBGM, Bind(this, &HUDChat::OnBGMClick));
    WhenClicked(*BtnPetSkill, Bind(this, &HUDChat::OnClickChangePetSkill));
    WhenClicked(*BtnChannelFilter, Bind(this, &HUDChat::OnChannelFilterClick));
    WhenClicked(*BtnCamera, Bind(this, &HUDChat::OnCameraClick));
    Events().Subscribe(Bind(this, &HUDChat::OnRefreshChat));
    Events().Subscribe(Bind(this, &HUDChat::OnHornPush));
    Events().Subscribe<PetCarryResEventArgs>(Bind(this, &HUDChat::OnChangePetCarryRes));
    Events().Subscribe<PetChangeClothSkillEventArgs>(Bind(this, &HUDChat::OnChangePetSkillRes));
    Listening(*this, GetLifeline()).Window(UIFlag::ui_fishing, Bind(this, &HUDChat::OnFishingWndChangeShow));
    LittleRedPointManager::Singleton().Register(this);
    RefreshChatShow();
}

void HUDChat::OnEnable() {
    PATCHABLE(HUDChat::OnEnable);
    // A flag left over from an earlier showing would keep the chat window and the filter shut.
    isInFishing = false;
}

void HUDChat::InitPanel() {
    PATCHABLE(HUDChat::InitPanel);
    ChatUnit.clear();
    // A unit that could not be made stays in the list as null, so that index 0 still belongs to
    // the first parent. Users of the list test each entry.
    for (size_t i = 0; i < std::min<size_t>(ChatNode.size(), 2); ++i) ChatUnit.push_back(MakeUnit(*ChatNode[i]));
    SmallHornNode = MakeUnit(*SmallHornContent);
    BigHornNode = MakeUnit(*BigHornContent);
    LiteShowRoot->SetActive(false);
}

Handle<HUDChatUnit> HUDChat::MakeUnit(Node& parent) {
    PATCHABLE(HUDChat::MakeUnit, parent);
    const Handle<Node> node = Clients().CHUD().AddPanel(kUnitTemplate, parent);
    if (!node) return nullptr;
    node->SetLocalPosition(Vec3(0));
    // Made now, its emoji template too, and left hidden: the first line that it shows loads nothing.
    Service<PanelStack>().MakeAhead(*node);
    return node->GetComponent<HUDChatUnit>();
}

const Client::ChatInfoList& HUDChat::ChatInfoList() const {
    SCRIPT_CALLABLE(HUDChat::ChatInfoList);
    return m_chatInfoList;
}

bool HUDChat::HasNewWhisper() const {
    PATCHABLE(HUDChat::HasNewWhisper);
    return Clients().CChat().HasUnreadMsg();
}

std::vector<LittleRedPoint> HUDChat::GetLittleRedPoint() {
    PATCHABLE(HUDChat::GetLittleRedPoint);
    if (!RedRoot) return {};
    return {{*RedRoot, kRedDotOffset, Bind(this, &HUDChat::HasNewWhisper)}};
}

// ---- Buttons

void HUDChat::OnPanelClick() {
    PATCHABLE(HUDChat::OnPanelClick);
    if (isInFishing) return;
    UIManager::ShowUISync(UIFlag::ui_chat_channel);
}

void HUDChat::OnChannelFilterClick() {
    PATCHABLE(HUDChat::OnChannelFilterClick);
    if (isInFishing) return;
    UIManager::ShowUISync(UIFlag::ui_chat_channel_filter, UIFlag::none, false, {}, UIFlag::none);
}

void HUDChat::OnBGMClick() {
    PATCHABLE(HUDChat::OnBGMClick);
    UI_MusicPlayerWnd::CreateWnd();
}

void HUDChat::OnCameraClick() {
    PATCHABLE(HUDChat::OnCameraClick);
    UI_PhotoGraphWnd::CreateWnd();
}

void HUDChat::RefreshPetSkill() {
    PATCHABLE(HUDChat::RefreshPetSkill);
    PetSkillButton::Refresh(*BtnPetSkill, *UsePetSkillObj);
}

void HUDChat::OnChangePetCarryRes() {
    PATCHABLE(HUDChat::OnChangePetCarryRes);
    RefreshPetSkill();
}

void HUDChat::OnChangePetSkillRes() {
    PATCHABLE(HUDChat::OnChangePetSkillRes);
    RefreshPetSkill();
}

void HUDChat::OnClickChangePetSkill() {
    PATCHABLE(HUDChat::OnClickChangePetSkill);
    PetSkillButton::OnClick(false);
}

void HUDChat::OnBtnHideClick() {
    PATCHABLE(HUDChat::OnBtnHideClick);
    // An unread whisper takes the click: it opens the chat window and the panel does not slide.
    // Otherwise the flag flips and its old value picks the way, so the first click goes down and
    // the second up.
    if (HasNewWhisper()) return OnPanelClick();
    const bool wasHiding = std::exchange(IsSelfHiding, !IsSelfHiding);
    wasHiding ? SelfMoveUp() : SelfMoveDown();
}

void HUDChat::SelfMoveDown() {
    PATCHABLE(HUDChat::SelfMoveDown);
    // OnHornPush reads this flag, while IsSelfHiding is the button's own toggle and is changed
    // only in OnBtnHideClick. Calling a slide from elsewhere leaves the two out of step.
    IsHiding = true;
    BtnRootTween->PlayForward();
    PositionTween::Begin(*NeedMove, kSlideSeconds, kSlidDown);
    RotationTween::Begin(*BtnHide, kSlideSeconds, {0, 0, 180});
    LiteShowRoot->SetActive(true);
    // SelfMoveUp does not bring the banner back; it appears again with the next horn pushed.
    BigRoot->SetActive(false);
}

void HUDChat::SelfMoveUp() {
    PATCHABLE(HUDChat::SelfMoveUp);
    IsHiding = false;
    BtnRootTween->PlayReverse();
    PositionTween::Begin(*NeedMove, kSlideSeconds, Vec3(0));
    RotationTween::Begin(*BtnHide, kSlideSeconds, Vec3(0));
    LiteShowRoot->SetActive(false);
}

void HUDChat::OnFishingWndChangeShow(UIFlag flag, bool shown) {
    PATCHABLE(HUDChat::OnFishingWndChangeShow, flag, shown);
    if (shown) {
        BtnPetSkill->SetActive(false);
        BtnCamera->SetActive(false);
        BtnBGM->SetActive(false);
        isInFishing = true;
        return;
    }
    // The pet button may have to stay hidden, so its state is worked out afresh rather than just
    // switched on. The camera button repeats the test of OnCreate for the same reason.
    RefreshPetSkill();
    BtnCamera->SetActive(!PackageConfig::IsUnderReview());
    BtnBGM->SetActive(true);
    isInFishing = false;
}

// ---- Lines

void HUDChat::OnRefreshChat(const Event::ChatRefreshEventArgs& event) {
    PATCHABLE(HUDChat::OnRefreshChat, event);
    // ClearAllData leaves system lines out, so a rebuild for one would change nothing.
    if (!event.Info || event.Info->Channel == EChatShowTag::System) return;
    RefreshChatShow();
}

void HUDChat::OnHornPush(const Event::ChatHornPushEventArgs& event) {
    PATCHABLE(HUDChat::OnHornPush, event);
    // A horn pushed while the panel is down is not kept for later; the banner simply misses it.
    if (IsHiding || !event.Info) return;
    BigHornInfo = event.Info;
    BigRoot->SetActive(true);
    if (BigHornNode) BigHornNode->SetData(BigHornInfo, 0);
}

// Refills the list as well as emptying it, keeping the chat's order, newest last. SmallHornInfo is
// not reset: when the search finds no horn, the one found earlier stays in the strip.
void HUDChat::ClearAllData() {
    PATCHABLE(HUDChat::ClearAllData);
    m_chatInfoList.clear();
    Client::ClientChat& chat = Clients().CChat();
    for (const ChatInfoPtr& info : *chat.GetInfoListByTag(EChatShowTag::Total, 0)) {
        if (info->Channel != EChatShowTag::System && info->FlagType == EChatFlag::None) m_chatInfoList.push_back(info);
    }
    const Client::ChatInfoList& horns = *chat.GetInfoListByTag(EChatShowTag::Horn, 0);
    // Read from the back, so the first match is the newest horn: in the order horn A, horn B,
    // another flag, it takes B.
    for (auto line = horns.rbegin(); line != horns.rend(); ++line) {
        if ((*line)->FlagType != EChatFlag::Horn) continue;
        SmallHornInfo = *line;
        break;
    }
}

void HUDChat::RefreshChatShow() {
    PATCHABLE(HUDChat::RefreshChatShow);
    ClearAllData();
    for (const Handle<HUDChatUnit>& unit : ChatUnit) {
        if (unit) unit->GetNode().SetActive(false);
    }
    const size_t count = m_chatInfoList.size();
    for (size_t i = 0; i < std::min(count, ChatUnit.size()); ++i) {
        // Counts back from the newest: with five lines, unit 0 gets index 4 and unit 1 gets index
        // 3. With none the loop does not run, so the subtraction cannot wrap below zero.
        if (ChatUnit[i]) ChatUnit[i]->SetData(m_chatInfoList[count - 1 - i], static_cast<int>(i));
    }
    if (emptyNote) emptyNote->SetActive(count == 0);
    // The strip's background shows only with a horn in it.
    HornRoot->SetActive(SmallHornInfo != nullptr);
    if (!SmallHornNode) return;
    // Hidden first, so that it stays hidden without a horn; SetData turns it on again.
    SmallHornNode->GetNode().SetActive(false);
    if (SmallHornInfo) SmallHornNode->SetData(SmallHornInfo, 0);
}

}  // namespace Modules::UI
