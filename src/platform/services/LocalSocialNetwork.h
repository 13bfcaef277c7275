#pragma once

#include "engine/services/SocialNetwork.h"

class Mailbox;

/// Stands in for a social network by writing what it is asked to the log. Offline, everything asked of it fails.
class LocalSocialNetwork : public SocialNetwork {
public:
    explicit LocalSocialNetwork(Mailbox& mailbox) : mailbox(mailbox) {}

    bool IsInitialized() const override { return isInitialized; }
    void Initialize(std::function<void()> done) override;
    void ActivateApp() override;

    bool IsLoggedIn() const override { return isLoggedIn; }
    void LogIn(const std::vector<std::string>& readPermissions, Answer answer) override;

    void AppRequest(const std::string& message, const std::string& data, const std::string& title,
                    Answer answer) override;
    void ShareLink(const std::string& link, const std::string& title, const std::string& description,
                   Answer answer) override;

private:
    void Perform(std::string deed, Answer answer);

    Mailbox& mailbox;
    bool isInitialized = false;
    bool isLoggedIn = false;
};
