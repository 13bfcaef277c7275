#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/services/SocialNetwork.h"

/// Connects the game to a social network. Sharing or sending a request while logged out only logs in.
class SocialManager : public Component {
public:
    static inline Ref<SocialManager> Instance;

    static void Describe(Schema<SocialManager>& schema);

    void Login();
    void Login(SocialNetwork::Answer callback);
    void SendGameRequest();
    void ShareLink();

    static void AuthCallback(const SocialResult& result);
    static void AppRequestCallbaack(const SocialResult& result);
    static void ShareCallback(const SocialResult& result);
    static void AppLinkCallback(const SocialResult&) {}

private:
    void OnCreate() override;

    std::string shareLink;
};
