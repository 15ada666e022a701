#include "server/site/Certificates.h"

#include "engine/core/Crypto.h"
#include "engine/storage/Files.h"

#include <openssl/ec.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace LocalServer {

namespace {

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* object) { Free(object); })>;
using Key = Owned<EVP_PKEY, EVP_PKEY_free>;
using Certificate = Owned<X509, X509_free>;
using Buffer = Owned<BIO, BIO_free>;

constexpr long Day = 24L * 60 * 60;

void Check(bool worked) {
    if (!worked) {
        throw std::runtime_error("The server's certificate could not be made");
    }
}

Key MakeKey() {
    Key key(EVP_EC_gen("P-256"));
    Check(key != nullptr);
    return key;
}

/// With no issuer, the certificate signs itself.
Certificate Issue(const std::string& name, const Key& key, X509* issuer, const Key& issuerKey,
                  std::initializer_list<std::pair<int, const char*>> extensions) {
    Certificate owned(X509_new());
    X509* certificate = owned.get();
    issuer = issuer ? issuer : certificate;
    Check(X509_set_version(certificate, X509_VERSION_3) &&
          ASN1_INTEGER_set(X509_get_serialNumber(certificate), issuer == certificate ? 1 : 2) &&
          X509_gmtime_adj(X509_getm_notBefore(certificate), -Day) &&
          X509_gmtime_adj(X509_getm_notAfter(certificate), 3650 * Day) && X509_set_pubkey(certificate, key.get()) &&
          X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_ASC,
                                     reinterpret_cast<const unsigned char*>(name.c_str()), -1, -1, 0) &&
          X509_set_issuer_name(certificate, X509_get_subject_name(issuer)));

    X509V3_CTX context{};
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    for (const auto& [id, value] : extensions) {
        const Owned<X509_EXTENSION, X509_EXTENSION_free> extension(X509V3_EXT_conf_nid(nullptr, &context, id, value));
        Check(extension && X509_add_ext(certificate, extension.get(), -1));
    }
    Check(X509_sign(certificate, issuerKey.get(), EVP_sha256()) > 0);
    return owned;
}

void WritePem(const std::filesystem::path& file, Engine::Files::Access access, const auto& write) {
    const Buffer buffer(BIO_new(BIO_s_mem()));
    Check(write(buffer.get()) == 1);
    char* data = nullptr;
    const std::size_t size = BIO_get_mem_data(buffer.get(), &data);
    if (!Engine::Files::Replace(file, {data, size}, access)) {
        throw std::runtime_error(file.string() + ": cannot be written");
    }
}

void Make(const Certificates& files) {
    const Key authorityKey = MakeKey();
    const Certificate authority =
        Issue("Development authority " + Engine::Crypto::ToHex(Engine::Crypto::RandomBytes(8)), authorityKey, nullptr,
              authorityKey, {{NID_basic_constraints, "critical,CA:TRUE"}, {NID_key_usage, "critical,keyCertSign"}});
    const Key key = MakeKey();
    const Certificate certificate =
        Issue("Development server", key, authority.get(), authorityKey,
              {{NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"}, {NID_ext_key_usage, "serverAuth"}});

    using Engine::Files::Access;
    WritePem(files.authority, Access::Everyone, [&](BIO* out) { return PEM_write_bio_X509(out, authority.get()); });
    WritePem(files.certificate, Access::Everyone, [&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); });
    WritePem(files.key, Access::UserOnly,
             [&](BIO* out) { return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
}

template <class Result>
Result ReadPem(const std::filesystem::path& file, auto read) {
    const Buffer buffer(BIO_new_file(file.c_str(), "r"));
    return Result(buffer ? read(buffer.get(), nullptr, nullptr, nullptr) : nullptr);
}

bool AreSound(const Certificates& files) {
    const auto authority = ReadPem<Certificate>(files.authority, PEM_read_bio_X509);
    const auto certificate = ReadPem<Certificate>(files.certificate, PEM_read_bio_X509);
    const auto key = ReadPem<Key>(files.key, PEM_read_bio_PrivateKey);
    const bool sound = authority && certificate && key && X509_check_private_key(certificate.get(), key.get()) == 1 &&
                       X509_verify(certificate.get(), X509_get0_pubkey(authority.get())) == 1 &&
                       X509_cmp_current_time(X509_get0_notAfter(certificate.get())) > 0;
    ERR_clear_error();
    return sound;
}

} // namespace

Certificates Certificates::In(const std::filesystem::path& folder) {
    Certificates files{folder / "ca.pem", folder / "server.pem", folder / "server.key"};
    if (!AreSound(files)) {
        Make(files);
    }
    return files;
}

} // namespace LocalServer
