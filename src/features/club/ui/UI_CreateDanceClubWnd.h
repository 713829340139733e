/// The name of a club to found, or the new name of the player's own club, with what it costs.
#pragma once

#include <optional>

#include "data/tables/Config_t_sundry_price.h"
#include "ui/window/OpenedWith.h"

namespace Engine {
class Sprite;
class TextInput;
}  // namespace Engine

namespace Modules::UI {

class UI_CreateDanceClubWnd final : public OpenedWith<bool> {
    REFLECTED(UI_CreateDanceClubWnd, OpenedWith<bool>)

    /// True to found a club, false to rename the player's own.
    static void CreateWnd(bool isCreate);

    void OnShow(const bool* isCreate) override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void OnNameSubmit();
    void OnCreateClick();
    void OnCreateRes();
    void OnRenameRes();

    std::optional<Item_t_sundry_price> config;
    bool isCreateClub = true;

    Bound<Node> btnClose, btnCreate;
    Bound<TextInput> inputName;
    Bound<Label> labPrice, labTitle, labCreate;
    Bound<Sprite> spriteCurrency;
    FIELDS(isCreateClub, btnClose, btnCreate, inputName, labPrice, labTitle, labCreate, spriteCurrency)
};

}  // namespace Modules::UI
