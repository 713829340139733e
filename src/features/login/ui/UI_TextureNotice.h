/// The carousel of news pictures over the login window. It shows once every slot is answered, if any has a picture.
#pragma once

#include <array>

#include "engine/scene/Node.h"
#include "net/WebServer.h"

namespace Engine {
class Centering;
class Grid;
class Picture;
class ScrollView;
class Toggle;
}  // namespace Engine
namespace Common {
class Timer;
}

namespace Modules::UI {

class UI_TextureNotice final : public Component {
    REFLECTED(UI_TextureNotice, Component)

    /// Does nothing while there is one.
    static void Create();
    static void Destroy();

private:
    static constexpr int maxCount = 5;

    void OnCreate() override;
    void OnDestroy() override;

    void RequestSlot(int slot);
    void OnAnswer(int slot, const std::shared_ptr<Texture>& picture);
    void ShowPictures();
    void AddPage(const std::shared_ptr<Texture>& picture);

    void OnCenter(Node& page);
    void StartTimer();
    void StopTimer();
    void TurnPage();

    static inline Handle<UI_TextureNotice> s_instance;

    /// By slot; null where a slot has no picture.
    std::array<std::shared_ptr<Texture>, maxCount> txList;
    int completeIndex = 0;
    std::vector<Handle<Picture>> uiTexList;
    std::vector<Handle<Toggle>> pointList;
    size_t nowIndex = 0;
    Handle<Timer> autoTimer;

    Bound<Node> root;
    Bound<Node> btnClose;
    Bound<Node> colliderBG;
    Bound<ScrollView> scrollView;
    Bound<Centering> centerOnChild;
    Bound<Grid> pictureGrid;
    Bound<Grid> pointGrid;
    Bound<Picture> pictureTemplate;
    Bound<Toggle> pointTemplate;
    FIELDS(root, btnClose, colliderBG, scrollView, centerOnChild, pictureGrid, pointGrid, pictureTemplate,
           pointTemplate)
};

}  // namespace Modules::UI
