/*
 * Adds a post to the club or changes one, with its name, capacity, level, icon and rights. OnShow
 * stores the request, decides which parts are visible, loads the post's present values, then fills
 * three pools of cells from them. Clicks on levels and icons come back to the window, which keeps
 * the choice, while the rights live only in their toggles until OK is pressed. OnOkClick checks
 * the input, builds the post and sends it, and the server's answer closes the window. Hiding
 * returns the cells to the pools.
 */
#include "features/club/ui/UI_UpdatePostWnd.h"

#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/ConvertExcel.h"
#include "core/utility/Strings.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_dance_troupe_post.h"
#include "data/tables/Config_t_sensitive.h"
#include "engine/base/Log.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/pointer/Listener.h"
#include "features/club/ClientDanceClub.h"
#include "types/Jurisdiction.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

/// The custom post's row, which lists the rights that a post may be given.
constexpr uint32_t kCustomPostRow = 4;
// ShowUIFormat tests the fixed posts as one range from kLeaderPost to kMemberPost, so these ids
// must stay consecutive.
constexpr uint32_t kLeaderPost = 1, kViceLeaderPost = 2, kMemberPost = 3;
/// A selected level reads white, the others in the toolkit's light blue.
const Color kLevelColor = Color::FromBytes(89, 162, 218);

// Lays the cells out again after a pool has filled the node; a node without a Grid is left alone.
void Reposition(Node& grid) {
    if (const Handle<Grid> arranger = grid.GetComponent<Grid>()) arranger->Reposition();
}

}  // namespace

// ---- The cells

REFLECT(UI_CellUpdatePostIcon);

// Pooled cells are shown many times, so isInit keeps the click from being bound twice. The cell
// always starts unselected; the caller marks the chosen one afterwards.
void UI_CellUpdatePostIcon::ShowUI(int icon, Handle<UI_UpdatePostWnd> owner) {
    PATCHABLE(UI_CellUpdatePostIcon::ShowUI, icon, owner);
    if (!std::exchange(isInit, true)) WhenClicked(GetNode(), Bind(this, &UI_CellUpdatePostIcon::OnPostIconClick));
    iconId = icon;
    wnd = owner;
    spriteIcon->SetSpriteName(Utility::Text::Format(Client::ClientDanceClub::postIconPath, icon));
    SetSelectStatus(false);
}

void UI_CellUpdatePostIcon::SetSelectStatus(bool selected) {
    PATCHABLE(UI_CellUpdatePostIcon::SetSelectStatus, selected);
    spriteSelect->SetActive(selected);
}

void UI_CellUpdatePostIcon::OnPostIconClick() {
    PATCHABLE(UI_CellUpdatePostIcon::OnPostIconClick);
    if (wnd) wnd->OnPostIconClick(*this);
}

REFLECT(UI_CellUpdatePostLevel);

void UI_CellUpdatePostLevel::ShowUI(int postLevel, Handle<UI_UpdatePostWnd> owner) {
    PATCHABLE(UI_CellUpdatePostLevel::ShowUI, postLevel, owner);
    if (!std::exchange(isInit, true)) WhenClicked(GetNode(), Bind(this, &UI_CellUpdatePostLevel::OnPostLevelClick));
    level = postLevel;
    wnd = owner;
    labLevel->SetText(Utility::Text::FormatLv(static_cast<uint16_t>(postLevel)));
    SetSelectStatus(false);
}

// The mark and the text colour change together, so a reused cell doesn't keep the white of an
// earlier selection.
void UI_CellUpdatePostLevel::SetSelectStatus(bool selected) {
    PATCHABLE(UI_CellUpdatePostLevel::SetSelectStatus, selected);
    spriteSelect->SetActive(selected);
    labLevel->SetColor(selected ? Color::kWhite : kLevelColor);
}

void UI_CellUpdatePostLevel::OnPostLevelClick() {
    PATCHABLE(UI_CellUpdatePostLevel::OnPostLevelClick);
    if (wnd) wnd->OnPostLevelClick(*this);
}

REFLECT(UI_CellUpdatePostJur);

void UI_CellUpdatePostJur::ShowUI(eJurisdiction right, uint32_t rights) {
    PATCHABLE(UI_CellUpdatePostJur::ShowUI, right, rights);
    // Set before the refresh below, which uses postJur as the number of the bit to read.
    postJur = currPostIndex = right;
    labJur->SetText(Utility::LocalizationText::GetDanceClubJur(right));
    RefreshStatusByRight(rights);
}

// A right's enum value is its bit number. With rights 10, binary 1010, the toggles of rights 1 and
// 3 are on and that of right 2 is off. OnOkClick packs the bits the same way, so the two must
// change together.
void UI_CellUpdatePostJur::RefreshStatusByRight(uint32_t rights) {
    PATCHABLE(UI_CellUpdatePostJur::RefreshStatusByRight, rights);
    toggle->SetValueSilently(((rights >> static_cast<int>(postJur)) & 1u) != 0);
}

bool UI_CellUpdatePostJur::IsSelect() const {
    PATCHABLE(UI_CellUpdatePostJur::IsSelect);
    return toggle->Value();
}

// ---- The window

WINDOW(UI_UpdatePostWnd, ui_update_post);

void UI_UpdatePostWnd::CreateWnd(const Client::UpdatePost& post) {
    PATCHABLE_STATIC(UI_UpdatePostWnd::CreateWnd, post);
    UIManager::Show<UI_UpdatePostWnd>(post);
}

void UI_UpdatePostWnd::InitWndOnAwake() {
    PATCHABLE(UI_UpdatePostWnd::InitWndOnAwake);
    for (const Bound<Node>& button : {btnClose, btnCancel, btnMask}) {
        WhenClicked(button, Bind(this, &UI_UpdatePostWnd::OnCloseClick));
    }
    WhenClicked(btnOk, Bind(this, &UI_UpdatePostWnd::OnOkClick));
    inputPostName->onSubmit.Add(Bind(this, &UI_UpdatePostWnd::OnPostNameSubmit));
    // These three cells are the templates given to the pools below, and aren't shown themselves.
    for (Node* cell : {&cellPostIcon->GetNode(), &cellPostLevel->GetNode(), &cellPostJur->GetNode()}) {
        cell->SetActive(false);
    }
    iconPool = MonoPool<UI_CellUpdatePostIcon>(cellPostIcon, gridIcon);
    levelPool = MonoPool<UI_CellUpdatePostLevel>(cellPostLevel, gridLevel);
    jurPool = MonoPool<UI_CellUpdatePostJur>(cellPostJur, gridJur);
}

void UI_UpdatePostWnd::Listen(Listening& on) {
    PATCHABLE(UI_UpdatePostWnd::Listen, on);
    on.Event<Event::AddPostResEventArgs>(Bind(this, &UI_UpdatePostWnd::OnAddPostRes));
    on.Event<Event::ChangePostResEventArgs>(Bind(this, &UI_UpdatePostWnd::OnChangePostRes));
}

// The order matters: ShowOriginInfo looks the post up by currUpdatePost and sets currPostInfo,
// currLevel and currIconIndex, which the three fillers after it read. Without a request nothing is
// filled.
void UI_UpdatePostWnd::OnShow(const Client::UpdatePost* post) {
    PATCHABLE(UI_UpdatePostWnd::OnShow, post);
    if (!post) return;
    currUpdatePost = *post;
    currPostType = post->postType;
    ShowUIFormat(*post);
    labTitle->SetText(Localize(currPostType == ePostType::AddPost ? "添加职位" : "修改职位"));
    ShowOriginInfo();
    ShowLevel();
    ShowJur();
    ShowIcon();
}

// Changing post 1 or 3 hides both nodes, changing post 2 shows the number alone, and changing a
// post such as 7 shows both. Adding shows both, whatever id the request carries.
void UI_UpdatePostWnd::ShowUIFormat(const Client::UpdatePost& post) {
    PATCHABLE(UI_UpdatePostWnd::ShowUIFormat, post);
    const bool isFixed = post.postType == ePostType::ModifyPost && post.postId >= kLeaderPost &&
                         post.postId <= kMemberPost;
    numNode->SetActive(!isFixed || post.postId == kViceLeaderPost);
    hideNode->SetActive(!isFixed);
}

// True when the level, icon and rights must come from the stored post instead of the cells. It
// reads the node's own active flag, the one ShowUIFormat set, so that must have run first.
bool UI_UpdatePostWnd::KeepsHiddenPart() const {
    PATCHABLE(UI_UpdatePostWnd::KeepsHiddenPart);
    return !hideNode->IsActiveSelf() && currPostInfo != nullptr;
}

void UI_UpdatePostWnd::ShowOriginInfo() {
    PATCHABLE(UI_UpdatePostWnd::ShowOriginInfo);
    currPostInfo = Clients().CDanceClub().GetPostInfoFromAllPostById(currUpdatePost.postId);
    // No stored post, as when adding one: the fields start empty, with the lowest level and the
    // first icon chosen.
    if (!currPostInfo) {
        inputPostName->SetText("");
        inputPostNum->SetText("");
        currLevel = kLowestLevel;
        currIconIndex = 1;
        return;
    }
    inputPostName->SetText(currPostInfo->m_strName);
    // A count of 0 shows as an empty field, which CheckPost in turn reads as the club's upper
    // limit.
    inputPostNum->SetText(currPostInfo->m_nCount != 0 ? std::to_string(currPostInfo->m_nCount) : "");
    currIconIndex = currPostInfo->m_nIcon;
    // Stored levels 0 to 2 fall back to kLowestLevel, while 3 and above are kept.
    currLevel = currPostInfo->m_nLevel > 2 ? currPostInfo->m_nLevel : kLowestLevel;
}

// Both ends of the range get a cell. The selection is set after ShowUI, which clears it.
void UI_UpdatePostWnd::ShowLevel() {
    PATCHABLE(UI_UpdatePostWnd::ShowLevel);
    for (int level = kLowestLevel; level <= kHighestLevel; ++level) {
        UI_CellUpdatePostLevel& cell = levelPool.GetOne();
        cell.ShowUI(level, Handle<UI_UpdatePostWnd>(this));
        cell.SetSelectStatus(level == currLevel);
    }
    Reposition(*gridLevel);
}

// Offers only the rights listed in the custom post's row. The loop runs over the enum, so cells
// come in enum order whatever the table's: a row listing 3 and 1 gives 1, then 3. A listed number
// above UpdateAnnouncement gets no cell. Without a stored post, every toggle starts off.
void UI_UpdatePostWnd::ShowJur() {
    PATCHABLE(UI_UpdatePostWnd::ShowJur);
    const auto row = Config_t_dance_troupe_post::Instance()->GetConfig(kCustomPostRow);
    if (!row) return Log::Warning("The post table has no row {} of the rights a post may have", kCustomPostRow);
    const std::vector<int32_t> offered = Utility::ConvertExcel::ParseIntArray(row->f_PositionRight);
    const uint32_t rights = currPostInfo ? currPostInfo->m_nRights : 0;
    for (int right = 1; right <= static_cast<int>(eJurisdiction::UpdateAnnouncement); ++right) {
        if (std::ranges::find(offered, right) == offered.end()) continue;
        jurPool.GetOne().ShowUI(static_cast<eJurisdiction>(right), rights);
    }
    Reposition(*gridJur);
}

// Icons are numbered from 1, and the same number names the sprite, marks the choice and is sent
// with the post.
void UI_UpdatePostWnd::ShowIcon() {
    PATCHABLE(UI_UpdatePostWnd::ShowIcon);
    for (int icon = 1; icon <= iconMaxCount; ++icon) {
        UI_CellUpdatePostIcon& cell = iconPool.GetOne();
        cell.ShowUI(icon, Handle<UI_UpdatePostWnd>(this));
        cell.SetSelectStatus(icon == currIconIndex);
    }
    Reposition(*gridIcon);
}

// Every cell in the pool's list is compared with the new choice, which clears the old mark without
// remembering its cell.
void UI_UpdatePostWnd::OnPostIconClick(UI_CellUpdatePostIcon& cell) {
    PATCHABLE(UI_UpdatePostWnd::OnPostIconClick, cell);
    currIconIndex = cell.IconId();
    for (const Handle<UI_CellUpdatePostIcon>& shown : iconPool.ListData()) {
        if (shown) shown->SetSelectStatus(shown->IconId() == currIconIndex);
    }
}

void UI_UpdatePostWnd::OnPostLevelClick(UI_CellUpdatePostLevel& cell) {
    PATCHABLE(UI_UpdatePostWnd::OnPostLevelClick, cell);
    currLevel = cell.Level();
    for (const Handle<UI_CellUpdatePostLevel>& shown : levelPool.ListData()) {
        if (shown) shown->SetSelectStatus(shown->Level() == currLevel);
    }
}

void UI_UpdatePostWnd::OnPostNameSubmit() {
    PATCHABLE(UI_UpdatePostWnd::OnPostNameSubmit);
    inputPostName->SetText(StripMarkup(inputPostName->Text()));
}

// Returns the message that refuses the input, or nothing when it is valid; capacity is meaningful
// only in the latter case. With a limit of 50 and 6 holders of the post, an empty text gives 50,
// "0" is refused as too low, "60" as over the limit and "5" as fewer than the holders, while "6"
// passes.
std::optional<std::string> UI_UpdatePostWnd::CheckPost(const std::string& name, const std::string& capacityText,
                                                       uint32_t postId, uint16_t& capacity) {
    PATCHABLE_STATIC(UI_UpdatePostWnd::CheckPost, name, capacityText, postId, capacity);
    if (name.empty()) return Localize("请输入职位名称!");
    // The word search works on a copy, and the word it finds is put into the message.
    std::string checked = name;
    std::string word;
    if (Config_t_sensitive::Instance()->IsContainSensitiveWords(checked, word)) {
        return Utility::Text::FormatLocalized("含敏感字符[FFFF00]{0}[-]，请重新输入", Literal(word));
    }
    Client::ClientDanceClub& club = Clients().CDanceClub();
    const uint16_t limit = club.PostMemberUpperLimit();
    // Text that doesn't parse becomes 0, so it gets the same refusal as a typed 0.
    capacity = capacityText.empty() ? limit : TryParse<uint16_t>(capacityText).value_or(0);
    if (capacity == 0) return Localize("职位人数最少为 1");
    if (capacity > limit) return Utility::Text::FormatLocalized("人数超出舞团人数上限，上限是 {0}", limit);
    // Id 0 stands for a post not yet added, which has no holders to make room for.
    const size_t holders = postId == 0 ? 0 : club.GetPostMemberListByPostId(postId).size();
    if (capacity < holders) {
        return Utility::Text::FormatLocalized("设置的人数少于职位的当前人数，当前人数是 {0}", holders);
    }
    return std::nullopt;
}

// A refused input shows its message and leaves the window open with everything typed. Sending
// doesn't close it either: that waits for the answer's event.
void UI_UpdatePostWnd::OnOkClick() {
    PATCHABLE(UI_UpdatePostWnd::OnOkClick);
    const bool isNew = currPostType == ePostType::AddPost;
    uint16_t capacity = 0;
    const std::string name = inputPostName->Text();
    if (const auto refusal = CheckPost(name, inputPostNum->Text(), isNew ? 0 : currUpdatePost.postId, capacity)) {
        return UIMessageMgr::ShowMessageTips(*refusal);
    }
    DanceTroupePost post;
    post.m_strName = name;
    post.m_nCount = capacity;
    if (KeepsHiddenPart()) {
        // The fixed posts' icon, level and rights are not on the screen: they stay as the post has them.
        post.m_nLevel = currPostInfo->m_nLevel;
        post.m_nIcon = currPostInfo->m_nIcon;
        post.m_nRights = currPostInfo->m_nRights;
    } else {
        post.m_nLevel = static_cast<uint8_t>(currLevel);
        post.m_nIcon = static_cast<uint8_t>(currIconIndex);
        for (const Handle<UI_CellUpdatePostJur>& cell : jurPool.ListData()) {
            // Ticked rights 1 and 3 add 2 and 8, so 10 is sent. Rights that have no cell are not
            // set.
            if (cell && cell->IsSelect()) post.m_nRights |= 1u << static_cast<int>(cell->CurrPostIndex());
        }
    }
    Client::ClientDanceClub& club = Clients().CDanceClub();
    // A new post goes out without an id of its own; only a change names the post it applies to.
    if (isNew) return club.SendAddPost(post);
    if (!club.CurrSelectDancePostInfo) return;
    post.m_nID = club.CurrSelectDancePostInfo->m_nID;
    club.SendChangePost(post);
}

void UI_UpdatePostWnd::OnCloseClick() {
    PATCHABLE(UI_UpdatePostWnd::OnCloseClick);
    Close();
}

// The next opening takes cells from the pools again, so this one's go back first. Otherwise old
// cells would remain in the lists that the click handlers and OnOkClick walk through.
void UI_UpdatePostWnd::OnHideWnd() {
    PATCHABLE(UI_UpdatePostWnd::OnHideWnd);
    OpenedWith::OnHideWnd();
    iconPool.FreeAll();
    levelPool.FreeAll();
    jurPool.FreeAll();
}

void UI_UpdatePostWnd::OnAddPostRes() {
    PATCHABLE(UI_UpdatePostWnd::OnAddPostRes);
    Close();
    UIMessageMgr::ShowMessageTips(Localize("添加职位成功!"));
}

void UI_UpdatePostWnd::OnChangePostRes() {
    PATCHABLE(UI_UpdatePostWnd::OnChangePostRes);
    Close();
    UIMessageMgr::ShowMessageTips(Localize("修改职位成功!"));
}

int UI_UpdatePostWnd::CurrIconIndex() const {
    SCRIPT_CALLABLE(UI_UpdatePostWnd::CurrIconIndex);
    return currIconIndex;
}

int UI_UpdatePostWnd::CurrLevel() const {
    SCRIPT_CALLABLE(UI_UpdatePostWnd::CurrLevel);
    return currLevel;
}

// The same right as postJur, as ShowUI sets both at once; OnOkClick uses it as the bit to set.
eJurisdiction UI_CellUpdatePostJur::CurrPostIndex() const {
    SCRIPT_CALLABLE(UI_CellUpdatePostJur::CurrPostIndex);
    return currPostIndex;
}

int UI_CellUpdatePostLevel::Level() const {
    SCRIPT_CALLABLE(UI_CellUpdatePostLevel::Level);
    return level;
}

int UI_CellUpdatePostIcon::IconId() const {
    SCRIPT_CALLABLE(UI_CellUpdatePostIcon::IconId);
    return iconId;
}

}  // namespace Modules::UI
