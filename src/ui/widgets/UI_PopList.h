/// A pop-up list of texts that marks the current one and tells a handler which is chosen.
#pragma once

#include "core/Game.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"

namespace Engine {
class AlphaTween;
class Label;
class Sprite;
}  // namespace Engine

namespace Common {

class UI_PopList : public Component {
    REFLECTED(UI_PopList, Component)

    NAMED_MEMBER_ENUM(Direction, int, Down, Up);

    class IHandler {
    public:
        virtual void OnPopListSelectedCallback(int index, const std::string& content) = 0;

    protected:
        ~IHandler() = default;
    };

    /// `owner` is an `Object` that is also an `IHandler`.
    template <std::derived_from<IHandler> Owner>
    void InitContent(std::vector<std::string> entries, Owner* owner) {
        handler = Bind(owner, &IHandler::OnPopListSelectedCallback);
        ShowEntries(std::move(entries));
    }
    /// Marks the entry of that index, if there is one.
    void Show(int index);
    void Hide();

    Bound<Node> root;
    Bound<Label> prefabObj;
    Bound<Node> lblRoot;
    Bound<Node> hideBG;
    Bound<Sprite> spBG;
    Handle<Sprite> spSelect;
    float cellHeight = 30;
    float offsetY = 6;  ///< What the frame is higher than its entries.
    Direction direction = Direction::Down;
    FIELDS(root, prefabObj, lblRoot, hideBG, spBG, spSelect, cellHeight, offsetY, direction)

private:
    void OnCreate() override;
    void ShowEntries(std::vector<std::string> entries);
    void AddLabel();
    void Mark(int index);
    void OnItemClick(Node& clicked);

    Handle<AlphaTween> ta;
    Action<int, const std::string&> handler;
    std::vector<std::string> items;
    std::vector<Handle<Label>> lblList;
};

}  // namespace Common
