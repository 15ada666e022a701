#include "backend/services/tables/QuorinApiTables.h"

#include "engine/core/Waits.h"

#include <algorithm>

namespace Corvane::Quorin {

bool QuorinApiTables::Loaded() const {
    return std::ranges::all_of(_loader.Items(), [](const TablesLoaderItem& item) { return item.Table->Loaded(); });
}

Engine::TaskHandle QuorinApiTables::Load(bool restart) {
    if (_loader.Items().empty() || (!restart && Loaded())) {
        return {};
    }
    if (restart) {
        _loader.Reset();
    }
    if (!_loader.IsLoading()) {
        _loader.Load();
    }
    return Run(WaitWhileLoading());
}

Engine::Task<> QuorinApiTables::WaitWhileLoading() const {
    co_await Engine::WaitUntil([this] { return !_loader.IsLoading(); });
}

} // namespace Corvane::Quorin
