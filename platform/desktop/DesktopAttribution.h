#pragma once

#include "engine/core/Owner.h"
#include "platform/IAttributionSdk.h"
#include "platform/desktop/StateFile.h"
#include "platform/desktop/TrackerLog.h"

namespace Platform {

/// Writes what the attribution service would be sent to the tracker log "adjust". Its answer to an install's first
/// session attributes the install to the network and campaign in the settings.
class DesktopAttribution final : public IAttributionSdk, private Engine::Owner {
public:
    DesktopAttribution();

    void InitSdk(const AttributionConfig& config) override;
    void EndFirstSessionDelay() override { _log.Release(); }
    Engine::Task<Engine::Json> GetAttribution() override;

    void AddGlobalCallbackParameter(const std::string& key, const std::string& value) override;
    void SetPushToken(const std::string& token) override;

    void TrackEvent(const AttributionEvent& event) override;
    void TrackAdRevenue(const AttributionAdRevenue& adRevenue) override;
    void TrackPlayStoreSubscription(const PlayStoreSubscription& subscription) override;
    void TrackThirdPartySharing(const ThirdPartySharing& sharing) override;

private:
    /// Waits until what was just written has been sent and answered.
    Engine::Task<AttributionResult> Deliver(std::string operation);
    Engine::Task<> AnswerSession();
    Engine::Task<> AnswerEvent(std::string token);

    TrackerLog _log{"adjust"};
    StateFile _file{"attribution"};
    AttributionParameters _globalParameters;
    bool _attributed = false;
};

} // namespace Platform
