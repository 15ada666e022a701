#pragma once

#include <filesystem>

namespace LocalServer {

/// The PEM files of a certificate for 127.0.0.1 and localhost, and of the authority that signed it. The authority's
/// key is thrown away after that one signature, so trusting it trusts nothing else.
struct Certificates {
    std::filesystem::path authority;
    std::filesystem::path certificate;
    std::filesystem::path key;

    /// Uses the files in the folder, making a new set when they are missing, damaged or expired.
    static Certificates In(const std::filesystem::path& folder);
};

} // namespace LocalServer
