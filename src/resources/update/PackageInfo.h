/// What the client knows of one distribution package: its servers, links and accepted versions.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/GameConfig.h"

struct PackageInfo {
    // ---- From the package configuration.
    PackageEnum package = PackageEnum::Develop;
    std::string pakageName;
    /// The package information's path on the update server.
    std::string assetPath;
    /// The update server's address.
    std::string txtFtpServer;
    /// Enciphers the script patch.
    std::string patchKey;
    /// Base64 of the Ed25519 key that a script patch must be signed for.
    std::string patchPublicKey;
    /// Stands in for the password in a login through the platform SDK.
    std::string sdkPassword;
    /// Where the desktop's SDK signs in and pays.
    std::string sdkServer;
    /// The questionnaire that the main screen's survey icon opens.
    std::string surveyUrl;
    /// The survey service, on which questionnaires whose address is a path are found.
    std::string surveyServer;
    /// The messaging and voice provider: its address ("host:port"), the app's key and secret there, and the password
    /// that every player logs in with. Secrets: never logged.
    std::string imServer;
    std::string imAppKey;
    std::string imAppSecret;
    std::string imPassword;

    // ---- From the update server, which overwrites what the configuration gave.
    /// The folder of script patches on the file server.
    std::string versionDay;
    /// The package is under review, and hot patching is off.
    bool IosState = false;
    /// These four and `serverList` are JSON texts: pass a link through `Unquoted`.
    std::string iosUrl;
    std::string androidUrl;
    std::string privacyUrl;
    std::string serviceUrl;
    std::string serverList;
    std::string facebookUrl;
    std::string discordUrl;
    std::string photoServer;
    /// The file server's address.
    std::string ftpUrl;
    std::string awsFolderName;
    std::string awsVersionName = "versionlist.v";
    /// The app versions that the server accepts, and the name of each one's script patch, if any.
    std::vector<std::string> parallelVersions;
    std::vector<std::string> parallelHotfix;

    FIELDS(package, pakageName, assetPath, txtFtpServer, patchKey, patchPublicKey, sdkPassword, sdkServer, surveyUrl,
           surveyServer, imServer, imAppKey, imAppSecret, imPassword, versionDay, IosState, iosUrl, androidUrl,
           privacyUrl, serviceUrl, serverList, facebookUrl, discordUrl, photoServer, ftpUrl, awsFolderName,
           awsVersionName, parallelVersions, parallelHotfix)

    /// Where to ask for the package information; different each second, so that no cache answers.
    std::string PackageInfoUrl() const;
    /// Takes in the update server's answer. False, with nothing changed, when it is no package information.
    bool InitWebPackageInfo(std::string_view text);

    /// Whether the server accepts this app's version.
    bool SameVersion() const;
    /// The name of this version's script patch.
    std::optional<std::string> GetScriptPatchPath() const;

    const std::string& GetUpdatePlatformUrl() const { return androidUrl; }
    const std::string& TxtFtpServer() const { return txtFtpServer; }

    /// A link without the quotes of its JSON text.
    static std::string Unquoted(std::string_view link);
};
