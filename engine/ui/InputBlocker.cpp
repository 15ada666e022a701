/*
 * Says that it catches the pointer, but handles nothing itself.
 */
#include "engine/ui/InputBlocker.h"

namespace Engine {

ENGINE_COMPONENT(InputBlocker);

bool InputBlocker::CatchesPointer() const {
    return true;
}

} // namespace Engine
