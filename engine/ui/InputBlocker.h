#pragma once

#include "engine/render/Visual.h"

namespace Engine {

/// An invisible rectangle that swallows the pointer while it is enabled.
class InputBlocker : public Visual {
public:
    bool CatchesPointer() const override;
};

} // namespace Engine
