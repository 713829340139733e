/*
 * Moves frames away from the notch as the phone turns. Adapters register with the manager, which
 * watches the orientation, works out side and offset in `RefreshStatus`, and has each adapter pass
 * them to its `Frame`. An adapter also refreshes when enabled, and so picks up the values then in
 * force.
 */
#include "ui/screen/UIAnchorAdapter.h"

#include "core/script/Patchable.h"
#include "engine/base/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/Frame.h"

namespace Modules::UI {
namespace {

using Platform::ScreenOrientation;

constexpr int kNotchPercentOfWidth = 5;

}  // namespace

REFLECT(UIAnchorAdapter);

void UIAnchorAdapter::Refresh() {
    PATCHABLE(UIAnchorAdapter::Refresh);
    const Handle<UIAnchorAdapterManage> manager = UIAnchorAdapterManage::Instance();
    // Without a `Frame` on the node there is nothing to move.
    if (!m_baseRect || !manager) return;
    m_baseRect->SetNotch(manager->m_nOffsetX, manager->m_isLeft);
    m_baseRect->UpdateAnchors();
}

void UIAnchorAdapter::OnCreate() {
    PATCHABLE(UIAnchorAdapter::OnCreate);
    m_baseRect = GetNode().GetComponent<Frame>();
    if (const auto manager = UIAnchorAdapterManage::Instance()) manager->Regsiter(*this);
}

void UIAnchorAdapter::OnEnable() {
    PATCHABLE(UIAnchorAdapter::OnEnable);
    Refresh();
}

void UIAnchorAdapter::OnDestroy() {
    PATCHABLE(UIAnchorAdapter::OnDestroy);
    if (UIAnchorAdapterManage::HaveInstance()) UIAnchorAdapterManage::Instance()->UnRegsiter(*this);
}

REFLECT(UIAnchorAdapterManage);

void UIAnchorAdapterManage::Regsiter(UIAnchorAdapter& adapter) {
    PATCHABLE(UIAnchorAdapterManage::Regsiter, adapter);
    // A second entry would have the adapter refreshed twice for each turn.
    if (std::ranges::count(m_listItems, Handle(adapter)) > 0) {
        Log::Error("UIAnchorAdapterManage Regsiter, already Contains : {}", adapter.GetNode().Name());
        return;
    }
    m_listItems.emplace_back(adapter);
}

void UIAnchorAdapterManage::UnRegsiter(UIAnchorAdapter& adapter) {
    PATCHABLE(UIAnchorAdapterManage::UnRegsiter, adapter);
    std::erase(m_listItems, Handle(adapter));
}

void UIAnchorAdapterManage::RefreshStatus() {
    PATCHABLE(UIAnchorAdapterManage::RefreshStatus);
    m_cacheScreenOrientation = Service<Platform::Handset>().orientation;
    // LandscapeRight puts the notch on the right; all other orientations count as left. The offset
    // below is nonzero only in the two landscape ones, so in portrait the side has no effect.
    m_isLeft = m_cacheScreenOrientation != ScreenOrientation::LandscapeRight;
    const bool isLandscape = !m_isLeft || m_cacheScreenOrientation == ScreenOrientation::LandscapeLeft;
    m_nOffsetX = isLandscape ? static_cast<float>(widthRatio) : 0;
    // Works on a copy, so a refresh that changes the list does not disturb the loop.
    for (const Handle<UIAnchorAdapter>& adapter : std::vector(m_listItems)) {
        if (adapter) adapter->Refresh();
    }
}

void UIAnchorAdapterManage::OnFirstFrame() {
    PATCHABLE(UIAnchorAdapterManage::OnFirstFrame);
    hasNotch = Service<Platform::Handset>().hasNotch;
    Log::Info("hasNotch : {}", hasNotch ? "True" : "False");
    // A screen 2400 pixels wide gives an offset of 120.
    widthRatio = Screen::Width() * kNotchPercentOfWidth / 100;
}

void UIAnchorAdapterManage::OnUpdate() {
    PATCHABLE(UIAnchorAdapterManage::OnUpdate);
    // The cached value starts as Portrait, so a phone held that way needs no refresh until it
    // turns, and one started in landscape gets it here.
    if (hasNotch && Service<Platform::Handset>().orientation != m_cacheScreenOrientation) RefreshStatus();
}

}  // namespace Modules::UI
