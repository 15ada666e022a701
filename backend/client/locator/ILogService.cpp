#include "backend/client/locator/ILogService.h"

#include "engine/core/Strings.h"

namespace Corvane::Quorin {

std::string TypeCategory(const std::type_info& type) {
    const std::string name = Engine::FullTypeName(type);
    return Engine::ReplaceAll(std::string_view(name).substr(0, name.find('<')), "::", ".");
}

} // namespace Corvane::Quorin
