#pragma once

#include "backend/services/tables/IdMap.h"
#include "backend/services/tables/QuorinTableParser.h"

#include <memory>

namespace Corvane::Quorin {

/// A read-only data set that the backend publishes: rows under integer ids. For the main thread.
class QuorinTable {
public:
    enum class LoadingLocation { Network, Cache, BuiltIn };

    virtual ~QuorinTable() = default;

    /// True from the first successful load on.
    bool Loaded() const { return _loaded; }
    /// True when the latest load of this table failed, until one succeeds; rows of an earlier load stay readable.
    bool LoadingFailed() const { return _loadingFailed; }
    LoadingLocation LoadedFrom() const { return _loadedFrom; }

    /// For the loader, when no source could give this table.
    void MarkLoadingFailed() { _loadingFailed = true; }

    /// Adds the rows of a decoded table file, in place of those with the same ids; no row is ever removed. Throws, and
    /// changes nothing, when one of them cannot be read.
    void Fill(const QuorinObject& tableData, LoadingLocation from) {
        AddRows(tableData);
        _loaded = true;
        _loadingFailed = false;
        _loadedFrom = from;
    }

private:
    virtual void AddRows(const QuorinObject& tableData) = 0;

    bool _loaded = false;
    bool _loadingFailed = false;
    LoadingLocation _loadedFrom = LoadingLocation::Network;
};

/// A table whose rows are of one type, in the order in which their ids first came.
template <std::derived_from<QuorinTableItem> TItem>
class TypedQuorinTable final : public QuorinTable {
public:
    /// Shared, so that whoever holds a row keeps it through a reload that replaces it.
    using Row = std::shared_ptr<const TItem>;

    const IdMap<Row>& GetItems() const { return _items; }

    /// Null for an unknown id.
    Row operator[](int id) const {
        const Row* row = _items.Find(id);
        return row ? *row : nullptr;
    }

private:
    void AddRows(const QuorinObject& tableData) override {
        for (TItem& item : QuorinTableParser::FromTableData<TItem>(tableData)) {
            const Row row = std::make_shared<const TItem>(std::move(item));
            _items.Set(row->id, row);
        }
    }

    IdMap<Row> _items;
};

} // namespace Corvane::Quorin
