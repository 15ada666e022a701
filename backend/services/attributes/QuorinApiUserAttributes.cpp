#include "backend/services/attributes/QuorinApiUserAttributes.h"

#include "backend/client/locator/QuorinServices.h"
#include "backend/services/api/AbstractQuorinApiService.h"

namespace Corvane::Quorin {
namespace {

void LogSkipped(std::string_view item, std::string_view cause) {
    QuorinServices::LogService().GetLogger("QuorinApiUserAttributes").Warning("Skipped {}: {}", item, cause);
}

} // namespace

QuorinApiUserAttributes::QuorinApiUserAttributes(AbstractQuorinApiService& quorinApiService)
    : _quorinApi(quorinApiService) {
    _quorinApi.SubscribeOnMessageReceived(this, &QuorinApiUserAttributes::OnMessageReceived);
}

void QuorinApiUserAttributes::Dispose() {
    for (const auto& [key, attribute] : _attributes) {
        attribute->Dispose();
    }
}

void QuorinApiUserAttributes::OnMessageReceived(const std::string& messageType, const std::string& /*errorCode*/,
                                                const QuorinObject& data, int /*requestId*/) {
    if (messageType == "attr.getAll") {
        if (const QuorinList* list = data.FindList("data")) {
            // A server may list only what it holds, and what it leaves out has no value there to keep.
            for (const auto& [key, attribute] : _attributes) {
                attribute->SetHeldByServer(false);
            }
            UpdateValues(list);
        }
    } else if (messageType == "attr.changed") {
        UpdateValues(data.FindList("list"));
    }
}

/// A bad item must not end the update: the attributes after it would read as a profile without progress.
void QuorinApiUserAttributes::UpdateValues(const QuorinList* rawList) {
    if (!rawList) {
        return;
    }
    for (const QuorinValue& element : *rawList) {
        const QuorinObject* item = element.As<QuorinObject>();
        if (!item) {
            LogSkipped("an item", "it is not an object");
        } else if (const auto found = _attributes.find(item->SafeGetString("key")); found != _attributes.end()) {
            try {
                found->second->SetHeldByServer(true);
                found->second->SetUntypedValue((*item)["val"]);
            } catch (...) {
                LogSkipped(found->first, Engine::DescribeException(std::current_exception()));
            }
        }
    }
}

} // namespace Corvane::Quorin
