#pragma once

namespace Corvane::Quorin {

class QuorinContext;

/// Whoever holds the application's context.
class IQuorinContextReference {
public:
    virtual ~IQuorinContextReference() = default;

    /// Null while there is none; it never makes one.
    virtual QuorinContext* TryGetQuorinContext() const = 0;
};

} // namespace Corvane::Quorin
