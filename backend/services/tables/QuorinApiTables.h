#pragma once

#include "backend/services/tables/TablesLoader.h"

#include <memory>
#include <string>

namespace Corvane::Quorin {

/// The server tables of one context. For the main thread.
class QuorinApiTables : public Engine::Owner {
public:
    /// Adds a table under the name that its files have. A context makes its managers for the tables that are there
    /// when it is built.
    template <class TItem>
    void Register(std::string name) {
        _loader.Add({std::make_shared<TypedQuorinTable<TItem>>(), std::move(name)});
    }

    /// The first table with rows of that type, or null.
    template <class TItem>
    std::shared_ptr<const TypedQuorinTable<TItem>> GetTable() const {
        for (const TablesLoaderItem& item : _loader.Items()) {
            if (auto table = std::dynamic_pointer_cast<TypedQuorinTable<TItem>>(item.Table)) {
                return table;
            }
        }
        return nullptr;
    }

    /// Whether every table is loaded, which holds for an empty set.
    bool Loaded() const;

    /// Loads the tables unless they are loaded or loading; a restart loads them anew in any case. The handle can be
    /// awaited for the end of loading, however it ends.
    Engine::TaskHandle Load(bool restart = false);

private:
    Engine::Task<> WaitWhileLoading() const;

    TablesLoader _loader;
};

/// The tables of this game, which has none so far.
class QuorinTables : public QuorinApiTables {};

} // namespace Corvane::Quorin
