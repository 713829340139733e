#include "ui/message/UI_LoadingWnd.h"

#include "core/event/IEventModule.h"
#include "core/script/Patchable.h"
#include "engine/base/Random.h"
#include "ui/widgets/UI_ProgressBar.h"
#include "ui/window/UIDefined.h"

namespace Modules::UI {

REFLECT(UI_LoadingWnd);

void UI_LoadingWnd::OnCreate() {
    PATCHABLE(UI_LoadingWnd::OnCreate);
    m_Root->SetActive(false);
    m_Bar->onFinish = Bind(this, &UI_LoadingWnd::OnBarFull);
    Events().Subscribe(Bind(this, &UI_LoadingWnd::OnShowLoading));
}

bool UI_LoadingWnd::Showing() const {
    PATCHABLE(UI_LoadingWnd::Showing);
    return m_Root->IsActiveSelf();
}

void UI_LoadingWnd::OnShowLoading(const ShowLoadingEventArgs& event) {
    PATCHABLE(UI_LoadingWnd::OnShowLoading, event);
    if (!event.IsShow) return OnHideLoading();

    if (!Showing()) {
        if (!curImageAsset) LoadBackground();
        m_Root->SetActive(true);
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
    m_TxBG->SetTexture(nullptr);
    curImageAsset.reset();
    Events().FireNow(this, ShowLoadingFullEventArgs::Create());
}

void UI_LoadingWnd::LoadBackground() {
    PATCHABLE(UI_LoadingWnd::LoadBackground);
    const std::string name = fmt::format("BG_Loading_{0}", Random::Shared().Range(1, maxBGCount + 1));
    curImageAsset = MakeOwned<ImageAssetBundleItem>(UIDefined::Str_BGTxFolderName, name);
    curImageAsset->Load(Bind(this, [this] { m_TxBG->SetTexture(curImageAsset->TexObject); }));
}

}  // namespace Modules::UI
