#include "engine/storage/WriteGate.h"

#include <mutex>

namespace Engine::WriteGate {

namespace {

std::mutex mutex;
std::function<bool(const std::filesystem::path&)> gate;

} // namespace

void Set(std::function<bool(const std::filesystem::path&)> allows) {
    const std::lock_guard lock(mutex);
    gate = std::move(allows);
}

bool Allows(const std::filesystem::path& file) {
    const std::lock_guard lock(mutex);
    return !gate || gate(file);
}

} // namespace Engine::WriteGate
