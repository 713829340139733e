/// A bar of the currencies that its owner chooses, with buttons of the main screen's functions beside them.
#pragma once

#include "core/Game.h"
#include "engine/scene/Component.h"
#include "types/HUDIconEnum.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

namespace Common {
enum class eConsumeItemType : int32_t;
}

namespace Modules::UI {

/// One slot of the bar.
struct CurrencyShow {
    void Init(uint32_t item, uint32_t itemCount);
    void Refresh() const;
    /// Leads to more of the currency, where there is a way.
    void OnTouchCurrency() const;
    /// Whether `OnTouchCurrency` leads anywhere for the currency `item`.
    static bool CanBuy(uint32_t item);
    void Clear();

    Handle<Sprite> icon;
    Handle<Label> count;
    /// The add button, if any.
    Handle<Sprite> btn;
    bool ShowAddBtn = false;
    uint32_t itemId = 0;
    FIELDS(icon, count, btn, ShowAddBtn, itemId)
};

/// One button of the bar.
struct ToolBarItem {
    void Init() const;

    Handle<Node> icon;
    HUDIconEnum m_eFuncKey = HUDIconEnum::None;
    /// Takes the function's red dot.
    Handle<Node> Hint;
    FIELDS(icon, m_eFuncKey, Hint)
};

class HUDCurrencyBar final : public Component {
    REFLECTED(HUDCurrencyBar, Component)

    /// One for each slot, in their order.
    void Init(const std::vector<uint32_t>& itemIds);
    void Init(const std::vector<eConsumeItemType>& types);

private:
    void OnCreate() override;
    void OnDestroy() override;

    void InitToolBar();
    void OnRefresh();

    std::vector<CurrencyShow> CurrencyList;
    std::vector<ToolBarItem> Functions;
    FIELDS(CurrencyList, Functions)
};

}  // namespace Modules::UI
