// The channel filter of the main screen's chat panel: a check box per channel tab, each of which switches whether the
// panel shows that tab's lines. The chat client system stores every change at once.

#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "engine/reflect/Class.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/pointer/Listener.h"
#include "features/chat/ClientChat.h"
#include "ui/window/UIPanelBase.h"

namespace Modules::UI {

class UI_ChatChannelFilter final : public UIPanelBase {
    REFLECTED(UI_ChatChannelFilter, UIPanelBase)

    struct FilterUnit {
        Handle<Node> Self;
        Client::EChatShowTag Flag = Client::EChatShowTag::Max;
        Handle<Node> Button;
        Handle<Sprite> CheckBoxFlag;
        bool isRequire = false;
        FIELDS(Self, Flag, Button, CheckBoxFlag, isRequire)

        bool IsRequire() const;
        /// Ticks or clears the box, and has the choice stored.
        void IsRequire(bool require);
        void OnRequireChange() const;
    };

    void OnShowWnd(const UIWndData& data) override;
    /// Whether the box of that tab is ticked.
    bool IsTicked(Client::EChatShowTag tag) const;

private:
    void OnFilterClick(int index);

    Bound<Node> CloseBtn;
    std::vector<FilterUnit> FilterList;
    FIELDS(CloseBtn, FilterList)
};

WINDOW(UI_ChatChannelFilter, ui_chat_channel_filter);

void UI_ChatChannelFilter::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_ChatChannelFilter::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    WhenClicked(CloseBtn, Bind(this, &UI_ChatChannelFilter::Close));
    for (int i = 0; i < static_cast<int>(FilterList.size()); ++i) {
        FilterUnit& unit = FilterList[i];
        unit.isRequire = Clients().CChat().GetChannelFilterSetting(unit.Flag);
        // Showing what is stored writes nothing back.
        if (unit.CheckBoxFlag) unit.CheckBoxFlag->GetNode().SetActive(unit.isRequire);
        if (unit.Button) WhenClicked(*unit.Button, Bind(this, [this, i] { OnFilterClick(i); }));
    }
}

bool UI_ChatChannelFilter::IsTicked(Client::EChatShowTag tag) const {
    PATCHABLE(UI_ChatChannelFilter::IsTicked, tag);
    for (const FilterUnit& unit : FilterList) {
        if (unit.Flag == tag) return unit.IsRequire();
    }
    return false;
}

void UI_ChatChannelFilter::OnFilterClick(int index) {
    PATCHABLE(UI_ChatChannelFilter::OnFilterClick, index);
    if (index < 0 || index >= static_cast<int>(FilterList.size())) return;
    FilterUnit& unit = FilterList[index];
    unit.IsRequire(!unit.IsRequire());
}

bool UI_ChatChannelFilter::FilterUnit::IsRequire() const {
    PATCHABLE(UI_ChatChannelFilter::FilterUnit::IsRequire);
    return isRequire;
}

void UI_ChatChannelFilter::FilterUnit::IsRequire(bool require) {
    PATCHABLE(UI_ChatChannelFilter::FilterUnit::IsRequire, require);
    isRequire = require;
    OnRequireChange();
}

void UI_ChatChannelFilter::FilterUnit::OnRequireChange() const {
    PATCHABLE(UI_ChatChannelFilter::FilterUnit::OnRequireChange);
    if (CheckBoxFlag) CheckBoxFlag->GetNode().SetActive(isRequire);
    Clients().CChat().ChangeChannelFilterSetting(Flag, isRequire);
}

}  // namespace Modules::UI
