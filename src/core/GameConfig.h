/// The start-up switches, set on a node of the first scene. Without one, each has its default.
#pragma once

#include <string>

#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"

/// The distribution package that this build is.
NAMED_ENUM(PackageEnum, int32_t, Develop, IN_Android, IN_IOS);

class GameConfig final : public Engine::Component {
    REFLECTED(GameConfig, Component)

    static Engine::Handle<GameConfig> Instance();

    /// Whether downloaded files and the script patch are used.
    static bool HotPatching();
    static bool OpenGuide();
    static bool UseSDK();
    static ::PackageEnum PackageEnum();

    /// The highest version in the update server's list.
    static const std::string& MaxAssetVersion();
    static void set_MaxAssetVersion(std::string version);

    bool hotPatching = true;
    bool useLocalAsset = false;
    /// Log in through the platform's SDK, not with an account and password.
    bool useSDK = false;
    bool openGuide = true;
    ::PackageEnum m_packageEnum = ::PackageEnum::Develop;
    FIELDS(hotPatching, useLocalAsset, useSDK, openGuide, m_packageEnum)

private:
    void OnCreate() override;
};
