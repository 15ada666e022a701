#pragma once

#include "backend/services/tables/QuorinTable.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Quorin {

struct QuorinTableCalendarV2ItemVariable {
    std::string StringID;
    std::string Type;
    std::string Value;
    std::string ValueDev; ///< For development builds; empty when they use the normal one.

    /// Throws ConversionError when the text is not a T.
    template <class T>
    T GetValue(bool dev) const {
        return TypeConverter::Convert<T>(dev && !ValueDev.empty() ? ValueDev : Value);
    }

    void Describe(const QuorinTableParser& fields) {
        fields("stringID", StringID)("type", Type)("value", Value)("valueDev", ValueDev);
    }
};

/// An event as a set of named variables.
struct QuorinTableCalendarV2Item : QuorinTableItem {
    static constexpr bool Lenient = true;

    std::string Name;
    std::string StringID;
    bool DevOverride = false; ///< Whether the development values may be used.
    std::vector<QuorinTableCalendarV2ItemVariable> Vars;

    /// T's default when there is no such variable.
    template <class T>
    T GetValueByName(std::string_view name, bool dev) const {
        const auto found = std::ranges::find(Vars, name, &QuorinTableCalendarV2ItemVariable::StringID);
        return found == Vars.end() ? T{} : found->GetValue<T>(dev);
    }

    void Describe(const QuorinTableParser& fields) {
        fields("id", id)("name", Name)("stringID", StringID)("devOverride", DevOverride)("vars", Vars);
    }
};

using CalendarV2Table = TypedQuorinTable<QuorinTableCalendarV2Item>;

} // namespace Corvane::Quorin
