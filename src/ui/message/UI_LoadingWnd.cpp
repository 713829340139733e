#include "ui/message/UI_LoadingWnd.h"

#include "core/event/IEventModule.h"
#include "core/script/Patchable.h"
#include "engine/base/Random.h"
#include "engine/render/Texture.h"
#include "engine/ui/pointer/PointerRouter.h"
#include "ui/widgets/UI_ProgressBar.h"
#include "ui/window/UIDefined.h"

namespace Modules::UI {

REFLECT(UI_LoadingWnd);

namespace {

std::string BackgroundName(int32_t number) {
    return fmt::format("BG_Loading_{0}", number);
}

}  // namespace

void UI_LoadingWnd::OnCreate() {
    PATCHABLE(UI_LoadingWnd::OnCreate);
    m_Root->SetActive(false);
    m_Bar->onFinish = Bind(this, &UI_LoadingWnd::OnBarFull);
    Events().Subscribe(Bind(this, &UI_LoadingWnd::OnShowLoading));
    Events().Subscribe(Bind(this, &UI_LoadingWnd::OnKeepPicture));
    DecodeNextBackground();
}

bool UI_LoadingWnd::Showing() const {
    PATCHABLE(UI_LoadingWnd::Showing);
    return m_Root->IsActiveSelf();
}

bool UI_LoadingWnd::IsNextPictureDecoded() const {
    PATCHABLE(UI_LoadingWnd::IsNextPictureDecoded);
    return !m_nextBGDecoding || m_nextBGDecoding->IsDone();
}

void UI_LoadingWnd::OnShowLoading(const ShowLoadingEventArgs& event) {
    PATCHABLE(UI_LoadingWnd::OnShowLoading, event);
    if (!event.IsShow) return OnHideLoading();

    if (!Showing()) {
        if (!curImageAsset) LoadBackground();
        m_Root->SetActive(true);
        PointerRouter::Get().HoldQuiet(true);
    }
    autoClose = event.AutoClose;
    m_Bar->SetPercent(event.Rate);
}

void UI_LoadingWnd::OnHideLoading() {
    PATCHABLE(UI_LoadingWnd::OnHideLoading);
    autoClose = true;
    OnBarFull();
}

void UI_LoadingWnd::OnBarFull() {
    PATCHABLE(UI_LoadingWnd::OnBarFull);
    if (!autoClose) return;
    m_Bar->ResetPercent();
    m_Root->SetActive(false);
    PointerRouter::Get().HoldQuiet(false);
    m_TxBG->SetTexture(nullptr);
    // Its bundle closes now rather than at the end of the frame, so that the same picture chosen again decodes ahead.
    if (curImageAsset) curImageAsset->Destroy();
    curImageAsset.reset();
    // A hide of a window that is hidden already keeps the picture that it holds.
    if (!m_nextBGDecoding && !m_putsOffNextBG) DecodeNextBackground();
    Events().FireNow(this, ShowLoadingFullEventArgs::Create());
}

// The picture chosen stays chosen, so that a showing meanwhile loads the one that would have decoded.
void UI_LoadingWnd::OnKeepPicture(const KeepLoadingPictureEventArgs& event) {
    PATCHABLE(UI_LoadingWnd::OnKeepPicture, event);
    m_putsOffNextBG = !event.Keep;
    if (m_putsOffNextBG) {
        m_nextBGDecoding.reset();
        return;
    }
    if (!m_nextBGDecoding && !Showing()) DecodeNextBackground();
}

// The window never shows without its picture: a load that comes before the decode ahead has ended waits for it.
void UI_LoadingWnd::LoadBackground() {
    PATCHABLE(UI_LoadingWnd::LoadBackground);
    if (m_nextBG == 0) m_nextBG = Random::Shared().Range(1, maxBGCount + 1);
    curImageAsset = MakeOwned<ImageAssetBundleItem>(UIDefined::Str_BGTxFolderName, BackgroundName(m_nextBG));
    curImageAsset->Load(Bind(this, [this] { m_TxBG->SetTexture(curImageAsset->TexObject); }));
    m_nextBG = 0;
    m_nextBGDecoding.reset();
}

// One picture, of some 4.6 MB decoded, is held for as long as the window is hidden.
void UI_LoadingWnd::DecodeNextBackground() {
    PATCHABLE(UI_LoadingWnd::DecodeNextBackground);
    m_nextBG = Random::Shared().Range(1, maxBGCount + 1);
    const ImageAssetBundleItem next(UIDefined::Str_BGTxFolderName, BackgroundName(m_nextBG));
    m_nextBGDecoding = std::make_unique<DecodingAhead>(next.FullPath(), typeid(Texture), BackgroundName(m_nextBG));
}

}  // namespace Modules::UI
