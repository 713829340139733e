/*
 * Runs a strip of tabs that scrolls a picked tab into view and then reports that tab's pool id
 * through a callback. Init takes tabs from a pool, keys them by position from 0, and selects the
 * first one. Clicks and that first selection both go through DoClickEvent, which puts every tab
 * back to rest and starts one routine that lifts the chosen tab, moves the slider and calls back
 * last. Measure reads the view's sizes a frame after the start, and until then the scrollable
 * width stays 0, so nothing scrolls. Release must run before the strip is filled again.
 */
#include "features/activity/designerstore/ui/UI_ActivityDesignerToggleGroup.h"

#include "core/script/Patchable.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "ui/animation/Tween.h"
#include "ui/widgets/TextureCtrl.h"

namespace Modules::UI {
namespace {

constexpr std::string_view kTabFolder = "Activity/";
/// How far past a tab's edge the strip scrolls, so that its neighbour peeks in.
constexpr float kScrollMargin = 100;
/// Each arrow scrolls as five steps of the mouse wheel; positive steps go towards the start.
constexpr float kArrowWheelSteps = 5;
/// The arrows show while there is more than a tenth of the strip to see on their side.
constexpr float kArrowEdge = 0.1f;

}  // namespace

// ---- One tab

REFLECT(UI_ActivityDesignerToggleItem);

void UI_ActivityDesignerToggleItem::OnCreate() {
    PATCHABLE(UI_ActivityDesignerToggleItem::OnCreate);
    WhenClicked(GetNode(), Bind(this, &UI_ActivityDesignerToggleItem::OnClickSelf));
}

void UI_ActivityDesignerToggleItem::Init(UI_ActivityDesignerToggleGroup& group, int32_t key, const std::string& title,
                                         const std::string& picture) {
    PATCHABLE(UI_ActivityDesignerToggleItem::Init, group, key, title, picture);
    m_group = group;
    m_nKey = key;
    GetNode().SetName("tab" + std::to_string(key));
    // The title is the collection's own name, the same in every language.
    m_txtDes->SetText(title);
    m_picBG->Show(picture, kTabFolder);
}

// Needs the grid to have placed the tab already. Reset and the bounce both work from this
// position, so marking a lifted tab would raise it further at each selection.
void UI_ActivityDesignerToggleItem::MarkDefPos() {
    PATCHABLE(UI_ActivityDesignerToggleItem::MarkDefPos);
    m_v3NormalPos = GetNode().LocalPosition();
}

void UI_ActivityDesignerToggleItem::SetHighLight(bool isHighLight) {
    PATCHABLE(UI_ActivityDesignerToggleItem::SetHighLight, isHighLight);
    for (const Handle<Node>& node : m_objHighLight) {
        if (node) node->SetActive(isHighLight);
    }
    for (const Handle<Node>& node : m_objNormal) {
        if (node) node->SetActive(!isHighLight);
    }
    m_txtDes->SetColor(isHighLight ? m_cHighLight : m_cNormal);
}

// The bounce is stopped first, so that it can't move the tab again after it is back at rest.
void UI_ActivityDesignerToggleItem::Reset() {
    PATCHABLE(UI_ActivityDesignerToggleItem::Reset);
    m_itorAni.Stop();
    GetNode().SetLocalPosition(m_v3NormalPos);
    SetHighLight(false);
}

// The highlight changes at once and only the lift waits. The tab stands at rest during the delay.
void UI_ActivityDesignerToggleItem::PlayEnable(bool isDelay) {
    PATCHABLE(UI_ActivityDesignerToggleItem::PlayEnable, isDelay);
    SetHighLight(true);
    GetNode().SetLocalPosition(m_v3NormalPos);
    m_itorAni.Stop();
    m_itorAni = StartRoutine(ItorBounce(isDelay));
}

Routine UI_ActivityDesignerToggleItem::ItorBounce(bool isDelay) {
    PATCHABLE_ROUTINE(UI_ActivityDesignerToggleItem::ItorBounce, isDelay);
    if (isDelay) co_await Seconds(m_nHighLightAniDelay);
    const Vec3 rest = m_v3NormalPos;
    // With a rest y of 0 and a lift of 10, y eases from 0 towards 10. A duration of 0 skips the
    // loop, and the tab goes straight to its lifted place.
    for (float t = 0; t < m_nHighLightAniTime; t += Time::Delta()) {
        const float y = Tween::Expo::easeOut(t, rest.y, m_nHighLightMoveLen, m_nHighLightAniTime);
        GetNode().SetLocalPosition({rest.x, y, rest.z});
        co_await NextFrame();
    }
    // It stays lifted while it is selected.
    GetNode().SetLocalPosition({rest.x, rest.y + m_nHighLightMoveLen, rest.z});
}

void UI_ActivityDesignerToggleItem::Release() {
    PATCHABLE(UI_ActivityDesignerToggleItem::Release);
    m_itorAni.Stop();
    m_picBG->Clear();
}

void UI_ActivityDesignerToggleItem::OnClickSelf() {
    PATCHABLE(UI_ActivityDesignerToggleItem::OnClickSelf);
    if (!m_group) return Log::Error("UI_ToggleItem OnClickSelf, group can not be null.");
    m_group->DoClickEvent(m_nKey);
}

// ---- The strip

REFLECT(UI_ActivityDesignerToggleGroup);

// Tabs' total width less the view, plus the fade at both edges. Eight tabs of 200 in a view of
// 1000 with a fade of 10 give 1600 - 1000 + 20 = 620; three such tabs give a negative width,
// returned as 0.
float UI_ActivityDesignerToggleGroup::ScrollableWidth(size_t count, float oneWidth, float viewWidth, float softWidth) {
    PATCHABLE_STATIC(UI_ActivityDesignerToggleGroup::ScrollableWidth, count, oneWidth, viewWidth, softWidth);
    const float width = oneWidth * static_cast<float>(count) - viewWidth + 2 * softWidth;
    return width < 0 ? 0 : width;
}

// A tab wholly in view leaves the slider where it is. Otherwise the target is a share of allWidth:
// with tabs of 200, a view of 1000 starting at 0 and allWidth 620, the tab at 1000 to 1200 gives
// (1200 - 1000 + 100) / 620, about 0.48. The result isn't clamped: with the view at 300, the first
// tab gives -100 / 620, about -0.16.
float UI_ActivityDesignerToggleGroup::TargetFor(float current, float tabStart, float tabEnd, float viewStart,
                                                float viewWidth, float allWidth) {
    PATCHABLE_STATIC(UI_ActivityDesignerToggleGroup::TargetFor, current, tabStart, tabEnd, viewStart, viewWidth,
                     allWidth);
    const float viewEnd = viewStart + viewWidth;
    if (tabStart >= viewStart && tabEnd <= viewEnd) return current;
    // Also guards the divisions below, as the width is 0 before Measure has run and whenever the
    // tabs all fit.
    if (allWidth <= 0) return 0;
    if (tabStart < viewStart) return (tabStart - kScrollMargin) / allWidth;
    return (tabEnd - viewWidth + kScrollMargin) / allWidth;
}

void UI_ActivityDesignerToggleGroup::OnCreate() {
    PATCHABLE(UI_ActivityDesignerToggleGroup::OnCreate);
    m_itemPool = MonoPool<UI_ActivityDesignerToggleItem>(Handle<UI_ActivityDesignerToggleItem>(m_preItems),
                                                         Handle<Node>(m_grid->GetNode()), &GetNode());
    m_preItems->GetNode().SetActive(false);
    WhenClicked(m_objClickBack, Bind(this, &UI_ActivityDesignerToggleGroup::OnClickBack));
    WhenClicked(m_objClickNext, Bind(this, &UI_ActivityDesignerToggleGroup::OnClickNext));
    m_nOneWidth = m_grid->cellWidth;
}

void UI_ActivityDesignerToggleGroup::OnFirstFrame() {
    PATCHABLE(UI_ActivityDesignerToggleGroup::OnFirstFrame);
    if (!m_measured) StartRoutine(Measure());
}

// Works whether Init came before or after it: here the width is taken from the tabs present, and a
// later Init works it out again because m_measured is set. The x read here counts as the
// unscrolled position in TargetScrollPos.
Routine UI_ActivityDesignerToggleGroup::Measure() {
    PATCHABLE_ROUTINE(UI_ActivityDesignerToggleGroup::Measure);
    // The panel has its size once the layout has run for a frame.
    co_await NextFrame();
    m_measured = true;
    m_nStartX = m_scrollView->GetNode().LocalPosition().x;
    m_nViewWidth = m_scrollView->GetPanel().ClipSize().x;
    m_nSoftWidth = m_scrollView->GetPanel().Softness().x;
    m_nAllWidth = ScrollableWidth(m_dicItems.size(), m_nOneWidth, m_nViewWidth, m_nSoftWidth);
    if (m_nAllWidth == 0) ShowArrows(false);
}

// The key is the index in `infos`, which TargetScrollPos relies on to find a tab's place; the pool
// id is kept apart in m_dicKeys. An empty list still selects key 0, which logs errors and never
// calls back.
void UI_ActivityDesignerToggleGroup::Init(const std::vector<OneInfo>& infos, Action<uint8_t> onClickTab) {
    PATCHABLE(UI_ActivityDesignerToggleGroup::Init, infos, onClickTab);
    m_Slider->SetValue(0);
    m_onClickTab = std::move(onClickTab);
    for (size_t k = 0; k < infos.size(); ++k) {
        const auto key = static_cast<int32_t>(k);
        UI_ActivityDesignerToggleItem& tab = m_itemPool.GetOne();
        tab.Init(*this, key, infos[k].m_strTitle, infos[k].m_strBG);
        m_dicItems.insert_or_assign(key, Handle<UI_ActivityDesignerToggleItem>(tab));
        m_dicKeys.insert_or_assign(key, infos[k].m_nPoolID);
    }
    m_grid->Reposition();
    // Has to come after Reposition, which places the tabs, and before DoClickEvent, whose Reset
    // moves each tab to its marked position.
    for (const auto& [key, tab] : m_dicItems) {
        if (tab) tab->MarkDefPos();
    }
    if (m_measured) {
        m_nAllWidth = ScrollableWidth(m_dicItems.size(), m_nOneWidth, m_nViewWidth, m_nSoftWidth);
        ShowArrows(m_nAllWidth > 0);
    }
    DoClickEvent(0);
}

// Stopping the earlier routine means that a second click during the scroll drops the first tab's
// callback. Clicking the selected tab again replays the bounce and calls back again.
void UI_ActivityDesignerToggleGroup::DoClickEvent(int32_t key) {
    PATCHABLE(UI_ActivityDesignerToggleGroup::DoClickEvent, key);
    m_nSelectKey = key;
    for (const auto& [position, tab] : m_dicItems) {
        if (tab) tab->Reset();
    }
    m_nScrollPos = m_Slider->Value();
    m_itorSelect.Stop();
    m_itorSelect = StartRoutine(ItorCheckSpringEnd());
}

int32_t UI_ActivityDesignerToggleGroup::SelectKey() const {
    SCRIPT_CALLABLE(UI_ActivityDesignerToggleGroup::SelectKey);
    return m_nSelectKey;
}

float UI_ActivityDesignerToggleGroup::TargetScrollPos() const {
    PATCHABLE(UI_ActivityDesignerToggleGroup::TargetScrollPos);
    // The scroll view's node moves as the strip scrolls, so the distance from its starting x is
    // where the view begins: a start of 50 and a present x of -250 give 300.
    const float viewStart = m_nStartX - m_scrollView->GetNode().LocalPosition().x;
    const float tabStart = static_cast<float>(m_nSelectKey) * m_nOneWidth;
    return TargetFor(m_Slider->Value(), tabStart, tabStart + m_nOneWidth, viewStart, m_nViewWidth, m_nAllWidth);
}

Routine UI_ActivityDesignerToggleGroup::ItorCheckSpringEnd() {
    PATCHABLE_ROUTINE(UI_ActivityDesignerToggleGroup::ItorCheckSpringEnd);
    m_nScrollPos = TargetScrollPos();
    const float from = m_Slider->Value();
    const float change = m_nScrollPos - from;
    const int32_t key = m_nSelectKey;
    const auto tab = m_dicItems.find(key);
    if (tab != m_dicItems.end() && tab->second) {
        // The bounce waits only when the strip really has to move. A slider already at 0 with a
        // target below 0 has nowhere to go, so the tab lifts at once.
        const bool immediate = (from == 0 && change < 0) || change == 0;
        tab->second->PlayEnable(!immediate);
    } else {
        Log::Error("UI_ActivityDesignerToggleGroup ItorCheckSpringEnd, m_dicItems no key : {}", key);
    }
    if (change != 0) {
        for (float t = 0; t < m_nAniTimeLen; t += Time::Delta()) {
            m_Slider->SetValue(Tween::Expo::easeOut(t, from, change, m_nAniTimeLen));
            co_await NextFrame();
        }
    }
    // Reached only after the scroll, so the owner changes its page once the strip has arrived.
    // With no scroll needed, it follows without waiting a frame.
    const auto pool = m_dicKeys.find(key);
    if (pool == m_dicKeys.end()) {
        Log::Error("UI_ActivityDesignerToggleGroup ItorCheckSpringEnd, m_dicKeys no key : {}", key);
        co_return;
    }
    // The callback is called through a local copy, which stays valid even if the call leads back
    // to Init and replaces the member.
    if (const Action<uint8_t> onClickTab = m_onClickTab) onClickTab(pool->second);
}

void UI_ActivityDesignerToggleGroup::OnUpdate() {
    PATCHABLE(UI_ActivityDesignerToggleGroup::OnUpdate);
    // With nothing to scroll, the arrows stay as ShowArrows left them.
    if (m_nAllWidth <= 0) return;
    m_nScrollPos = m_Slider->Value();
    m_objClickBack->SetActive(m_nScrollPos > kArrowEdge);
    m_objClickNext->SetActive(m_nScrollPos < 1 - kArrowEdge);
}

void UI_ActivityDesignerToggleGroup::ShowArrows(bool shown) {
    PATCHABLE(UI_ActivityDesignerToggleGroup::ShowArrows, shown);
    m_objClickBack->SetActive(shown);
    m_objClickNext->SetActive(shown);
}

void UI_ActivityDesignerToggleGroup::OnClickBack() {
    PATCHABLE(UI_ActivityDesignerToggleGroup::OnClickBack);
    m_scrollView->Scroll(kArrowWheelSteps);
}

void UI_ActivityDesignerToggleGroup::OnClickNext() {
    PATCHABLE(UI_ActivityDesignerToggleGroup::OnClickNext);
    m_scrollView->Scroll(-kArrowWheelSteps);
}

// The selection routine is stopped first, so no callback arrives for a tab already given back.
// Each tab drops its picture before the maps are emptied, since they hold the handles. Clearing
// both maps also keeps old keys from outliving a refill with fewer tabs.
void UI_ActivityDesignerToggleGroup::Release() {
    PATCHABLE(UI_ActivityDesignerToggleGroup::Release);
    m_itorSelect.Stop();
    for (const auto& [key, tab] : m_dicItems) {
        if (tab) tab->Release();
    }
    m_dicItems.clear();
    m_dicKeys.clear();
    m_itemPool.FreeAll();
}

}  // namespace Modules::UI
