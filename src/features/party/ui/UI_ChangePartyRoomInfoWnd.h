/// The host's settings of a party room: its name, password, two of six tags and language, and dissolving it.
#pragma once

#include "features/party/ui/UI_CreatePartyRoom.h"
#include "ui/widgets/UI_PopList.h"
#include "ui/window/UIPanelBase.h"

namespace Engine {
class Label;
class TextInput;
}  // namespace Engine

namespace Modules::UI {

class UI_ChangePartyRoomInfoWnd final : public UIPanelBase,
                                        public UI_PopList::IHandler,
                                        public UI_Cell_RoomTag::IHandler {
    REFLECTED(UI_ChangePartyRoomInfoWnd, UIPanelBase)

    static void Create();

    /// The two tags of a room's declaration, and which slot the next new tag goes into.
    static UI_Cell_RoomTag::Choice TagsOf(const std::string& declaration);
    /// The name as it goes to the server: rude words masked in a name without any markup, or the default name.
    static std::string NameToSend(std::string_view typed);

    void OnShowWnd(const UIWndData& data) override;

    void OnPopListSelectedCallback(int index, const std::string& content) override;
    void OnClickChooseTag(int32_t index) override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;

    void OnClickChange();
    void OnClickOpenLanguage();
    void OnClickDestroyRoom();
    void OnClickClose();

    std::vector<uint8_t> languageList;
    std::vector<std::string> languageNameList;
    uint8_t currentLanguage = 0;
    UI_Cell_RoomTag::Choice tags;
    std::vector<Handle<UI_Cell_RoomTag>> roomTagArrag;

    Bound<Node> btnClose, btnMask, btnOK, btnDestroy, btnLanguage, roomTagRoot;
    Bound<TextInput> inputName, inputPwd;
    Bound<Label> lblNowLanguage;
    Bound<UI_PopList> languagePop;
    FIELDS(currentLanguage, tags, btnClose, btnMask, btnOK, btnDestroy, btnLanguage, roomTagRoot, inputName, inputPwd,
           lblNowLanguage, languagePop)
};

}  // namespace Modules::UI
