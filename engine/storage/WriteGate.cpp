/*
 * Keeps one shared predicate and the moment it applies to, and asks it with the mutex held. Both
 * questions go through one check: a gate set to refuse at the close lets the writes through
 * unasked, and the reverse.
 */
#include "engine/storage/WriteGate.h"

#include <mutex>

namespace Engine::WriteGate {

namespace {

std::mutex mutex;
std::function<bool(const std::filesystem::path&)> gate;
Refusal refusedAt = Refusal::AtWrite;

bool Passes(Refusal moment, const std::filesystem::path& file) {
    const std::lock_guard lock(mutex);
    return !gate || refusedAt != moment || gate(file);
}

} // namespace

void Set(std::function<bool(const std::filesystem::path&)> allows, Refusal refusal) {
    const std::lock_guard lock(mutex);
    gate = std::move(allows);
    refusedAt = refusal;
}

bool Allows(const std::filesystem::path& file) {
    return Passes(Refusal::AtWrite, file);
}

bool AllowsClose(const std::filesystem::path& file) {
    return Passes(Refusal::AtClose, file);
}

} // namespace Engine::WriteGate
