/*
 * Keeps named secrets in the desktop's secret service through libsecret, filed under one schema
 * whose `name` attribute finds them again.
 */
#include "platform/Keyring.h"

#include <libsecret/secret.h>

namespace Platform {
namespace {

constexpr const char* kNameAttribute = "name";

class DesktopKeyring final : public IKeyring {
public:
    std::optional<std::string> Find(const std::string& name) override {
        // No error is asked for, so a missing secret and an unreachable keyring both come back as
        // null.
        gchar* found =
            secret_password_lookup_sync(m_schema.get(), nullptr, nullptr, kNameAttribute, name.c_str(), nullptr);
        if (!found) return std::nullopt;
        // Copied first, because libsecret's buffer must be released with its own function.
        std::string secret = found;
        secret_password_free(found);
        return secret;
    }

    bool Store(const std::string& name, const std::string& secret) override {
        // A secret already stored under the same attributes is replaced.
        return secret_password_store_sync(m_schema.get(), SECRET_COLLECTION_DEFAULT, "Glimmerly", secret.c_str(),
                                          nullptr, nullptr, kNameAttribute, name.c_str(), nullptr);
    }

private:
    std::unique_ptr<SecretSchema, decltype(&secret_schema_unref)> m_schema{
        secret_schema_new("com.merrow.Glimmerly", SECRET_SCHEMA_NONE, kNameAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING,
                          nullptr),
        secret_schema_unref};
};

}  // namespace

std::shared_ptr<IKeyring> MakeDesktopKeyring() {
    return std::make_shared<DesktopKeyring>();
}

}  // namespace Platform
