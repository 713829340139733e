/*
 * Makes a picture for each table row whose function is open and turns through them on a timer. A
 * turn goes through set_CurrentPage, which stores the page and asks the centring helper to move
 * there. When the helper reports a picture, OnCenter records its page and starts the wait afresh,
 * so the timer that a drag stopped runs again from that moment.
 */
#include "ui/widgets/BannerPage.h"

#include "core/module/AppInterface.h"
#include "core/module/IFunctionOpenModule.h"
#include "core/timer/TimerManager.h"
#include "data/tables/Config_t_hud_banner.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Picture.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/scrolling/Centering.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "resources/loaders/ImageLoaders.h"
#include "ui/window/UIDefined.h"

namespace Common {

using Modules::AppInterface;

REFLECT(BannerPage);

void BannerPage::set_CurrentPage(int page) {
    // With no pages the clamp would get an upper bound of 0 below its lower bound of 1, which
    // std::clamp does not allow.
    if (m_listPages.empty()) return;
    mCurrentPage = std::clamp(page, 1, PageCount());
    CenterOnChild->CenterOn(m_listPages[mCurrentPage - 1].m_Texture->GetNode());
}

void BannerPage::OnCreate() {
    mScrollView->onDragStart.Add(Bind(this, &BannerPage::StopTimer));
    CenterOnChild->onCenter.Add(Bind(this, &BannerPage::OnCenter));
}

void BannerPage::OnFirstFrame() {
    int tablePosition = 0;
    for (const Item_t_hud_banner& row : Config_t_hud_banner::Instance()->Array()) {
        if (AppInterface::FunctionOpen->IsFuncOpen(row.f_FuncKey, false)) CreatePage(row, tablePosition);
        // Closed rows count too, so a node is named after its table row: with rows 0 and 2 open,
        // pages 1 and 2 are named "0" and "2".
        ++tablePosition;
    }
    RootGrid->Reposition();
    StartTimer();
}

void BannerPage::OnDestroy() {
    StopTimer();
    m_listPages.clear();
}

void BannerPage::CreatePage(const Item_t_hud_banner& row, int tablePosition) {
    Picture& picture = Instantiate(*m_preBannerTexture, RootGrid->GetNode());
    picture.GetNode().SetName(std::to_string(tablePosition));
    picture.GetNode().SetActive(true);
    WhenClicked(picture, Bind(this, [key = row.f_FuncKey] { AppInterface::FunctionOpen->OpenFunction(key); }));

    const auto loader = std::make_shared<ImageAssetBundleItem>(Modules::UI::UIDefined::Str_BannerFolderName, row.f_Res);
    // The list shares ownership of the loader before the load starts, so the loader outlives this
    // call.
    m_listPages.push_back({loader, picture});
    loader->Load(Bind(&picture, [&picture, item = Handle(*loader)] { picture.SetTexture(item->TexObject); }));
}

void BannerPage::OnCenter(Node& banner) {
    for (int i = 0; i < PageCount(); ++i) {
        if (&m_listPages[i].m_Texture->GetNode() == &banner) mCurrentPage = i + 1;
    }
    StartTimer();
}

void BannerPage::StartTimer() {
    // Stopping first leaves at most one timer running, however often a picture is centred.
    StopTimer();
    AutoTimer = TimerManager::AddTimerReturn(interval, Bind(this, &BannerPage::TurnToNext));
}

void BannerPage::StopTimer() {
    TimerManager::Remove(std::exchange(AutoTimer, nullptr));
}

void BannerPage::TurnToNext() {
    // Three pages run 1, 2, 3, 1.
    set_CurrentPage(mCurrentPage < PageCount() ? mCurrentPage + 1 : 1);
}

}  // namespace Common
