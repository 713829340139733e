/// The mail tab of the social window: the mails, and beside them the chosen one with its sender, text and
/// attachments, and the ways to take attachments and delete mails.
#pragma once

#include "features/mail/ClientMailData.h"
#include "resources/loaders/UILoaders.h"
#include "ui/window/UIPanelBase.h"

namespace Engine {
class Grid;
class Label;
class ScrollView;
class Sprite;
}  // namespace Engine

namespace Common {
class TextureCtrl;
class UIWrapContentHelper;
}  // namespace Common

namespace Modules::Event {
struct MailReadResEventArgs;
struct MailGetItemResEventArgs;
struct MailGetAllItemResEventArgs;
struct MailDeleteResEventArgs;
struct MailReceiveResEventArgs;
}  // namespace Modules::Event

namespace Modules::UI {

// One row of the mail list. The list reuses it for different mails, so it holds a mail only
// between Show and Hide, and reports clicks to its handler instead of acting on them.
class UI_Cell_Mail final : public Component {
    REFLECTED(UI_Cell_Mail, Component)

    class IHandler {
    public:
        virtual void OnChooseMail(UI_Cell_Mail& cell) = 0;

    protected:
        // Protected and not virtual: the interface is only for calling back, and nobody can delete
        // a view through it.
        ~IHandler() = default;
    };

    void Show(Client::MailDataPtr mail, Handle<Component> owner, IHandler* handler, bool selected);
    void Hide();
    void SetIcon(eMailType type);
    void SetSelectState(bool selected);
    void SetReadState(int64_t mailId);
    // Shows the attachment mark while there is something left to take.
    void SetRewardState();
    const Client::MailDataPtr& MailData() const;

private:
    void OnCreate() override;

    Client::MailDataPtr mailData;
    // The component that implements the handler, held only to tell whether the handler may still
    // be called.
    Handle<Component> handlerOwner;
    IHandler* handler = nullptr;

    Bound<Label> lblTime, lblDayTime, lblTitle;
    Bound<Sprite> spRead, spIcon;
    Bound<Node> spItem, spSelect;
    FIELDS(lblTime, lblDayTime, lblTitle, spRead, spIcon, spItem, spSelect)
};

// One attachment of the chosen mail; a click opens the item's information window. The view pools
// these cells and hides the surplus.
class UI_Cell_MailItem final : public Component {
    REFLECTED(UI_Cell_MailItem, Component)

    void Show(const ItemInfo& item, bool taken);
    void Hide();
    // Changes only the taken mark, and only on a visible cell, so the view can call it for the
    // whole pool.
    void SetGetState(bool taken);

private:
    void OnCreate() override;
    void ClearIcon();

    // Empty while the cell is hidden, which also disables the click.
    std::optional<ItemInfo> rewardItem;

    Bound<TextureCtrl> txIcon;
    Bound<Node> receivedObj;
    Bound<Label> labCount, labDay;
    FIELDS(txIcon, receivedObj, labCount, labDay)
};

// Acts as the handler of its own rows. It keeps no mail state beyond the current list and the
// choice; the mailbox in ClientMail holds the rest.
class UI_Social_MailView final : public Component, public UI_Cell_Mail::IHandler {
    REFLECTED(UI_Social_MailView, Component)

    void Show();
    // Does not stop the events: that takes RemoveMessage.
    void Hide();
    /// While the social window shows, whichever tab is chosen.
    void RegisterMessage();
    void RemoveMessage();

    void OnChooseMail(UI_Cell_Mail& cell) override;

private:
    void OnCreate() override;

    void OnCellsLoaded();
    // Takes the list anew and clears the choice, but leaves the details to ShowMailInfo.
    void RestPanel();
    void ShowMailInfo();
    void ShowRewardList();
    void ShowTakeButtons();
    void OnInitMailItem(Node& cell, int wrapIndex, int first, int last);
    void OnClickDeleteMail();
    void OnClickReceiveMail();
    void OnClickAllReceive();
    void OnClickBatchDelete();
    void OnReadRes(const Event::MailReadResEventArgs& event);
    void OnGetItemRes(const Event::MailGetItemResEventArgs& event);
    void OnGetAllItemRes(const Event::MailGetAllItemResEventArgs& event);
    void OnDeleteRes(const Event::MailDeleteResEventArgs& event);
    void OnReceiveNewMail(const Event::MailReceiveResEventArgs& event);

    // A snapshot in the mailbox's order; row positions refer to it until the next RestPanel.
    std::vector<Client::MailDataPtr> mailList;
    UITemplateAssetBundleItem cellAsset{"mail_cell"};
    // In the order of the list's row index, which OnInitMailItem relies on.
    std::vector<Handle<UI_Cell_Mail>> cellList;
    // Grows to the largest number of attachments shown so far and never shrinks.
    std::vector<Handle<UI_Cell_MailItem>> cellItemList;
    /// The chosen mail, kept by itself and not by the cell that shows it; 0 for none.
    int64_t currChooseMailId = 0;
    // Shared ownership keeps the details usable even if the mailbox drops or replaces the mail
    // meanwhile.
    Client::MailDataPtr chooseMail;

    Lifespan m_listening;

    Bound<Node> btnAllReceive, btnBatchDelete, viewRoot, mailInfoRoot, unSelectMailObj, btnDeleteMail, btnReceiveMail,
        btnReceiveMailGrey, itemTemplate;
    Bound<Label> lblMailTitle, lblMailContent, lblMailSender;
    Bound<UIWrapContentHelper> warpContent;
    Bound<Grid> itemGrid, btnGridRoot;
    Bound<ScrollView> itemPanel, contentPanel;
    FIELDS(currChooseMailId, btnAllReceive, btnBatchDelete, viewRoot, mailInfoRoot, unSelectMailObj, btnDeleteMail,
           btnReceiveMail, btnReceiveMailGrey, itemTemplate, lblMailTitle, lblMailContent, lblMailSender, warpContent,
           itemGrid, btnGridRoot, itemPanel, contentPanel)
};

}  // namespace Modules::UI
