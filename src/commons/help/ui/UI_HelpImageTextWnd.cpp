#include "commons/help/ui/UI_HelpImageTextWnd.h"

#include "core/script/Patchable.h"
#include "core/utility/Strings.h"
#include "engine/reflect/Class.h"
#include "engine/ui/pointer/Listener.h"
#include "ui/window/UIDefined.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

WINDOW(UI_HelpImageTextWnd, ui_help_image_text);

void UI_HelpImageTextWnd::CreateWnd(HelpImageTextType type) {
    PATCHABLE_STATIC(UI_HelpImageTextWnd::CreateWnd, type);
    UIManager::Show<UI_HelpImageTextWnd>(type);
}

void UI_HelpImageTextWnd::InitWndOnAwake() {
    PATCHABLE(UI_HelpImageTextWnd::InitWndOnAwake);
    WhenClicked(mask, Bind(this, &UI_HelpImageTextWnd::Close));
    pages->onCenter.Add(Bind(this, &UI_HelpImageTextWnd::OnCenter));
    m_pagePool = {pageTemplate, pages->GetNode()};
    m_dotPool = {dotTemplate, dotGrid->GetNode()};
}

void UI_HelpImageTextWnd::OnShow(const HelpImageTextType* type) {
    PATCHABLE(UI_HelpImageTextWnd::OnShow, type);
    if (type) m_type = *type;

    m_rows = {};
    if (m_type != HelpImageTextType::None) m_rows = Config_t_help_image_text::Instance()->GetConfigByType(m_type);
    for (size_t index = 0; index < m_rows.size(); ++index) AddPage(index);
    pages->GetNode().GetComponent<Grid>()->Reposition();
    dotGrid->Reposition();
    ShowCaption();
}

Routine UI_HelpImageTextWnd::OnShowWndCoroutine() {
    PATCHABLE_ROUTINE(UI_HelpImageTextWnd::OnShowWndCoroutine);
    co_await UIPanelBase::OnShowWndCoroutine();
    co_await Until([this] {
        return std::ranges::none_of(m_pagePool.ListData(),
                                    [](const Handle<TextureCtrl>& page) { return page->IsLoading(); });
    });
}

void UI_HelpImageTextWnd::OnReadShow() {
    PATCHABLE(UI_HelpImageTextWnd::OnReadShow);
    UIPanelBase::OnReadShow();
    // A swipe turns on from the page that was centred last, which may be one of the last opening.
    pages->Recenter();
}

void UI_HelpImageTextWnd::OnHideWnd() {
    PATCHABLE(UI_HelpImageTextWnd::OnHideWnd);
    UIPanelBase::OnHideWnd();
    m_currentIndex = 0;
    for (const Handle<TextureCtrl>& page : m_pagePool.ListData()) page->Clear();
    m_pagePool.FreeAll();
    m_dotPool.FreeAll();
    scrollView->ReturnToOrigin();
}

void UI_HelpImageTextWnd::AddPage(size_t index) {
    PATCHABLE(UI_HelpImageTextWnd::AddPage, index);
    // The pools hand cells out in any order, and the grids go by the order of their children.
    TextureCtrl& page = m_pagePool.GetOne();
    // The pages' pictures decode side by side on other threads, and the window waits for them.
    page.Show(m_rows[index]->f_image, UIDefined::Str_HelpIconFolderName, AssetDecoding::OffTheFrame);
    page.GetNode().SetName(std::to_string(index));
    page.GetNode().SetSiblingIndex(static_cast<int>(index));

    UICheckBox& dot = m_dotPool.GetOne();
    dot.GetNode().SetSiblingIndex(static_cast<int>(index));
    dot.mIndex = static_cast<int>(index);
    dot.onChange = Bind(this, &UI_HelpImageTextWnd::OnDotChange);
    dot.Set(index == m_currentIndex);
}

void UI_HelpImageTextWnd::OnDotChange(UICheckBox& dot) {
    PATCHABLE(UI_HelpImageTextWnd::OnDotChange, dot);
    // A tapped dot turns to its page, as a swipe would; the page's centring then moves the caption.
    if (!dot.value() || static_cast<size_t>(dot.mIndex) == m_currentIndex) return;
    for (const Handle<TextureCtrl>& page : m_pagePool.ListData()) {
        if (page->GetNode().Name() == std::to_string(dot.mIndex)) return pages->CenterOn(page->GetNode());
    }
}

void UI_HelpImageTextWnd::OnCenter(Node& page) {
    PATCHABLE(UI_HelpImageTextWnd::OnCenter, page);
    const std::optional<size_t> index = TryParse<size_t>(page.Name());
    m_currentIndex = index.value_or(0);
    if (index && *index < m_dotPool.ListData().size()) m_dotPool.ListData()[*index]->Set(true, false);
    ShowCaption();
}

void UI_HelpImageTextWnd::ShowCaption() {
    PATCHABLE(UI_HelpImageTextWnd::ShowCaption);
    labCaption->SetText(m_currentIndex < m_rows.size() ? m_rows[m_currentIndex]->f_text() : "");
}

}  // namespace Modules::UI
