/*
 * Decides which main-screen icons show and what a press does, runs their count-downs, and holds
 * the panel templates that several screens copy. `Init` takes a copy of the registered functions,
 * and the icon methods look an icon up there. `InitCountDown` builds a list of timers, `Update`
 * moves them on, and a change of the whole second goes out as an event. The templates come from
 * `LoadAsset`, which has to finish before `AddPanel` can find them all.
 */
#include "features/hud/ClientHUD.h"

#include "commons/function/FunctionOpen.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/SceneObjectExtensionMethods.h"
#include "data/tables/Config_t_hud_config.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "features/hud/HUDEvents.h"
#include "resources/loaders/UILoaders.h"
#include "resources/update/PackageConfig.h"
#include "scene/SceneCapital.h"
#include "scene/SceneEvents.h"

namespace Modules::Client {
namespace {

using UI::UIFlag;

constexpr std::array kPanels{"ui_menu_unit",     "ui_main_top_right", "ui_main_player_info", "ui_player_list",
                             "top_currency_bar", "ui_main_chat",      "ui_main_chat_unit"};

/// The main window is made of these panels, so the capital waits for them before it opens it.
const SceneCapital::Preparation kPreparation([] { return Clients().CHUD().LoadAsset(); });

}  // namespace

CLIENT_SYSTEM(ClientHUD, CHUD, 14);

ClientHUD::ClientHUD() = default;
ClientHUD::~ClientHUD() = default;

void ClientHUD::Init() {
    PATCHABLE(ClientHUD::Init);
    // `RegisterHint` walks `Functions` for the features' own hints, so the list must be filled
    // first.
    Functions = ListHUDFunctions();
    RegisterHint();
}

void ClientHUD::RegisterMessage() {
    PATCHABLE(ClientHUD::RegisterMessage);
    Events().Subscribe<OnSceneChangedEventArgs>(Bind(this, &ClientHUD::OnSceneChanged));
}

void ClientHUD::RemoveMessage() {
    PATCHABLE(ClientHUD::RemoveMessage);
    Events().Unsubscribe<OnSceneChangedEventArgs>(Bind(this, &ClientHUD::OnSceneChanged));
}

void ClientHUD::Clear() {
    PATCHABLE(ClientHUD::Clear);
    AssetItems.clear();
    m_prefabs.clear();
}

void ClientHUD::Update() {
    PATCHABLE(ClientHUD::Update);
    OnUpdateCountDown();
}

void ClientHUD::OnSceneChanged() {
    PATCHABLE(ClientHUD::OnSceneChanged);
    // The request is taken and reset in one step before anything opens, so it is served once and a
    // later change of scene finds `none`. A window other than the three below is dropped.
    const UIFlag window = std::exchange(NeedOpenUI, UIFlag::none);
    if (window == UIFlag::ui_choose_room) OpenFunction(HUDIconEnum::hud_menu_room);
    if (window == UIFlag::ui_traincamp) OpenFunction(HUDIconEnum::hud_menu_events);
    if (window == UIFlag::ui_yacht_travel) OpenFunction(HUDIconEnum::Yacht_Travel);
}

// ---- Shared panels

Routine ClientHUD::LoadAsset() {
    PATCHABLE_ROUTINE(ClientHUD::LoadAsset);
    Clear();
    for (const char* name : kPanels) {
        // `AssetItems` owns the loader and this is only a handle to it. If `Clear` runs while the
        // routine waits, the loader goes, the handle tests false, and the routine ends instead of
        // filling a map that was just emptied.
        const Handle<UITemplateAssetBundleItem> loader =
            AssetItems.emplace_back(MakeOwned<UITemplateAssetBundleItem>(name)).get();
        loader->Load();
        while (loader && !loader->IsLoadComplete()) co_await NextFrame();
        if (!loader) co_return;
        if (loader->Template) {
            m_prefabs[name] = loader->Template;
        } else {
            Log::Error("ClientHUD LoadAsset, the template {} could not be loaded", name);
        }
    }
}

const ClientHUD::TemplateMap& ClientHUD::Prefabs() const {
    SCRIPT_CALLABLE(ClientHUD::Prefabs);
    return m_prefabs;
}

Handle<Node> ClientHUD::AddPanel(const std::string& name, Node& parent) const {
    PATCHABLE(ClientHUD::AddPanel, name, parent);
    const auto prefab = m_prefabs.find(name);
    if (prefab != m_prefabs.end()) return SceneObjectExtensionMethods::AddChild(parent, *prefab->second);
    Log::Error("ClientHUD AddPanel, the template {} is not loaded", name);
    return nullptr;
}

// ---- Icons

HUDFunction ClientHUD::FunctionOf(HUDIconEnum icon) const {
    PATCHABLE(ClientHUD::FunctionOf, icon);
    const auto entry = Functions.find(icon);
    return entry != Functions.end() ? entry->second : HUDFunction{};
}

// The table and the `IsUnderReview` check can only hide an icon. After them `isShown`, if given,
// decides alone; otherwise an open activity or a running count-down is enough. An icon with no
// callbacks counts as an open activity and so shows.
bool ClientHUD::IsHUBIconActive(HUDIconEnum icon) const {
    PATCHABLE(ClientHUD::IsHUBIconActive, icon);
    if (!Config_t_hud_config::Instance()->IsHUDIconActive(icon)) return false;
    const HUDFunction function = FunctionOf(icon);
    if (function.isHiddenUnderReview && PackageConfig::IsUnderReview()) return false;
    if (function.isShown) return function.isShown();
    return IsActivityShow(icon) || !IsCountDownEnd(icon);
}

bool ClientHUD::IsActivityShow(HUDIconEnum icon) const {
    PATCHABLE(ClientHUD::IsActivityShow, icon);
    const HUDFunction function = FunctionOf(icon);
    return !function.isActivityOpen || function.isActivityOpen();
}

// The lock is checked under the icon's name even when `key` is given. An action of the icon's own
// then takes precedence, and `key` matters only without one.
void ClientHUD::OpenFunction(HUDIconEnum icon, const std::string& key) {
    PATCHABLE(ClientHUD::OpenFunction, icon, key);
    const std::string name(EnumName(icon));
    if (!FunctionOpen::Instance().IsFuncOpen(name, true)) return;
    if (const Action<> open = FunctionOf(icon).open) return open();
    FunctionOpen::Instance().OpenFunction(key.empty() ? name : key);
}

HUDIconEnum ClientHUD::ParseStr2Enum(const std::string& text) {
    PATCHABLE_STATIC(ClientHUD::ParseStr2Enum, text);
    return Common::ParseStr2Enum(text);
}

uint32_t ClientHUD::CurrentInteractiveRoleID() const {
    SCRIPT_CALLABLE(ClientHUD::CurrentInteractiveRoleID);
    return m_currentInteractiveRoleID;
}

void ClientHUD::set_CurrentInteractiveRoleID(uint32_t roleID) {
    PATCHABLE(ClientHUD::set_CurrentInteractiveRoleID, roleID);
    m_currentInteractiveRoleID = roleID;
}

// ---- Count-downs

int32_t ClientHUD::CountDownNode::nSecLeft() const {
    PATCHABLE(ClientHUD::CountDownNode::nSecLeft);
    return m_nSecSrc - m_nSecCache;
}

// With `m_nSecSrc` at 2, the reports come after 1, 2 and 3 seconds and leave 1, 0 and -1; the last
// one stops the timer, since 3 is greater than 2. A frame that spans several seconds gives a
// single report.
bool ClientHUD::CountDownNode::OnUpdate() {
    PATCHABLE(ClientHUD::CountDownNode::OnUpdate);
    if (!m_isPlaying) return false;
    m_nSecRuntime += Time::Delta();
    const auto seconds = static_cast<int32_t>(m_nSecRuntime);
    if (seconds == m_nSecCache) return false;
    m_nSecCache = seconds;
    m_isPlaying = m_nSecCache <= m_nSecSrc;
    return true;
}

void ClientHUD::InitCountDown() {
    PATCHABLE(ClientHUD::InitCountDown);
    // The list is emptied before the icons are checked, so an old count-down cannot keep alive an
    // icon whose activity has closed.
    m_listCountDownNodes.clear();
    for (const auto& [icon, function] : Functions) {
        if (!function.secondsLeft || !IsHUBIconActive(icon)) continue;
        const int32_t seconds = function.secondsLeft();
        m_listCountDownNodes.push_back({.m_eFuncEnum = icon, .m_nSecSrc = seconds, .m_isPlaying = seconds > 0});
    }
}

void ClientHUD::OnUpdateCountDown() {
    PATCHABLE(ClientHUD::OnUpdateCountDown);
    // By index, since a subscriber may start the count-downs anew.
    for (size_t i = 0; i < m_listCountDownNodes.size(); ++i) {
        // This reference must not be used after the event has fired, since a subscriber's call of
        // `InitCountDown` clears the list under it. The event's arguments are read before that.
        CountDownNode& node = m_listCountDownNodes[i];
        if (!node.OnUpdate()) continue;
        Events().FireNow(this, RefreshFuncIconCountDown::Create(node.m_eFuncEnum, node.nSecLeft()));
    }
}

const ClientHUD::CountDownNode* ClientHUD::FindCountDown(HUDIconEnum icon) const {
    PATCHABLE(ClientHUD::FindCountDown, icon);
    const auto node = std::ranges::find(m_listCountDownNodes, icon, &CountDownNode::m_eFuncEnum);
    return node != m_listCountDownNodes.end() ? &*node : nullptr;
}

bool ClientHUD::IsCountDownEnd(HUDIconEnum icon) const {
    PATCHABLE(ClientHUD::IsCountDownEnd, icon);
    const CountDownNode* node = FindCountDown(icon);
    return !node || !node->m_isPlaying;
}

int32_t ClientHUD::GetCountDown(HUDIconEnum icon) const {
    PATCHABLE(ClientHUD::GetCountDown, icon);
    const CountDownNode* node = FindCountDown(icon);
    return node ? node->nSecLeft() : 0;
}

}  // namespace Modules::Client
