#include "engine/net/AuthorityFile.h"

#include "engine/storage/Files.h"
#include "server/site/Certificates.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <openssl/err.h>
#include <openssl/ssl.h>

#include <memory>

namespace Engine {
namespace {

/// Whether the TLS library takes the file as a store of authorities, the way both the WebSocket and the HTTP
/// connections load the setting.
bool TlsTakes(const std::filesystem::path& file) {
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    const bool taken = context && SSL_CTX_load_verify_locations(context.get(), file.c_str(), nullptr) == 1;
    ERR_clear_error();
    return taken;
}

class AuthorityFileTest : public testing::Test {
protected:
    /// The path of a new file with the content.
    std::filesystem::path Written(std::string_view content) {
        const std::filesystem::path file = _folder / fmt::format("authority-{}.pem", ++_files);
        EXPECT_TRUE(Files::Replace(file, content));
        return file;
    }

    int _files = 0;
    Testing::TempFolder _folder;
    LocalServer::Certificates _server = LocalServer::Certificates::In(_folder.Path());
    std::string _authority = Files::ReadOrThrow(_server.authority);
};

TEST_F(AuthorityFileTest, AFileWithACertificateIsTakenAsTheConnectionsWouldTakeIt) {
    // Text outside the blocks is passed over, and a key beside the certificate too.
    for (const std::filesystem::path& file :
         {_server.authority, Written("The authority of the development server:\n" + _authority),
          Written(Files::ReadOrThrow(_server.key) + _authority)}) {
        CheckAuthorityFile(file);
        EXPECT_TRUE(TlsTakes(file)) << file;
    }
}

TEST_F(AuthorityFileTest, AFileThatGivesNoCertificateIsRefusedWithTheCause) {
    const std::string key = Files::ReadOrThrow(_server.key);
    for (const auto& [content, cause] : std::initializer_list<std::pair<std::string, std::string>>{
             {"", "no certificate in it"},
             {"not a certificate\n", "no certificate in it"},
             {key, "no certificate in it"},
             // One damaged block fails the whole file, as it fails the connections.
             {_authority.substr(0, _authority.size() / 2), "damaged: bad end line"},
             {_authority + _authority.substr(0, _authority.size() / 2), "damaged: bad end line"},
             {"-----BEGIN CERTIFICATE-----\nAAAA\n-----END CERTIFICATE-----\n", "damaged: wrong tag"},
         }) {
        const std::filesystem::path file = Written(content);
        EXPECT_THAT([&] { CheckAuthorityFile(file); }, testing::ThrowsMessage<Files::Refusal>(testing::StrEq(
                                                           file.string() + ": cannot be read (" + cause + ")")))
            << content;
        EXPECT_FALSE(TlsTakes(file)) << content;
    }
    EXPECT_THAT([] { CheckAuthorityFile("/dev/zero"); }, testing::ThrowsMessage<Files::Refusal>(testing::StrEq(
                                                             "/dev/zero: cannot be read (not a regular file)")));
}

} // namespace
} // namespace Engine
