#include "backend/services/context/QuorinContext.h"

#include "backend/services/context/EngineTerminator.h"

#include <utility>

namespace Corvane::Quorin {

QuorinContext::QuorinContext(QuorinContextParts parts) : _parts(std::move(parts)) {
    LogReporter().SetQuorinContext(*this);
    EngineTerminator::AddTarget(*this);
}

std::shared_ptr<AbstractCommunicatorRequest> QuorinContext::CreateRequest(std::string messageType,
                                                                          QuorinObject data) const {
    return MakeRequestFactory(Communicator(), Auth())(std::move(messageType), std::move(data));
}

void QuorinContext::Dispose() {
    if (!std::exchange(_isDisposed, true)) {
        Communicator().Dispose();
        LogReporter().Dispose();
    }
}

} // namespace Corvane::Quorin
