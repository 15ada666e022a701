#pragma once

#include "backend/services/attributes/AbstractQuorinApiUserAttribute.h"

#include <map>
#include <string>

namespace Corvane::Quorin {

/// The base of a set of attributes, which are members of the derived class. It hands them the values that the server
/// lists in the reply to "attr.getAll" and in "attr.changed". For the main thread.
class QuorinApiUserAttributes : public Engine::Owner {
public:
    /// Drops the pending writes, as destroying the attributes does. Server values are still applied afterwards.
    void Dispose();

protected:
    explicit QuorinApiUserAttributes(AbstractQuorinApiService& quorinApiService);

private:
    friend class AbstractQuorinApiUserAttribute;

    /// Takes the place of an earlier attribute with that key.
    void RegisterAttribute(AbstractQuorinApiUserAttribute& attribute) { _attributes[attribute.Key()] = &attribute; }

    void OnMessageReceived(const std::string& messageType, const std::string& errorCode, const QuorinObject& data,
                           int requestId);
    void UpdateValues(const QuorinList* rawList);

    AbstractQuorinApiService& _quorinApi;
    std::map<std::string, AbstractQuorinApiUserAttribute*> _attributes;
};

} // namespace Corvane::Quorin
