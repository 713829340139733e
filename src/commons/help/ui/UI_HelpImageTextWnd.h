/// Help as a series of pictures to swipe through, each with a caption.
#pragma once

#include "core/pool/MonoPool.h"
#include "data/tables/Config_t_help_image_text.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/scrolling/Centering.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/widgets/UICheckBox.h"
#include "ui/window/OpenedWith.h"

namespace Modules::UI {

class UI_HelpImageTextWnd final : public OpenedWith<HelpImageTextType> {
    REFLECTED(UI_HelpImageTextWnd, OpenedWith<HelpImageTextType>)

    static void CreateWnd(HelpImageTextType type);

    /// Without data it shows the pages of its last opening.
    void OnShow(const HelpImageTextType* type) override;
    /// The window appears once all its pages have their pictures.
    Routine OnShowWndCoroutine() override;
    void OnReadShow() override;
    void OnHideWnd() override;

private:
    void InitWndOnAwake() override;

    void AddPage(size_t index);
    void OnCenter(Node& page);
    void OnDotChange(UICheckBox& dot);
    void ShowCaption();

    Bound<Node> mask;
    Bound<ScrollView> scrollView;
    Bound<Centering> pages;
    Bound<TextureCtrl> pageTemplate;
    Bound<UICheckBox> dotTemplate;
    Bound<Grid> dotGrid;
    Bound<Label> labCaption;
    FIELDS(mask, scrollView, pages, pageTemplate, dotTemplate, dotGrid, labCaption)

    HelpImageTextType m_type = HelpImageTextType::None;
    MonoPool<TextureCtrl> m_pagePool;
    MonoPool<UICheckBox> m_dotPool;
    RowList<Item_t_help_image_text> m_rows;
    size_t m_currentIndex = 0;
};

}  // namespace Modules::UI
