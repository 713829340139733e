/// What the process was given to run on: its folders and the machine's services.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Files.h"

namespace Platform {

class IAnalytics;
class IAudioCapture;
class IMessaging;
class IVoiceChat;
class IBrowser;
class IGallery;
class IKeyring;
class IReachability;
class ISdk;

/// A process starts with none of these and `main` installs `DesktopEnvironment()`, so a test cannot reach the
/// user's files, keyring or browser by forgetting to replace them.
struct Environment {
    Path packageFolder;
    Path dataFolder;
    std::shared_ptr<IBrowser> browser;            ///< Without one, links are not opened.
    std::shared_ptr<IKeyring> keyring;            ///< Without one, the sealing key is kept in a private file.
    std::shared_ptr<IReachability> reachability;  ///< Without one, the network counts as reachable.
    std::shared_ptr<IGallery> gallery;            ///< Without one, as on the desktop, pictures are plain files.
    Path packageConfigFile;                       ///< Takes the place of the package's own configuration.
    Path picturesFolder;                          ///< The user's. Without one, nothing can be picked or shared.
    std::shared_ptr<ISdk> sdk;                    ///< Without one, the desktop's serves.
    std::shared_ptr<IAnalytics> analytics;        ///< Without one, events go to the log.
    std::function<void()> requestRelaunch;        ///< Has the program start anew once it has quit.
    std::shared_ptr<IMessaging> messaging;        ///< Without one, the desktop's serves.
    std::shared_ptr<IVoiceChat> voiceChat;        ///< Without one, the desktop's serves.
    /// Without one, voice is recorded from the system's default capture device.
    std::function<std::unique_ptr<IAudioCapture>()> microphone;
};

/// The package folder beside the program's own, the XDG data folder, and the desktop's services.
Environment DesktopEnvironment();

void SetEnvironment(Environment environment);
const Environment& CurrentEnvironment();

/// The app's read-only files. Throws when the environment has none.
const Path& PackageFolder();
/// Where the app keeps what must outlive the process. Throws when the environment has none.
const Path& DataFolder();

/// Names this installation: 32 hex digits, drawn on first use and kept in the data folder.
std::string DeviceId();

}  // namespace Platform
