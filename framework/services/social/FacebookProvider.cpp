#include "framework/services/social/FacebookProvider.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "framework/services/runtime/ValueText.h"
#include "platform/ISocialSdk.h"
#include "platform/Sdk.h"

#include <nlohmann/json.hpp>

namespace Corvane::Framework {
namespace {

using Engine::Json;
namespace Log = Engine::Log;

struct Shared {
    std::unique_ptr<FacebookProvider> instance;
    Engine::Event<> initializationComplete;
};

Platform::ISocialSdk& Sdk() {
    return Platform::Sdk<Platform::ISocialSdk>();
}

/// The value at a JSON pointer; null wherever the reply has another shape.
Json At(const Json& reply, const char* path) {
    const Json::json_pointer pointer(path);
    return reply.contains(pointer) ? reply.at(pointer) : Json();
}

std::optional<std::string> TextAt(const Json& reply, const char* path) {
    const Json value = At(reply, path);
    return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
}

std::unique_ptr<SocialUserProfile> ParseProfile(const std::string& text, const std::string& networkType) {
    const Json reply = Json::parse(text, nullptr, false);
    const std::string id = TextAt(reply, "/uid").value_or(TextAt(reply, "/id").value_or(""));
    if (id.empty()) {
        return nullptr;
    }
    auto profile = std::make_unique<FacebookUserProfile>(id, networkType);
    profile->FirstName = TextAt(reply, "/first_name");
    profile->LastName = TextAt(reply, "/last_name");
    profile->PhotoSmallURL = TextAt(reply, "/picture/data/url");
    profile->Silhouette = At(reply, "/picture/data/is_silhouette") == true;
    return profile;
}

Engine::Task<std::optional<std::string>> FetchAvatarUrl() {
    const auto reply = co_await Sdk().GraphGet("/me?fields=picture.width(128).height(128)", {});
    if (!reply || !reply->error.empty()) {
        Log::Error("[FacebookProvider]: error fetching avatar: {}", reply ? reply->error : "no reply");
        co_return std::nullopt;
    }
    const std::string url = ValueText(At(Json::parse(reply->rawResult, nullptr, false), "/picture/data/url"));
    co_return url.empty() ? std::nullopt : std::optional(url);
}

} // namespace

FacebookProvider* FacebookProvider::GetInstance(bool create) {
    auto& instance = Engine::Global<Shared>().instance;
    if (!instance && create) {
        instance.reset(new FacebookProvider());
    }
    return instance.get();
}

bool FacebookProvider::InstanceInitialized() {
    const FacebookProvider* instance = GetInstance(false);
    return instance && instance->Initialized();
}

Engine::Event<>& FacebookProvider::InstanceInitializationComplete() {
    return Engine::Global<Shared>().initializationComplete;
}

void FacebookProvider::Init(Callback<> callback, Callback<> failCallback) {
    _signIn.Stop();
    _signIn = Run(RunSignIn(std::move(callback), std::move(failCallback)));
}

std::string FacebookProvider::GetPlayerUserID() const {
    if (Initialized()) {
        return SocialProvider::GetPlayerUserID();
    }
    const auto token = Sdk().CurrentAccessToken();
    return token ? token->userId : "";
}

Engine::Task<> FacebookProvider::RunSignIn(Callback<> callback, Callback<> failCallback) {
    bool signedIn = false;
    try {
        signedIn = co_await SignIn();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
    if (!signedIn) {
        failCallback();
        DispatchEventInitializationFailed();
        co_return;
    }
    Log::Info("[FacebookProvider] CallInitializationCompleteCallback");
    callback();
    DispatchEventInitializationComplete();
    InstanceInitializationComplete().Raise();
}

Engine::Task<bool> FacebookProvider::SignIn() {
    if (!Sdk().IsInitialized()) {
        co_await Sdk().Initialize();
    }
    Log::Info("[FacebookProvider] FB.Init completed. User logged in = {}", FlagText(Sdk().IsLoggedIn()));
    if (!Sdk().IsLoggedIn()) {
        if (!co_await LogIn()) {
            co_return false;
        }
        Run(RequestAppLink());
        if (Initialized()) {
            co_return true;
        }
        Log::Info("[FacebookProvider] request user info");
    }
    co_return co_await RequestProfile();
}

Engine::Task<bool> FacebookProvider::LogIn() {
    const Platform::LoginResult result = co_await Sdk().LogInWithReadPermissions({"gaming_profile"});
    Log::Info("[FacebookProvider] OnLogin. IsLoggedIn = {}", FlagText(Sdk().IsLoggedIn()));
    if (!Sdk().IsLoggedIn() || !result.error.empty()) {
        Log::Info("[FacebookProvider] Login failed. Error: {}", result.error);
        co_return false;
    }
    _authToken = result.accessToken ? result.accessToken->tokenString : "";
    if (_authToken.empty()) {
        Log::Info("[FacebookProvider] AccessToken is null");
    }
    co_return !_authToken.empty();
}

Engine::Task<bool> FacebookProvider::RequestProfile() {
    const auto reply = co_await Sdk().GraphGet("me", {{"fields", "id,first_name,last_name,picture"}});
    if (!reply) {
        Log::Info("[FacebookProvider] response is null");
        co_return false;
    }
    if (!reply->error.empty()) {
        Log::Info("[FacebookProvider] response error: {}", reply->error);
        co_return false;
    }
    auto profile = ParseProfile(reply->rawResult, NetworkType());
    if (!profile) {
        Log::Error("[FacebookProvider] PrepareProfile failed");
        co_return false;
    }
    profile->PhotoMediumURL = co_await FetchAvatarUrl();
    Log::Info("[FacebookProvider] PrepareProfile {}", profile->ToJSONString(true));
    _playerProfile = std::move(profile);
    co_return true;
}

Engine::Task<> FacebookProvider::RequestAppLink() {
    const std::string link = co_await Sdk().GetAppLink();
    if (!link.empty()) {
        _appLink = link.starts_with('?') ? link : link.substr(0, link.find('?'));
    }
}

} // namespace Corvane::Framework
