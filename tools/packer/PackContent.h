#pragma once

#include "engine/bundles/BundleArchive.h"
#include "tools/packer/Package.h"

namespace Packer {

/// Turns the files of the content folder into a package. Those under served/ go to the content server, and all others
/// but notes into the app as they are.
Package PackContent(Engine::FileSet content);

} // namespace Packer
