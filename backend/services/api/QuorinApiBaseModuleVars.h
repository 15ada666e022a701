#pragma once

#include "backend/services/api/QuorinApiModule.h"
#include "engine/core/OrderedMap.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Quorin {

class AbstractQuorinApiGameVar {
public:
    virtual ~AbstractQuorinApiGameVar() = default;

    const std::string Name;

protected:
    explicit AbstractQuorinApiGameVar(std::string name) : Name(std::move(name)) {}
};

/// A game variable of a known type.
template <class T>
class QuorinApiGameVar final : public AbstractQuorinApiGameVar {
public:
    QuorinApiGameVar(std::string name, T value) : AbstractQuorinApiGameVar(std::move(name)), Value(std::move(value)) {}

    operator const T&() const { return Value; }

    T Value;
};

/// The base of a module that declares typed game variables. It is a range of (name, variable) pairs.
class QuorinApiBaseModuleVars : public QuorinApiModule {
public:
    using Variable = std::shared_ptr<AbstractQuorinApiGameVar>;
    using QuorinApiModule::QuorinApiModule;

    Engine::Event<> ValuesInitializationFinished;
    bool ValuesInitialized() const { return _valuesInitialized; }

    /// Nothing when no variable has that name and type.
    template <class T>
    std::optional<T> TryGetValue(std::string_view name) const {
        const Variable* item = _items.Find(name);
        const auto* typed = item ? dynamic_cast<const QuorinApiGameVar<T>*>(item->get()) : nullptr;
        return typed ? std::optional(typed->Value) : std::nullopt;
    }

    template <class T>
    T GetValue(std::string_view name, T defaultValue = {}) const {
        return TryGetValue<T>(name).value_or(std::move(defaultValue));
    }

    bool ContainsKey(std::string_view name) const { return _items.Contains(name); }
    std::vector<std::string> Keys() const;
    std::vector<Variable> Values() const;
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

protected:
    /// Takes the place of an earlier variable of that name.
    template <class T>
    std::shared_ptr<QuorinApiGameVar<T>> Register(const std::string& name, T value) {
        auto item = std::make_shared<QuorinApiGameVar<T>>(name, std::move(value));
        _items.Set(name, item);
        return item;
    }

    /// Only the first call raises ValuesInitializationFinished.
    void SetValuesInitialized();

private:
    Engine::OrderedMap<Variable> _items;
    bool _valuesInitialized = false;
};

} // namespace Corvane::Quorin
