/*
 * Builds the buttons that open the HUD's functions, and shows or hides them in groups. At creation
 * an icon takes its sort position, hint and count-down from `ClientHUD`, and a click goes back
 * there as `OpenFunction`. Creation must come before `OnEnable`, because it decides whether the
 * icon listens for count-down events at all. In its first frame a group gathers the icons below it
 * and hands each its `ReSort`, through which an icon reports that its count-down has ended. The
 * group then asks `ClientHUD` which icons are active and has the grid lay out again.
 */
#include "features/hud/UI_MainFuncIcon.h"

#include <cmath>

#include "commons/player/PlayerEvents.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/timer/CustomTime.h"
#include "core/utility/Strings.h"
#include "data/tables/Config_t_hud_config.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/pointer/Listener.h"
#include "features/hud/ClientHUD.h"
#include "features/hud/HUDEvents.h"
#include "resources/loaders/ModelLoaders.h"
#include "ui/reddot/LittleRedPoint.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/widgets/NavControl.h"

namespace Modules::UI {
namespace {

using Client::ClientHUD;

/// What a count-down shows, up to days: "9天23:59:59".
constexpr std::u32string_view kCountDownCharacters = U"0123456789:天";
// In characters, not bytes: "9天23:59:59" takes ten, and two-digit days take the eleventh.
constexpr size_t kLongestCountDown = 11;

/// A name that sorts by `order`, which takes the place of a "{0}" or else goes in front.
std::string OrderedName(std::string name, int order) {
    // Only the first mark is replaced. With order 5, "btn{0}_bag" becomes "btn05_bag" and "bag"
    // becomes "05_bag"; order -3 gives "-03". The padding to two digits keeps 05 ahead of 10 when
    // names are compared as text.
    constexpr std::string_view kMark = "{0}";
    const std::string number = fmt::format("{}{:02}", order < 0 ? "-" : "", std::abs(order));
    const size_t mark = name.find(kMark);
    return mark == std::string::npos ? number + "_" + name : name.replace(mark, kMark.size(), number);
}

/// The more room the name takes, the lower the count-down goes.
float CountDownHeight(const Label& name) {
    // The lines split at '\n' and the printed lines are added up, and the sum picks the height. A
    // one-line name printed 16 high gives 1 + 1 = 2, hence -70. Larger sums stay at the last
    // entry, so the index cannot run past the array.
    constexpr float kLineHeight = 16;
    constexpr std::array kHeights{-30.f, -55.f, -70.f};
    const auto printedLines = static_cast<size_t>(std::ceil(name.PrintedSize().y / kLineHeight));
    const size_t lines = SplitNonEmpty(name.Text(), '\n').size() + printedLines;
    return kHeights[std::min(lines, kHeights.size() - 1)];
}

}  // namespace

REFLECT(UI_MainFuncIconBase);

HUDIconEnum UI_MainFuncIconBase::eFuncEnum() const {
    SCRIPT_CALLABLE(UI_MainFuncIconBase::eFuncEnum);
    return m_eFunEnum;
}

void UI_MainFuncIconBase::OnCreate() {
    PATCHABLE(UI_MainFuncIconBase::OnCreate);
    Node& node = GetNode();
    // Added to, since a fold-out listens to its icons as well.
    Listener::Of(node).onClick.Add(Bind(this, [this](Node&) { OnClick(); }));
    // The grid sorts by name, so this is what gives the icon its place in a group.
    node.SetName(OrderedName(node.Name(), Config_t_hud_config::Instance()->GetOrder(m_eFunEnum)));

    m_effectCtrl = node.GetOrAddComponent<EffectCtrl>();
    if (!m_strEffectName.empty()) m_effectCtrl->Show(m_strEffectName, EffectAssetBundleHelp::Subfolder_UI_Icon);
    AddRedPoints();
    if (const Handle<NavControl> nav = node.GetComponent<NavControl>()) {
        // The id is the enumerator's own name, so renaming an enumerator also renames the id that
        // navigation sees.
        nav->nodeId = EnumName(m_eFunEnum);
        nav->targetWidget = node.GetComponent<Widget>();
        nav->effectRoot = node;
    }

    const int32_t seconds = Clients().CHUD().GetCountDown(m_eFunEnum);
    // Zero or less means no count-down. `OnEnable` and `OnDisable` both go by this flag, so it
    // must not change between them, or subscribing and unsubscribing would no longer pair up.
    m_hasCountDown = seconds > 0;
    if (m_txtCountDown) m_txtCountDown->GetNode().SetActive(m_hasCountDown);
    RefreshCountDown(seconds);
    // Its digits are drawn now, in every place that they can take, rather than in the frames in which each shows first.
    if (m_txtCountDown && m_hasCountDown) m_txtCountDown->Prepare(kCountDownCharacters, kLongestCountDown);
}

void UI_MainFuncIconBase::AddRedPoints() {
    PATCHABLE(UI_MainFuncIconBase::AddRedPoints);
    const ClientHUD& hud = Clients().CHUD();
    hud.BindHintFunction(m_eFunEnum, GetNode());
    // A function without a hint condition gets no red point.
    if (const ClientHUD::Condition hint = hud.GetHintFunc(m_eFunEnum)) {
        LittleRedPointManager::Singleton().AddOne({GetNode(), ClientHUD::V3_MAIN_HUD_REDPOINT_POS, hint});
    }
}

void UI_MainFuncIconBase::OnEnable() {
    PATCHABLE(UI_MainFuncIconBase::OnEnable);
    if (m_hasCountDown) Events().Subscribe(Bind(this, &UI_MainFuncIconBase::OnRefreshCountDown));
}

void UI_MainFuncIconBase::OnDisable() {
    PATCHABLE(UI_MainFuncIconBase::OnDisable);
    // The event module can already be gone when the icon is disabled, and then there is nothing
    // left to unsubscribe from.
    if (!m_hasCountDown || !AppInterface::EventModule) return;
    Events().Unsubscribe(Bind(this, &UI_MainFuncIconBase::OnRefreshCountDown));
}

void UI_MainFuncIconBase::OnFirstFrame() {
    PATCHABLE(UI_MainFuncIconBase::OnFirstFrame);
    // The check here is the only one: `PlaceCountDown` uses the label without asking again.
    if (m_txtCountDown) StartRoutine(PlaceCountDown());
}

void UI_MainFuncIconBase::OnDestroy() {
    PATCHABLE(UI_MainFuncIconBase::OnDestroy);
    if (m_effectCtrl) m_effectCtrl->Clear();
}

void UI_MainFuncIconBase::OnClick() {
    PATCHABLE(UI_MainFuncIconBase::OnClick);
    Clients().CHUD().OpenFunction(m_eFunEnum);
}

Routine UI_MainFuncIconBase::PlaceCountDown() {
    PATCHABLE_ROUTINE(UI_MainFuncIconBase::PlaceCountDown);
    // The name is measured a frame later, so that text set during the first frame counts towards
    // its height. Only y is changed, and only this once, so a name that changes afterwards does
    // not move the count-down.
    co_await NextFrame();
    Node& label = m_txtCountDown->GetNode();
    Vec3 position = label.LocalPosition();
    position.y = CountDownHeight(*m_txtName);
    label.SetLocalPosition(position);
}

void UI_MainFuncIconBase::RefreshCountDown(int32_t seconds) {
    PATCHABLE(UI_MainFuncIconBase::RefreshCountDown, seconds);
    if (m_txtCountDown) m_txtCountDown->SetText(CustomTime::GetTimeFormat(seconds));
}

void UI_MainFuncIconBase::OnRefreshCountDown(const RefreshFuncIconCountDown& event) {
    PATCHABLE(UI_MainFuncIconBase::OnRefreshCountDown, event);
    // The event reaches every icon that listens, so each picks out its own. Zero is still written
    // as a time; a negative number means the end, which hides the label and lets the group decide
    // whether the icon stays.
    if (event.m_eFuncEnum != m_eFunEnum) return;
    if (event.m_nSec >= 0) return RefreshCountDown(event.m_nSec);
    if (m_txtCountDown) m_txtCountDown->GetNode().SetActive(false);
    m_callReSort(m_eFunEnum);
}

REFLECT(UI_MainFuncIconGroup);

// The fold-out of the main screen asks this too, so its button and the icons agree on what is on
// offer.
bool UI_MainFuncIconGroup::IsActive(HUDIconEnum icon) {
    PATCHABLE_STATIC(UI_MainFuncIconGroup::IsActive, icon);
    return Clients().CHUD().IsHUBIconActive(icon);
}

void UI_MainFuncIconGroup::OnEnable() {
    PATCHABLE(UI_MainFuncIconGroup::OnEnable);
    Events().Subscribe<MainFuncIconsChangedEventArgs>(Bind(this, &UI_MainFuncIconGroup::RefreshIcons));
    // An icon may be offered from a level on, as the survey is.
    Events().Subscribe<RefreshLevelEventArgs>(Bind(this, &UI_MainFuncIconGroup::RefreshIcons));
}

void UI_MainFuncIconGroup::OnDisable() {
    PATCHABLE(UI_MainFuncIconGroup::OnDisable);
    if (!AppInterface::EventModule) return;
    Events().Unsubscribe<MainFuncIconsChangedEventArgs>(Bind(this, &UI_MainFuncIconGroup::RefreshIcons));
    Events().Unsubscribe<RefreshLevelEventArgs>(Bind(this, &UI_MainFuncIconGroup::RefreshIcons));
}

void UI_MainFuncIconGroup::OnFirstFrame() {
    PATCHABLE(UI_MainFuncIconGroup::OnFirstFrame);
    // Until this has run the map is empty, and an event that comes earlier only repositions the
    // grid. The map holds one icon for a function: of two with the same one, the later found
    // replaces the earlier.
    for (UI_MainFuncIconBase* icon : GetNode().GetComponentsInTree<UI_MainFuncIconBase>()) {
        icon->m_callReSort = Bind(this, &UI_MainFuncIconGroup::ReSort);
        m_dicIcons[icon->eFuncEnum()] = icon;
    }
    RefreshIcons();
}

void UI_MainFuncIconGroup::RefreshIcons() {
    PATCHABLE(UI_MainFuncIconGroup::RefreshIcons);
    for (const auto& [function, icon] : m_dicIcons) icon->GetNode().SetActive(IsActive(function));
    // `None` because each icon has just been switched, which leaves only the layout to do.
    ReSort(HUDIconEnum::None);
}

void UI_MainFuncIconGroup::ReSort(HUDIconEnum icon) {
    PATCHABLE(UI_MainFuncIconGroup::ReSort, icon);
    const auto entry = m_dicIcons.find(icon);
    // `None` or a function that the group does not hold skips this step. The switch has to come
    // before `Reposition`, or the grid would lay out the old set of icons.
    if (icon != HUDIconEnum::None && entry != m_dicIcons.end()) entry->second->GetNode().SetActive(IsActive(icon));
    if (uiGrid) uiGrid->Reposition();
}

}  // namespace Modules::UI
