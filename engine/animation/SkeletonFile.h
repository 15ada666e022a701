#pragma once

#include "engine/animation/SkeletonData.h"
#include "engine/core/Fields.h"

namespace Engine {

/// Reads the content file that `context` names, over its base files. Throws a DataError with the file and the place.
SkeletonData ReadSkeletonFile(const FieldContext& context);

} // namespace Engine
