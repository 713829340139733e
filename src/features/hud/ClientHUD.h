/// The system behind the main screen: which icons show, what they open, their red dots and count-downs, and the panels
/// that the screens of several scenes share. Each feature registers its own icons with `HUDEntry`.
#pragma once

#include <memory>

#include "commons/hud/HUDFunctions.h"
#include "core/module/IClientSystem.h"
#include "engine/base/Math.h"
#include "engine/scene/Routine.h"
#include "ui/window/UIFlag.h"

class UITemplateAssetBundleItem;

namespace Engine {
class Node;
class Template;
}  // namespace Engine

namespace Modules::Client {

NAMED_ENUM(MenuType, int32_t, None, Hud_TopRight, Hud_BottomRight, Hud_Other, Wait_Func, Interactive_Circle,
           Dance_Club_TopRight, DanceClub_Func, Hud_Left);

class ClientHUD final : public IClientSystem {
    REFLECTED(ClientHUD, IClientSystem)

    using TemplateMap = OrderedMap<std::string, std::shared_ptr<Template>>;
    using Condition = Callback<bool()>;

    static constexpr Vec3 V3_MAIN_HUD_REDPOINT_POS{20, 24, 0};

    ClientHUD();
    ~ClientHUD() override;

    void Init() override;
    void RegisterMessage() override;
    void RemoveMessage() override;
    void Clear() override;
    void Update() override;

    // ---- Shared panels
    /// Loads their templates anew. A missing one is logged and left out.
    Routine LoadAsset();
    const TemplateMap& Prefabs() const;
    /// A copy of that template under the parent. Logs a template that is not loaded, and gives nothing.
    Handle<Node> AddPanel(const std::string& name, Node& parent) const;

    // ---- Icons
    /// An icon whose function is still locked shows all the same, and says why when it is pressed.
    bool IsHUBIconActive(HUDIconEnum icon) const;
    bool IsActivityShow(HUDIconEnum icon) const;
    /// `key` names the row of `functions` for an icon without an action of its own; by default it is the icon's name.
    void OpenFunction(HUDIconEnum icon, const std::string& key = {});
    static HUDIconEnum ParseStr2Enum(const std::string& text);

    /// The player that the player menu acts on.
    uint32_t CurrentInteractiveRoleID() const;
    void set_CurrentInteractiveRoleID(uint32_t roleID);

    // ---- Count-downs
    /// Starts those of the timed icons that show now, in place of all earlier ones.
    void InitCountDown();
    bool IsCountDownEnd(HUDIconEnum icon) const;
    /// Seconds; 0 for an icon without a count-down.
    int32_t GetCountDown(HUDIconEnum icon) const;

    // ---- Red dots
    /// The condition of the icon's polled dot, if it has one.
    Condition GetHintFunc(HUDIconEnum icon) const;
    /// Puts the dot of the icon's red-dot tree on `root`, if it has one.
    void BindHintFunction(HUDIconEnum icon, Handle<Node> root) const;
    void BindHintFunction(const std::string& key, Handle<Node> root) const;

    HUDFunctions Functions;
    /// The window to open again after the next change of scene.
    UI::UIFlag NeedOpenUI = UI::UIFlag::none;

private:
    struct CountDownNode {
        int32_t nSecLeft() const;
        /// True when another whole second has passed. The last such second leaves less than nothing.
        bool OnUpdate();

        HUDIconEnum m_eFuncEnum = HUDIconEnum::None;
        int32_t m_nSecSrc = 0;
        bool m_isPlaying = false;
        float m_nSecRuntime = 0;
        /// The whole seconds that had passed at the last report.
        int32_t m_nSecCache = 0;
    };

    HUDFunction FunctionOf(HUDIconEnum icon) const;
    const CountDownNode* FindCountDown(HUDIconEnum icon) const;
    void OnUpdateCountDown();
    void OnSceneChanged();

    void RegisterHint();
    bool HasFBBtnRedPoint() const;
    bool HasSurveyBtnRedPoint() const;
    bool HasBagRedPoint() const;

    std::vector<CountDownNode> m_listCountDownNodes;
    OrderedMap<HUDIconEnum, Condition> HintFunc;
    std::vector<Owned<UITemplateAssetBundleItem>> AssetItems;
    TemplateMap m_prefabs;
    uint32_t m_currentInteractiveRoleID = 0;
    FIELDS(NeedOpenUI)
};

}  // namespace Modules::Client
