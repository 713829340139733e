/*
 * Shows a list of notices as tabs and the chosen one as text or as a picture. The first showing
 * asks the server for the list; the reply reaches GetNotcieCallBack, which starts InitTagList to
 * build one tab a frame and open the first. A choice then runs from SetNoticeContent through
 * SetNoticeArea to DisplayNotice. A tab's node name carries the notice id between building and
 * choosing. For a picture, DisplayNotice also stores the type and target that OnClickPicture reads
 * later.
 */
#include "features/activity/ui/NoticCenterGroupCtr.h"

#include "commons/function/FunctionOpen.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Strings.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_activity_notice.h"
#include "engine/base/Log.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Node.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/pointer/Listener.h"
#include "features/activity/ClientActivity.h"
#include "platform/Browser.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/widgets/UI_TagManager.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

using namespace Common;

namespace {

constexpr std::string_view kPictures = "Activity/";

// Compared directly with the table's f_NoticeType, so the order of the names fixes their meaning:
// 0 is text, 1 a picture with a web link, 2 a picture that opens a game function.
enum ENoticeType : uint32_t { eNoraml, ePicUrl, eSystemJump };

/// The badge of a notice's tab by its kind: activity, dance club or system.
struct Badge {
    const char* kind;
    const char* text;
};
// Indexed by the row's f_SignType, so the order must match the table's numbers: 1 gives the sprite
// "Group_Sign" and the second text.
constexpr Badge kBadges[] = {{"Activity", "活动"}, {"Group", "舞团"}, {"System", "系统"}};
constexpr const char* kBadgeSprite = "{0}_Sign";

UI_TagManager* TagsOf(Node& root) {
    const auto tags = root.GetComponent<UI_TagManager>();
    return tags ? &*tags : nullptr;
}

}  // namespace

REFLECT(NoticCenterGroupCtr);

void NoticCenterGroupCtr::Show(bool show) {
    PATCHABLE(NoticCenterGroupCtr::Show, show);
    UI_TagManager* tags = TagsOf(*mTabRoot);
    // IsInit turns true only when a list arrives, so showings before that ask again, while
    // m_listening keeps the choice handler from being added twice.
    if (!IsInit && show) {
        Clients().CActivity().SendActivityNoticeGet();
        if (tags && !m_listening) tags->onChooseHandle.Add(Bind(this, &NoticCenterGroupCtr::SetNoticeContent));
        m_listening = tags != nullptr;
    }
    // Before the list has come there are no tabs and this is skipped; InitTagList opens the first
    // notice itself once the tabs exist.
    if (tags && show && !tags->TagArray().empty()) {
        tags->SetSelectedIndex(0);
        SetNoticeContent(0);
    }
    GetNode().SetActive(show);
}

void NoticCenterGroupCtr::GetNotcieCallBack(const std::vector<uint8_t>& ids) {
    PATCHABLE(NoticCenterGroupCtr::GetNotcieCallBack, ids);
    mNoticeList = ids;
    IsInit = true;
    StartRoutine(InitTagList());
}

void NoticCenterGroupCtr::ClearTabs() {
    PATCHABLE(NoticCenterGroupCtr::ClearTabs);
    // Each list replaces the tabs of the one before.
    if (UI_TagManager* tags = TagsOf(*mTabRoot)) tags->ClearAllTagArray();
    for (const Handle<Node>& tab : m_tabs) {
        if (tab) tab->Destroy();
    }
    m_tabs.clear();
}

Routine NoticCenterGroupCtr::InitTagList() {
    PATCHABLE_ROUTINE(NoticCenterGroupCtr::InitTagList);
    ClearTabs();
    mTabTemplate->SetActive(false);
    // A copy, because the routine runs over several frames and a new reply may replace mNoticeList
    // in the meantime.
    const std::vector<uint8_t> ids = mNoticeList;
    int index = 0;
    for (const Item_t_activity_notice* row : Config_t_activity_notice::Instance()->ConfigDic()) {
        if (std::ranges::count(ids, static_cast<uint8_t>(row->f_ID)) == 0) continue;
        Node& tab = Instantiate(*mTabTemplate, *mTabRoot);
        // SetNoticeContent reads the id back from this name, so it has to stay a plain number.
        tab.SetName(std::to_string(row->f_ID));
        SetCellTagInfo(tab, *row);
        const auto cell = tab.GetComponent<UI_Tag_Cell>();
        // The index grows in step with m_tabs, so it is also the tab's place there. Rows that are
        // skipped use up no index.
        if (cell) cell->customIndex = index;
        tab.SetActive(true);
        m_tabs.emplace_back(tab);
        if (UI_TagManager* tags = TagsOf(*mTabRoot); tags && cell) tags->AddTabSet({.m_Cell = cell, .m_Panel = {}});
        ++index;
        co_await EndOfFrame();
    }
    // Laid out once, after the last tab is in place.
    if (const auto grid = mTabRoot->GetComponent<Grid>()) grid->Reposition();
    mEmpty->SetActive(index == 0);
    // Both areas start hidden, so an empty list leaves just mEmpty on view; otherwise
    // DisplayNotice switches on the area it needs.
    mTextArea->SetActive(false);
    mPicArea->SetActive(false);
    if (index == 0) co_return;
    if (UI_TagManager* tags = TagsOf(*mTabRoot)) tags->SetSelectedIndex(0);
    SetNoticeContent(0);
}

void NoticCenterGroupCtr::SetCellTagInfo(Node& tab, const Item_t_activity_notice& row) {
    PATCHABLE(NoticCenterGroupCtr::SetCellTagInfo, tab, row);
    for (const char* name : {"name0", "name1"}) {
        if (const auto label = tab.FindDescendant(name)) label->GetComponent<Label>()->SetText(row.f_Name());
    }
    // A sign type past the end of the table gives no badge: the sprite is hidden and the badge
    // labels are blanked.
    const Badge* badge = row.f_SignType < std::size(kBadges) ? &kBadges[row.f_SignType] : nullptr;
    if (const auto sprite = tab.FindDescendant("badge")) {
        sprite->SetActive(badge != nullptr);
        if (badge) sprite->GetComponent<Sprite>()->SetSpriteName(Utility::Text::Format(kBadgeSprite, badge->kind));
    }
    for (const char* name : {"badgeLabel0", "badgeLabel1"}) {
        if (const auto label = tab.FindDescendant(name))
            label->GetComponent<Label>()->SetText(badge ? Localized(badge->text) : "");
    }
}

void NoticCenterGroupCtr::SetNoticeContent(int index) {
    PATCHABLE(NoticCenterGroupCtr::SetNoticeContent, index);
    // The index comes from the tab bar, so it is checked against the list, and a tab whose node is
    // gone is passed over too.
    if (index < 0 || index >= std::ssize(m_tabs) || !m_tabs[index]) return;
    const std::optional<uint32_t> id = TryParse<uint32_t>(m_tabs[index]->Name());
    if (id) SetNoticeArea(*id);
}

void NoticCenterGroupCtr::SetNoticeArea(uint32_t id) {
    PATCHABLE(NoticCenterGroupCtr::SetNoticeArea, id);
    const auto row = Config_t_activity_notice::Instance()->GetConfig(id);
    if (!row) return Log::Warning("NoticCenterGroupCtr SetNoticeArea, no notice {}", id);
    DisplayNotice(*row);
}

void NoticCenterGroupCtr::DisplayNotice(const Item_t_activity_notice& row) {
    PATCHABLE(NoticCenterGroupCtr::DisplayNotice, row);
    switch (row.f_NoticeType) {
        case eNoraml:
            mPicArea->SetActive(false);
            mTextArea->SetActive(true);
            mTitle->SetText(row.f_Name());
            mContent->SetText(row.f_Content());
            mTime->SetText(row.f_StartTimes);
            return;
        case ePicUrl:
        case eSystemJump: {
            mPicArea->SetActive(true);
            mTextArea->SetActive(false);
            // The parts are views into this string, so it has to stay alive for as long as they
            // are read.
            const std::string content = row.f_Content();
            const std::vector<std::string_view> parts = Split(content, '|');
            mPicture->Show(std::string(parts.front()), kPictures);
            m_pictureType = row.f_NoticeType;
            // Content has the form picture|target: "banner|shop" shows banner and keeps shop for
            // the click. "banner" alone still shows its picture, but the target is empty and a
            // click does nothing.
            m_target = parts.size() > 1 ? std::string(parts[1]) : std::string();
            if (m_target.empty()) Log::Warning("NoticCenterGroupCtr DisplayNotice, notice {} has no target", row.f_ID);
            WhenClicked(mPicture->GetNode(), Bind(this, &NoticCenterGroupCtr::OnClickPicture));
            return;
        }
        // An unknown type leaves both areas as they were.
        default: return;
    }
}

void NoticCenterGroupCtr::OnClickPicture() {
    PATCHABLE(NoticCenterGroupCtr::OnClickPicture);
    if (m_target.empty()) return;
    // A link from the data opens only as a web page.
    if (m_pictureType == ePicUrl) return static_cast<void>(Platform::OpenWebLink(m_target));
    // Hiding the hub clears the picture but not m_target, so the target can still be read on the
    // next line.
    UIManager::HideUIWnd(UIFlag::ui_activity_hub);
    FunctionOpen::Instance().OpenFunction(m_target);
}

void NoticCenterGroupCtr::Hide() {
    PATCHABLE(NoticCenterGroupCtr::Hide);
    mPicture->Clear();
}

}  // namespace Modules::UI
