/// Keeps widgets that are anchored to the sides of the screen clear of a phone's notch.
#pragma once

#include <vector>

#include "core/Singleton.h"
#include "platform/Handset.h"

namespace Engine {
class Frame;
}

namespace Modules::UI {

/// Goes on the node of such a widget or panel.
class UIAnchorAdapter final : public Component {
    REFLECTED(UIAnchorAdapter, Component)

    void Refresh();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    Handle<Frame> m_baseRect;
};

/// Works out on which side the notch is whenever the screen turns.
class UIAnchorAdapterManage final : public MonoSingleton<UIAnchorAdapterManage> {
    REFLECTED(UIAnchorAdapterManage, Component)

    void Regsiter(UIAnchorAdapter& adapter);
    void UnRegsiter(UIAnchorAdapter& adapter);
    void RefreshStatus();

    float m_nOffsetX = 0;  ///< In pixels.
    bool m_isLeft = true;

private:
    void OnFirstFrame() override;
    void OnUpdate() override;

    Platform::ScreenOrientation m_cacheScreenOrientation = Platform::ScreenOrientation::Portrait;
    std::vector<Handle<UIAnchorAdapter>> m_listItems;
    bool hasNotch = false;
    int widthRatio = 0;
};

}  // namespace Modules::UI
