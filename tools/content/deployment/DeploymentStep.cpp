/// Makes the built package installable and updatable: its configuration and lists, and the update server's files.
#include <nlohmann/json.hpp>

#include "engine/reflect/ReadJson.h"
#include "engine/reflect/TypeOf.h"
#include "platform/Crypto.h"
#include "resources/update/PackageConfig.h"
#include "resources/update/ScriptPatchFile.h"
#include "resources/update/Updater.h"
#include "resources/update/VersionFileHelper.h"
#include "resources/update/VersionUtil.h"
#include "tools/content/framework/Step.h"

namespace Content {
namespace {

using Platform::AsBytes;
using Platform::Bytes;
using VersionUtil::CombineUrl;

constexpr const char* kPackageList = "deployment/packages.yaml";
constexpr const char* kSigningKey = "patch-signing.key";
constexpr const char* kPatchKey = "patch.key";
constexpr const char* kSdkPassword = "sdk-password";
constexpr const char* kMessagingSecrets = "messaging-secrets";
constexpr size_t kPatchKeyLength = 16;
/// Seven capital letters.
constexpr size_t kSdkPasswordLength = 7;
/// The messaging provider's app key is five capital letters and 40 capital hexadecimal digits, its secret 176 digits
/// of Base64, and the password of its logins nine letters and digits.
constexpr std::string_view kAppKeyPrefix = "GLMRY";
constexpr size_t kAppKeyDigits = 40;
constexpr size_t kAppSecretBytes = 132;
constexpr size_t kMessagingPasswordLength = 9;
constexpr const char* kContentVersion = "1_0_0";

/// What the app reads straight from its package, and so is never copied or updated.
bool IsPartOfTheApp(std::string_view path) {
    for (const char* name : {"resources.zip", PackageConfig::kPackagedFile, Updater::VersionName,
                             Updater::kCopyListName, VersionUtil::CONFIG_VERSION_SINGLE}) {
        if (path == name) return true;
    }
    return path.starts_with("fonts/");
}

std::string HashOf(std::string_view bytes) {
    return Platform::ToHex(Platform::Md5(AsBytes(bytes)));
}

/// Made by the first build, and kept beside the package and the server's files but in neither.
Bytes KeptSecret(Reader& reader, const char* name, const std::function<bool(const Bytes&)>& fits,
                 const std::function<Bytes()>& make) {
    const Platform::Path file = reader.OutputFolder() / name;
    if (auto secret = Platform::ReadBytes(file); secret && fits(*secret)) return *secret;
    Bytes secret = make();
    Platform::WriteAtomically(file, secret, Platform::FileAccess::OwnerOnly);
    return secret;
}

Bytes SigningKey(Reader& reader) {
    return KeptSecret(
        reader, kSigningKey, [](const Bytes& key) { return key.size() == Platform::Ed25519::kKeySize; },
        [] { return Platform::RandomBytes(Platform::Ed25519::kKeySize); });
}

/// The key that patches are enciphered with, and the password that platform logins send: the same for every
/// package of a build, and written only into the package's configuration.
struct PackageSecrets {
    std::string patchKey;
    std::string sdkPassword;
    std::string imAppKey;
    std::string imAppSecret;
    std::string imPassword;
};

/// Key, secret and password, one to a line.
std::vector<std::string> MessagingSecretsOf(Reader& reader) {
    const auto lines = [](const Bytes& bytes) {
        std::vector<std::string> result;
        std::string_view text = Platform::AsText(bytes);
        for (size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
            result.emplace_back(text.substr(0, end));
            text.remove_prefix(end + 1);
        }
        return result;
    };
    const auto fits = [&](const Bytes& bytes) {
        const auto secrets = lines(bytes);
        return secrets.size() == 3 && secrets[0].size() == kAppKeyPrefix.size() + kAppKeyDigits &&
               secrets[1].size() == (kAppSecretBytes / 3) * 4 && secrets[2].size() == kMessagingPasswordLength;
    };
    return lines(KeptSecret(reader, kMessagingSecrets, fits, [] {
        std::string hex = Platform::ToHex(Platform::RandomBytes(kAppKeyDigits / 2));
        std::ranges::transform(hex, hex.begin(), [](char c) { return static_cast<char>(std::toupper(c)); });
        constexpr std::string_view kAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
        std::string password;
        for (const uint8_t byte : Platform::RandomBytes(kMessagingPasswordLength)) {
            password += kAlphabet[byte % kAlphabet.size()];
        }
        return Platform::ToBytes(std::string(kAppKeyPrefix) + hex + "\n" +
                                 Platform::ToBase64(Platform::RandomBytes(kAppSecretBytes)) + "\n" + password + "\n");
    }));
}

PackageSecrets SecretsOf(Reader& reader) {
    // The cipher takes 16 bytes of the key text: 16 digits of Base64 carry 96 random bits.
    const auto patchKey = KeptSecret(
        reader, kPatchKey, [](const Bytes& key) { return key.size() == kPatchKeyLength; },
        [] { return Platform::ToBytes(Platform::ToBase64(Platform::RandomBytes(kPatchKeyLength / 4 * 3))); });
    const auto isPassword = [](const Bytes& password) {
        return password.size() == kSdkPasswordLength &&
               std::ranges::all_of(password, [](uint8_t c) { return c >= 'A' && c <= 'Z'; });
    };
    const auto sdkPassword = KeptSecret(reader, kSdkPassword, isPassword, [] {
        Bytes password = Platform::RandomBytes(kSdkPasswordLength);
        for (uint8_t& letter : password) letter = static_cast<uint8_t>('A' + letter % 26);
        return password;
    });
    const std::vector<std::string> messaging = MessagingSecretsOf(reader);
    return {std::string(Platform::AsText(patchKey)), std::string(Platform::AsText(sdkPassword)), messaging[0],
            messaging[1], messaging[2]};
}

Source InformationSource(Reader& reader, const Source& record) {
    return reader.Yaml("deployment/" + Stem(record["assetPath"].Text()) + ".yaml");
}

/// The record as the package's configuration has it: with the build's secrets where the record names none.
nlohmann::json RecordWithSecrets(Reader& reader, const Source& record) {
    nlohmann::json json = record.ToJson();
    const PackageSecrets secrets = SecretsOf(reader);
    if (!json.contains("patchKey")) json["patchKey"] = secrets.patchKey;
    if (!json.contains("sdkPassword")) json["sdkPassword"] = secrets.sdkPassword;
    if (!json.contains("imAppKey")) json["imAppKey"] = secrets.imAppKey;
    if (!json.contains("imAppSecret")) json["imAppSecret"] = secrets.imAppSecret;
    if (!json.contains("imPassword")) json["imPassword"] = secrets.imPassword;
    return json;
}

/// The record as the client will have it once the update server has answered.
PackageInfo ReadPackage(Reader& reader, const Source& record) {
    PackageInfo package;
    try {
        Engine::ReadJson(Engine::RefTo(package), Engine::Json(RecordWithSecrets(reader, record)));
    } catch (const Engine::Error& error) {
        record.Fail(error.what());
    }
    const Source information = InformationSource(reader, record);
    if (!package.InitWebPackageInfo(information.ToJson().dump())) information.Fail("'parallelversion' must be a list");
    return package;
}

void WriteConfiguration(Job& job) {
    const Bytes privateKey = SigningKey(job);
    const Source records = job.Yaml(kPackageList);
    nlohmann::json list = nlohmann::json::array();
    for (const Source& record : records.Items()) {
        list.push_back(RecordWithSecrets(job, record));
        list.back()["patchPublicKey"] = Platform::ToBase64(Platform::Ed25519::PublicKeyOf(privateKey));
    }
    job.Write(CombineUrl({"package", PackageConfig::kPackagedFile}), nlohmann::json{{"list", list}}.dump(2));

    for (const Source& record : records.Items()) {
        const PackageInfo package = ReadPackage(job, record);
        job.Write("server" + package.assetPath, InformationSource(job, record).ToJson().dump(2));
        for (const std::string& name : package.parallelHotfix) {
            if (name.empty()) continue;
            const Bytes patch =
                ScriptPatchFile::Pack(job.Read("deployment/patches/" + name + ".lua"), package.patchKey, privateKey);
            job.Write(CombineUrl({"server", package.versionDay, "patch/android", name}), Platform::AsText(patch));
        }
    }
}

/// The package's content is the server's one version, so a new installation has nothing to download.
void WriteContentLists(Job& job) {
    std::map<std::string, std::string> versionListOfFolder;
    const Source records = job.Yaml(kPackageList);
    for (const Source& record : records.Items()) {
        const PackageInfo package = ReadPackage(job, record);
        versionListOfFolder[CombineUrl({"server", package.awsFolderName, "android"})] = package.awsVersionName;
    }
    const auto publish = [&](std::string_view path, std::string_view bytes) {
        for (const auto& [folder, versionList] : versionListOfFolder)
            job.Write(CombineUrl({folder, kContentVersion, path}), bytes);
    };

    VersionFileHelper files;
    std::string copyList = std::string(kContentVersion) + "\n";
    for (const std::string& built : job.FindBuilt("package")) {
        const std::string path = built.substr(built.find('/') + 1);
        if (IsPartOfTheApp(path)) continue;
        const std::string bytes = job.ReadBuilt(built);
        files.AddFile(VersionUtil::TransVersion_Str2Num(kContentVersion), path, HashOf(bytes),
                      static_cast<int32_t>(bytes.size()));
        copyList += path + "\n";
        publish(path, bytes);
    }

    const std::string fileList = files.ToText();
    job.Write(CombineUrl({"package", VersionUtil::CONFIG_VERSION_SINGLE}), fileList);
    job.Write(CombineUrl({"package", Updater::kCopyListName}), copyList);
    // Any change to the content makes this a new package, which clients then copy afresh.
    job.Write(CombineUrl({"package", Updater::VersionName}), HashOf(fileList));
    publish(VersionUtil::CONFIG_VERSION_SINGLE, fileList);
    for (const auto& [folder, versionList] : versionListOfFolder) {
        job.Write(CombineUrl({folder, versionList}), fmt::format("{0},{0},{1}\n", kContentVersion, fileList.size()));
    }
}

const std::vector<std::string> kCode = {"tools/content/deployment", "src/resources/update"};

const StepRegistration kConfigurationStep({
    .name = "configuration",
    .plan = [](Plan& plan) { plan.Add("packages", WriteConfiguration); },
    .code = kCode,
});

const StepRegistration kPublishStep({
    .name = "publish",
    .plan = [](Plan& plan) { plan.Add("content lists", WriteContentLists); },
    .code = kCode,
    .stage = Stage::Publish,
});

}  // namespace
}  // namespace Content
