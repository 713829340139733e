#include "commons/sdk/ui/UI_PaymentPage.h"

#include "core/script/Patchable.h"
#include "core/utility/ParsingMsgCode.h"
#include "engine/reflect/Class.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/pointer/Listener.h"
#include "ui/window/OpenedWith.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

/// What the page is opened with: the offer, and whom to tell of the player's choice.
struct PaymentRequest {
    Platform::SdkPaymentOffer offer;
    Engine::Action<bool> answer;
};

class UI_PaymentPage final : public OpenedWith<PaymentRequest> {
    REFLECTED(UI_PaymentPage, OpenedWith<PaymentRequest>)

    void OnShow(const PaymentRequest* request) override;
    void OnHideWnd() override;

private:
    void InitWndOnAwake() override;
    /// Answers once; closing the page in any other way counts as Cancel.
    void Answer(bool pay);
    void OnClickPay();
    void OnClickCancel();

    Bound<Label> labProduct, labPrice;
    Bound<Node> btnPay, btnCancel;
    FIELDS(labProduct, labPrice, btnPay, btnCancel)

    Engine::Action<bool> m_answer;
};

WINDOW(UI_PaymentPage, ui_sdk_payment);

namespace {

class PaymentPage final : public Platform::ISdkPaymentPage {
public:
    /// The store shows one payment at a time: a page still open, or still opening, for an earlier order closes first,
    /// and so gives that one up.
    void Show(const Platform::SdkPaymentOffer& offer, Engine::Action<bool> answer) override {
        UIManager::HideUIWnd(FlagOf<UI_PaymentPage>());
        UIManager::Show<UI_PaymentPage>(PaymentRequest{offer, std::move(answer)});
    }
};

}  // namespace

std::shared_ptr<Platform::ISdkPaymentPage> MakePaymentPage() {
    return std::make_shared<PaymentPage>();
}

void UI_PaymentPage::InitWndOnAwake() {
    PATCHABLE(UI_PaymentPage::InitWndOnAwake);
    WhenClicked(btnPay, Bind(this, &UI_PaymentPage::OnClickPay));
    WhenClicked(btnCancel, Bind(this, &UI_PaymentPage::OnClickCancel));
}

void UI_PaymentPage::OnClickPay() {
    PATCHABLE(UI_PaymentPage::OnClickPay);
    Answer(true);
}

void UI_PaymentPage::OnClickCancel() {
    PATCHABLE(UI_PaymentPage::OnClickCancel);
    Answer(false);
}

void UI_PaymentPage::OnShow(const PaymentRequest* request) {
    PATCHABLE(UI_PaymentPage::OnShow, request);
    if (!request) return;
    m_answer = request->answer;
    // The store names its product by a text of the game, which reads in the player's language.
    labProduct->SetText(Literal(Common::Utility::ParsingMsgCode(request->offer.product)));
    labPrice->SetText(Literal(request->offer.price));
}

void UI_PaymentPage::OnHideWnd() {
    PATCHABLE(UI_PaymentPage::OnHideWnd);
    UIPanelBase::OnHideWnd();
    if (m_answer) std::exchange(m_answer, {})(false);
}

void UI_PaymentPage::Answer(bool pay) {
    PATCHABLE(UI_PaymentPage::Answer, pay);
    const Engine::Action<bool> answer = std::exchange(m_answer, {});
    Close();
    if (answer) answer(pay);
}

}  // namespace Modules::UI
