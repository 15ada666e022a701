#include "backend/services/attributes/QuorinApiUserAttribute.h"

#include "backend/client/core/QuorinErrorCodes.h"
#include "backend/client/message/TypeConverter.h"
#include "backend/services/attributes/QuorinApiUserAttributeSyncronizer.h"

#include <utility>

namespace Corvane::Quorin {
namespace {

template <class T>
bool AreEqual(const T& first, const T& second) {
    return first == second;
}

/// An absent list equals an empty one.
bool AreEqual(const AttributeList& first, const AttributeList& second) {
    return first.value_or(std::vector<int>()) == second.value_or(std::vector<int>());
}

/// Whether the value has a form on the wire. An absent list has none: it would go as null, which a server may refuse
/// along with the whole batch.
template <class T>
bool CanBeSent(const T& /*value*/) {
    return true;
}

bool CanBeSent(const AttributeList& list) {
    return list.has_value();
}

template <class T>
T ConvertValue(const QuorinValue& value) {
    if constexpr (std::same_as<T, AttributeList>) {
        return value.IsNull() ? T() : TypeConverter::Convert<std::vector<int>>(value);
    } else {
        return TypeConverter::Convert<T>(value);
    }
}

} // namespace

template <class T>
std::string QuorinApiReadOnlyUserAttribute<T>::ToString() const {
    const QuorinValue value = _value;
    return value.As<QuorinList>() ? QuorinObject::ConvertToJSONString(value) : value.To<std::string>().value_or("");
}

template <class T>
void QuorinApiReadOnlyUserAttribute<T>::SetUntypedValue(const QuorinValue& val, SetCallback callback) {
    DoSetValue(ConvertValue<T>(val), std::move(callback));
}

template <class T>
void QuorinApiReadOnlyUserAttribute<T>::DoSetValue(T val, SetCallback callback) {
    const T old = std::exchange(_value, std::move(val));
    const bool changed = std::exchange(_initialized, true) && !AreEqual(old, _value);
    if (callback) {
        callback(QuorinErrorCodes::Ok, Key(), _value);
    }
    if (changed) {
        RaiseValueChangedEvent(old);
    }
}

template <class T>
void QuorinApiReadOnlyUserAttribute<T>::RaiseValueChangedEvent(const T& oldValue) const {
    const T newValue = _value; // A handler may set another.
    ValueChanged.Raise(oldValue, newValue);
}

template <class T>
QuorinApiUserAttribute<T>::QuorinApiUserAttribute(QuorinApiUserAttributes& registry, std::string key)
    : QuorinApiReadOnlyUserAttribute<T>(registry, std::move(key)),
      _syncronizer(&QuorinApiUserAttributeSyncronizer::Instance()) {}

template <class T>
QuorinApiUserAttribute<T>::~QuorinApiUserAttribute() {
    QuorinApiUserAttribute::Dispose();
}

template <class T>
void QuorinApiUserAttribute<T>::Dispose() {
    if (_syncronizer) {
        _syncronizer->Clear();
    }
}

template <class T>
void QuorinApiUserAttribute<T>::DoSetValue(T val, SetCallback callback) {
    const bool isFirst = !std::exchange(this->_initialized, true);
    const bool differs = !AreEqual(val, this->_value);
    if (differs) {
        const T old = std::exchange(this->_value, std::move(val));
        if (!isFirst) {
            this->RaiseValueChangedEvent(old);
        }
    } else if (_unheld && !CanBeSent(this->_value)) {
        this->_value = std::move(val); // The empty list that equals the absent one held, and can go out.
    }
    if ((!isFirst && differs) || _unheld) {
        AddSetRequest(std::move(callback));
    } else if (callback) {
        callback(differs ? QuorinErrorCodes::NotInitialized : QuorinErrorCodes::Ok, this->Key(), this->_value);
    }
}

template <class T>
void QuorinApiUserAttribute<T>::AddSetRequest(SetCallback callback) {
    // Only an accepted write clears the mark: a dropped one never answers, and a refused one leaves the server without
    // the value all the same. A refusal sends nothing by itself: the value goes again with the next write, so a server
    // that refuses gets no more requests than the app writes.
    auto noteOutcome =
        this->Guard([this](const std::string& errorCode) { _unheld = errorCode != QuorinErrorCodes::Ok; });
    SetCallback answer = [noteOutcome, callback = std::move(callback)](const auto& errorCode, const auto& key,
                                                                       const auto& val) mutable {
        noteOutcome(errorCode);
        if (callback) {
            callback(errorCode, key, val);
        }
    };
    if (CanBeSent(this->_value)) {
        _syncronizer->AddSetRequest(this->_quorinApi, this->Key(), this->_value, std::move(answer));
    } else {
        answer(QuorinErrorCodes::InvalidData, this->Key(), this->_value);
    }
}

template class QuorinApiReadOnlyUserAttribute<int>;
template class QuorinApiReadOnlyUserAttribute<bool>;
template class QuorinApiReadOnlyUserAttribute<std::string>;
template class QuorinApiReadOnlyUserAttribute<AttributeList>;
template class QuorinApiUserAttribute<int>;
template class QuorinApiUserAttribute<bool>;
template class QuorinApiUserAttribute<std::string>;
template class QuorinApiUserAttribute<AttributeList>;

} // namespace Corvane::Quorin
