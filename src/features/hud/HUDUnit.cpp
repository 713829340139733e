/*
 * Ties a menu button to its row of `hud_config` and picks the label that fits its caption.
 * ResetUnit may be called again to give the same button another row.
 */
#include "features/hud/HUDUnit.h"

#include "core/script/Patchable.h"
#include "engine/base/Utf8.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/pointer/Listener.h"
#include "ui/widgets/CountDownLabels.h"
#include "ui/widgets/EffectCtrl.h"

namespace Modules::UI {
namespace {

constexpr size_t kLongestShortName = 6;

}  // namespace

REFLECT(HUDUnit);

void HUDUnit::ResetUnit(const Item_t_hud_config& row, Action<Node&> onClick) {
    PATCHABLE(HUDUnit::ResetUnit, row, onClick);
    Listener::Of(icon).onClick.Set(std::move(onClick));
    ResetUnit(row);
}

HUDUnit& HUDUnit::ResetUnit(const Item_t_hud_config& row) {
    PATCHABLE(HUDUnit::ResetUnit, row);
    // The address is kept, not a copy, so the row must outlive its use here. Pass a row of the
    // table, not a temporary.
    m_config = &row;
    GetNode().SetName(row.f_FuncKey);
    return *this;
}

Found<const Item_t_hud_config> HUDUnit::HUDConfig() const {
    SCRIPT_CALLABLE(HUDUnit::HUDConfig);
    return m_config;
}

Label& HUDUnit::SetFuncName(const std::string& text) {
    PATCHABLE(HUDUnit::SetFuncName, text);
    if (!LabelLong && !LabelShort) return Node::Create("label").AddComponent<Label>();
    // Length counts in UTF-16 units: six still fit the short label, seven take the long one. When
    // one of the labels is missing, the other serves for any length.
    const bool usesLong = !LabelShort || (LabelLong && Utf8::Utf16Length(text) > kLongestShortName);
    if (LabelLong) LabelLong->GetNode().SetActive(usesLong);
    if (LabelShort) LabelShort->GetNode().SetActive(!usesLong);
    Label& label = usesLong ? *LabelLong : *LabelShort;
    label.SetText(text);
    return label;
}

void HUDUnit::OnDestroy() {
    PATCHABLE(HUDUnit::OnDestroy);
    if (Effect) Effect->Clear();
}

}  // namespace Modules::UI
