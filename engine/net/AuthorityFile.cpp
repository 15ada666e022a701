#include "engine/net/AuthorityFile.h"

#include "engine/storage/Files.h"

#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <climits>
#include <memory>
#include <new>

namespace Engine {

namespace {

/// Every public authority together takes a few hundred KB.
constexpr std::size_t LargestFile = std::size_t{16} << 20;

struct FreeInfos {
    void operator()(STACK_OF(X509_INFO) * infos) const { sk_X509_INFO_pop_free(infos, X509_INFO_free); }
};

} // namespace

void CheckAuthorityFile(const std::filesystem::path& file) {
    static_assert(LargestFile <= INT_MAX);
    const std::string text = Files::ReadRegular(file, LargestFile);
    const std::unique_ptr<BIO, decltype(&BIO_free)> input(BIO_new_mem_buf(text.data(), static_cast<int>(text.size())),
                                                          BIO_free);
    if (!input) {
        throw std::bad_alloc();
    }
    // An empty password, as OpenSSL gives when it loads a file of authorities, so that an encrypted key in it asks
    // nobody for one. A block that cannot be read fails the whole file there too. The first error of the queue is the
    // cause; those after it only say which layer passed it on.
    ERR_clear_error();
    const std::unique_ptr<STACK_OF(X509_INFO), FreeInfos> infos(
        PEM_X509_INFO_read_bio(input.get(), nullptr, nullptr, const_cast<char*>("")));
    const unsigned long error = ERR_peek_error();
    ERR_clear_error();
    if (!infos) {
        const char* reason = ERR_reason_error_string(error);
        throw Files::Refusal(file, reason ? fmt::format("damaged: {}", reason) : "damaged");
    }
    for (int i = 0; i < sk_X509_INFO_num(infos.get()); ++i) {
        if (sk_X509_INFO_value(infos.get(), i)->x509) {
            return;
        }
    }
    throw Files::Refusal(file, "no certificate in it");
}

} // namespace Engine
