/*
 * Keeps named strings in one encrypted file, with the key in a second file beside it. The Vault
 * reads both when it is built and holds the values decrypted. Get reads them from memory, while
 * Set and Remove change them and have Store seal and rewrite the whole file, under one mutex. The
 * paths come from Folders::Persistent, so a data folder must be set before the Vault is built.
 */
#include "engine/storage/ProtectedStorage.h"

#include "engine/core/Crypto.h"
#include "engine/core/Global.h"
#include "engine/core/Json.h"
#include "engine/storage/Files.h"
#include "engine/storage/Folders.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <mutex>

namespace Engine::ProtectedStorage {

namespace {

// The file is a nonce, a tag, and a JSON object under AES-256-GCM.
constexpr int KeySize = 32;
// The nonce length OpenSSL assumes for GCM; Cipher sets no other, so this cannot change alone.
constexpr int NonceSize = 12;
constexpr int TagSize = 16;

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

/// Encrypts or decrypts the text in place, writing the tag or checking it.
bool Cipher(bool encrypt, std::string key, std::string nonce, std::string& tag, std::string& text) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> holder(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* context = holder.get();
    int size = 0;
    // Order matters: decrypting needs the tag before EVP_CipherFinal_ex, which compares it, while
    // encrypting has it only afterwards. After a failed check the text already holds unverified
    // output and must not be used.
    return EVP_CipherInit_ex(context, EVP_aes_256_gcm(), nullptr, Bytes(key), Bytes(nonce), encrypt ? 1 : 0) == 1 &&
           EVP_CipherUpdate(context, Bytes(text), &size, Bytes(text), static_cast<int>(text.size())) == 1 &&
           (encrypt || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_TAG, TagSize, tag.data()) == 1) &&
           EVP_CipherFinal_ex(context, Bytes(text) + size, &size) == 1 &&
           (!encrypt || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_GET_TAG, TagSize, tag.data()) == 1);
}

struct Vault {
    Vault() {
        // A file that merely cannot be read now is set aside too, or the next write would destroy it.
        if (Files::Exists(keyFile) && (!key || key->size() != KeySize)) {
            Files::SetAside(keyFile, "no key can be read from it");
            key.reset();
        }
        // Without a key this fails as well, so data whose key is lost is set aside and the values
        // start out empty.
        if (Files::Exists(file) && !Unseal(Files::Read(file).value_or(""))) {
            Files::SetAside(file, "it does not open with the key");
        }
    }

    bool Unseal(const std::string& sealed) {
        // The nonce is bytes 0 to 11, the tag 12 to 27 and the text the rest, so fewer than 28
        // bytes cannot be a sealed file.
        if (!key || sealed.size() < NonceSize + TagSize) {
            return false;
        }
        std::string tag = sealed.substr(NonceSize, TagSize);
        std::string text = sealed.substr(NonceSize + TagSize);
        if (!Cipher(false, *key, sealed.substr(0, NonceSize), tag, text)) {
            return false;
        }
        values = ParseJson(text, file.string());
        return true;
    }

    bool Store() {
        if (!key) {
            std::string fresh = Crypto::RandomBytes(KeySize);
            // The key reaches the disk before anything is sealed with it. If that fails, `key`
            // stays empty and the next Store tries again.
            if (!Files::Replace(keyFile, fresh, Files::Access::UserOnly)) {
                return false;
            }
            key = std::move(fresh);
        }
        // GCM must not see the same nonce twice under one key, so each Store draws a new one.
        const std::string nonce = Crypto::RandomBytes(NonceSize);
        std::string tag(TagSize, '\0');
        std::string text = ToText(values);
        return Cipher(true, *key, nonce, tag, text) &&
               Files::Replace(file, nonce + tag + text, Files::Access::UserOnly);
    }

    std::mutex mutex;
    std::filesystem::path keyFile = Folders::Persistent() / "credentials.key";
    std::filesystem::path file = Folders::Persistent() / "credentials";
    // Members are initialized in order of declaration, so keyFile must stand above this.
    std::optional<std::string> key = Files::Read(keyFile);
    Json values = Json::object();
};

} // namespace

std::optional<std::string> Get(std::string_view name) {
    Vault& vault = Global<Vault>();
    const std::lock_guard lock(vault.mutex);
    const auto found = vault.values.find(std::string(name));
    return found == vault.values.end() ? std::nullopt : std::optional(found->get<std::string>());
}

bool Set(std::string_view name, std::string_view value) {
    return Set({{name, value}});
}

bool Set(std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
    Vault& vault = Global<Vault>();
    const std::lock_guard lock(vault.mutex);
    for (const auto& [name, value] : values) {
        vault.values[std::string(name)] = value;
    }
    // One Store for all pairs. If it fails, the new values stay in memory, and the next Store
    // writes them too.
    return vault.Store();
}

bool Remove(std::string_view name) {
    Vault& vault = Global<Vault>();
    const std::lock_guard lock(vault.mutex);
    return vault.values.erase(std::string(name)) == 0 || vault.Store();
}

} // namespace Engine::ProtectedStorage
