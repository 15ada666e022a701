/*
 * Makes a folder with a unique name under the system's temporary folder and deletes it with its
 * contents at the end.
 */
#include "tests/support/TempFolder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace Testing {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "lomberry-XXXXXX";
    // mkdtemp writes the name it chose over the X's, so afterwards the pattern is the path.
    if (!mkdtemp(pattern.data())) {
        throw std::system_error(errno, std::generic_category(), pattern);
    }
    _path = pattern;
}

TempFolder::~TempFolder() {
    // With an error code remove_all reports a failure without throwing, which would end the
    // program from a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace Testing
