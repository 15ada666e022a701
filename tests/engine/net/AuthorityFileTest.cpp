#include "engine/net/AuthorityFile.h"

#include "engine/storage/Files.h"
#include "engine/storage/RegularFile.h"
#include "server/site/Certificates.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

class AuthorityFileTest : public testing::Test {
protected:
    /// The path of a file with the content.
    std::filesystem::path Written(std::string_view content) {
        const std::filesystem::path file = _folder / "authority.pem";
        EXPECT_TRUE(Files::Replace(file, content));
        return file;
    }

    Testing::TempFolder _folder;
    LocalServer::Certificates _server = LocalServer::Certificates::In(_folder.Path());
    std::string _authority = Files::ReadOrThrow(_server.authority);
};

TEST_F(AuthorityFileTest, AFileWithACertificateIsTakenAsTheConnectionsWouldTakeIt) {
    CheckAuthorityFile(_server.authority);
    // Text outside the blocks is passed over, and a key beside the certificate too.
    CheckAuthorityFile(Written("The authority of the development server:\n" + _authority));
    CheckAuthorityFile(Written(Files::ReadOrThrow(_server.key) + _authority));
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
         }) {
        const std::filesystem::path file = Written(content);
        EXPECT_THAT([&] { CheckAuthorityFile(file); }, testing::ThrowsMessage<FileRefusal>(testing::StrEq(
                                                           file.string() + ": cannot be read (" + cause + ")")))
            << content;
    }
    EXPECT_THAT([] { CheckAuthorityFile("/dev/zero"); },
                testing::ThrowsMessage<FileRefusal>(testing::StrEq("/dev/zero: cannot be read (not a regular file)")));
}

} // namespace
} // namespace Engine
