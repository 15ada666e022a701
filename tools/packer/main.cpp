/*
 * Packs a content folder, adds the fonts named on the command line and writes both output folders;
 * a std::exception on the way becomes an error message and a failing exit status.
 */
#include "engine/storage/Files.h"
#include "tools/packer/Folders.h"
#include "tools/packer/PackContent.h"

#include <fmt/format.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::filesystem::path> arguments(argv + 1, argv + argc);
    if (arguments.size() < 2) {
        fmt::print(stderr, "usage: packer CONTENT OUTPUT [FONT...]\nWrites OUTPUT/packed and OUTPUT/served.\n");
        return EXIT_FAILURE;
    }
    try {
        Packer::Package package = Packer::PackContent(Packer::ReadFolder(arguments[0]));
        // Fonts are added by file name alone, so two of one name from different folders make
        // AddPackedFile throw.
        for (auto font = arguments.begin() + 2; font != arguments.end(); ++font) {
            package.AddPackedFile("fonts/" + font->filename().string(), Engine::Files::ReadOrThrow(*font));
        }
        package.Write(arguments[1] / "packed", arguments[1] / "served");
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
