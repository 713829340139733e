/// Covers scene and dance loading with a picture and a progress bar. The picture of its next showing is chosen and
/// decoded while it is hidden, so that the frame that shows it decodes nothing, unless it is asked to put that off.
#pragma once

#include <memory>

#include "engine/scene/Node.h"
#include "engine/ui/Picture.h"
#include "resources/DecodingAhead.h"
#include "resources/loaders/ImageLoaders.h"
#include "ui/message/MessageEvents.h"

namespace Common {
class UI_ProgressBar;
}

namespace Modules::UI {

class UI_LoadingWnd final : public Component {
    REFLECTED(UI_LoadingWnd, Component)

    bool Showing() const;
    /// Whether the picture of its next showing has decoded, or needs no decoding.
    bool IsNextPictureDecoded() const;

private:
    void OnCreate() override;
    void OnShowLoading(const ShowLoadingEventArgs& event);
    void OnHideLoading();
    void OnBarFull();
    void OnKeepPicture(const KeepLoadingPictureEventArgs& event);
    void LoadBackground();
    void DecodeNextBackground();

    Bound<Node> m_Root;
    Bound<UI_ProgressBar> m_Bar;
    Bound<Picture> m_TxBG;
    int32_t maxBGCount = 3;
    bool autoClose = true;
    FIELDS(m_Root, m_Bar, m_TxBG, maxBGCount, autoClose)

    Owned<ImageAssetBundleItem> curImageAsset;
    /// The number of the next picture, from 1 to `maxBGCount`, and its decode on another thread.
    int32_t m_nextBG = 0;
    std::unique_ptr<DecodingAhead> m_nextBGDecoding;
    bool m_putsOffNextBG = false;
};

}  // namespace Modules::UI
