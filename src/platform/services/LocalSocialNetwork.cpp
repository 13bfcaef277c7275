/*
 * Turns each request into a sentence that Perform posts to the mailbox. On delivery the sentence
 * is logged and answered with an empty result, or, offline, answered with an error and not logged.
 * The two state flags are also set on delivery, just before the caller's callback runs, so that
 * callback already sees the new state.
 */
#include "platform/services/LocalSocialNetwork.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "platform/services/Mailbox.h"

void LocalSocialNetwork::Initialize(std::function<void()> done) {
    mailbox.Post([this, done = std::move(done)] {
        isInitialized = true;
        done();
    });
}

void LocalSocialNetwork::ActivateApp() {
    Log::Info("Local social network: app activated");
}

void LocalSocialNetwork::LogIn(const std::vector<std::string>& readPermissions, Answer answer) {
    // The caller's answer is wrapped so that a login without an error is recorded first.
    Perform(fmt::format("logged in with {}", fmt::join(readPermissions, ", ")),
            [this, answer = std::move(answer)](const SocialResult& result) {
                if (result.error.empty()) isLoggedIn = true;
                answer(result);
            });
}

void LocalSocialNetwork::AppRequest(const std::string& message, const std::string& data, const std::string& title,
                                    Answer answer) {
    Perform(fmt::format(R"(requested "{}": "{}" with data "{}")", title, message, data), std::move(answer));
}

void LocalSocialNetwork::ShareLink(const std::string& link, const std::string& title, const std::string& description,
                                   Answer answer) {
    Perform(fmt::format(R"(shared {} as "{}": "{}")", link, title, description), std::move(answer));
}

void LocalSocialNetwork::Perform(std::string deed, Answer answer) {
    // The notice owns its text and callback, since the caller's own may be gone by delivery.
    mailbox.Post([deed = std::move(deed), answer = std::move(answer)] {
        if (!Device::Get().IsOnline()) return answer({"no network"});
        Log::Info("Local social network: {}", deed);
        answer({});
    });
}
