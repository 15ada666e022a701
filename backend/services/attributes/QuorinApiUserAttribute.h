#pragma once

#include "backend/services/attributes/AbstractQuorinApiUserAttribute.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace Corvane::Quorin {

class QuorinApiUserAttributeSyncronizer;

/// The value of a list attribute, which is absent until the list has had elements.
using AttributeList = std::optional<std::vector<int>>;

/// The local copy of an attribute that only the server changes. T is int, bool, std::string or AttributeList.
template <class T>
class QuorinApiReadOnlyUserAttribute : public AbstractQuorinApiUserAttribute {
public:
    QuorinApiReadOnlyUserAttribute(QuorinApiUserAttributes& registry, std::string key)
        : AbstractQuorinApiUserAttribute(registry, std::move(key)) {}

    /// With the old value and the new. The first value that an attribute gets is not a change.
    Engine::Event<const T&, const T&> ValueChanged;

    const T& Value() const { return _value; }
    operator const T&() const { return _value; }
    std::string ToString() const final;

    void SetValue(T val, SetCallback callback = nullptr) { DoSetValue(std::move(val), std::move(callback)); }
    void SetUntypedValue(const QuorinValue& val, SetCallback callback = nullptr) final;

protected:
    virtual void DoSetValue(T val, SetCallback callback);
    void RaiseValueChangedEvent(const T& oldValue) const;

    T _value{};
    bool _initialized = false;
};

/// An attribute whose changes go to the server, gathered by QuorinApiUserAttributeSyncronizer. Its first value is only
/// stored, since that normally is the server's own; a callback given with it gets "notInitialized". Setting the value
/// it holds sends nothing. After a failed write, or a profile that left the attribute out, the server may lack the
/// value, so each later one is sent whatever it is, until the server accepts one. An absent list is never sent: its
/// callback gets "invalidData".
template <class T>
class QuorinApiUserAttribute final : public QuorinApiReadOnlyUserAttribute<T> {
public:
    using SetCallback = AbstractQuorinApiUserAttribute::SetCallback;

    QuorinApiUserAttribute(QuorinApiUserAttributes& registry, std::string key);
    ~QuorinApiUserAttribute() override;

    /// Changes the local copy alone: no event, no write.
    void SetHeldValue(T val) { this->_value = std::move(val); }

    /// Drops the pending writes of all attributes.
    void Dispose() override;
    void SetHeldByServer(bool held) override { _unheld = !held; }

private:
    void DoSetValue(T val, SetCallback callback) override;
    void AddSetRequest(SetCallback callback);

    Engine::Ref<QuorinApiUserAttributeSyncronizer> _syncronizer;
    bool _unheld = false; ///< The server may lack the value held here.
};

} // namespace Corvane::Quorin
