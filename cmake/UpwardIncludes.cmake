# The sources that still include from a layer above their own, by reason. Each entry is a fault to mend, not a place
# to add to: a new upward include fails to compile, and the way out is an event, an injected callback, or moving the
# code or the type to the layer where it belongs (docs/architecture.md).

allow_upward_includes("avatars that read the player feature"
    src/character/preview/UIPlayer.cpp)
allow_upward_includes("scenes that read the local player's role, clock and guide"
    src/scene/SceneBase.cpp
    src/scene/SceneCapital.cpp
    src/scene/things/ShowLoveMarkers.cpp
    src/scene/ui/UI_JoyStick.cpp
    src/scene/ui/UI_SceneCommonWnd.cpp)
allow_upward_includes("shared widgets that show features' controls and records"
    src/ui/UIModule.cpp)