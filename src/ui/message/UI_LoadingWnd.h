/// Covers scene and dance loading with a picture and a progress bar.
#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Picture.h"
#include "resources/loaders/ImageLoaders.h"
#include "ui/message/MessageEvents.h"

namespace Common {
class UI_ProgressBar;
}

namespace Modules::UI {

class UI_LoadingWnd final : public Component {
    REFLECTED(UI_LoadingWnd, Component)

    bool Showing() const;

private:
    void OnCreate() override;
    void OnShowLoading(const ShowLoadingEventArgs& event);
    void OnHideLoading();
    void OnBarFull();
    void LoadBackground();

    Bound<Node> m_Root;
    Bound<UI_ProgressBar> m_Bar;
    Bound<Picture> m_TxBG;
    int32_t maxBGCount = 3;
    bool autoClose = true;
    FIELDS(m_Root, m_Bar, m_TxBG, maxBGCount, autoClose)

    Owned<ImageAssetBundleItem> curImageAsset;
};

}  // namespace Modules::UI
