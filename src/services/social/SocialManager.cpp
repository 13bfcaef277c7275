/*
 * Wraps the social network's login, request and share calls for use from buttons and code.
 * OnCreate initializes the network and activates the app; each deed checks the login first and
 * reports its outcome through a static callback that only logs.
 */
#include "services/social/SocialManager.h"

#include "engine/content/Schema.h"
#include "engine/core/Log.h"

namespace {

constexpr const char* TITLE = "Tovalin";

void LogResult(std::string_view deed, const SocialResult& result) {
    // An empty error text is what marks success.
    if (result.error.empty()) return Log::Info("{} success!", deed);
    Log::Info("{} Error: {}", deed, result.error);
}

}  // namespace

void SocialManager::Describe(Schema<SocialManager>& schema) {
    schema.Required("shareLink", &SocialManager::shareLink)
        .Operation("Login", static_cast<void (SocialManager::*)()>(&SocialManager::Login))
        .Operation("SendGameRequest", &SocialManager::SendGameRequest)
        .Operation("ShareLink", &SocialManager::ShareLink);
}

void SocialManager::OnCreate() {
    Instance = this;
    Log::Info("Starting the social network");
    SocialNetwork& network = SocialNetwork::Get();
    if (network.IsInitialized()) return network.ActivateApp();
    // Activation has to wait for the initialization to finish. The lambda holds the network and
    // not this component, so it does not depend on the component still being there.
    network.Initialize([&network] { network.ActivateApp(); });
}

void SocialManager::Login() {
    Login(AuthCallback);
}

void SocialManager::Login(SocialNetwork::Answer callback) {
    SocialNetwork::Get().LogIn({"public_profile", "email"}, std::move(callback));
}

void SocialManager::SendGameRequest() {
    // The request is not resumed after the login, because AuthCallback only logs; the player has
    // to ask again.
    if (!SocialNetwork::Get().IsLoggedIn()) return Login();
    SocialNetwork::Get().AppRequest("This game is real!!", "", TITLE, AppRequestCallbaack);
}

void SocialManager::ShareLink() {
    if (!SocialNetwork::Get().IsLoggedIn()) return Login();
    SocialNetwork::Get().ShareLink(shareLink, TITLE, "OMG This game is real now! Download now: " + shareLink,
                                   ShareCallback);
}

void SocialManager::AuthCallback(const SocialResult&) {
    // The result is ignored and the network's own state decides, so a login that failed with an
    // error is logged in the same way.
    if (!SocialNetwork::Get().IsLoggedIn()) Log::Info("User cancelled login");
}

void SocialManager::AppRequestCallbaack(const SocialResult& result) {
    LogResult("request", result);
}

void SocialManager::ShareCallback(const SocialResult& result) {
    LogResult("ShareLink", result);
}
