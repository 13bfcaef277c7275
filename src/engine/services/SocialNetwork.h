#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Current.h"

struct SocialResult {
    /// Empty when all went well.
    std::string error;
};

/// A social network. Answers arrive on the main thread, between frames.
class SocialNetwork : public Current<SocialNetwork> {
public:
    using Answer = std::function<void(const SocialResult&)>;

    virtual ~SocialNetwork() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(std::function<void()> done) = 0;
    virtual void ActivateApp() = 0;

    virtual bool IsLoggedIn() const = 0;
    virtual void LogIn(const std::vector<std::string>& readPermissions, Answer answer) = 0;

    /// Lets the player pick the friends who get the request.
    virtual void AppRequest(const std::string& message, const std::string& data, const std::string& title,
                            Answer answer) = 0;
    virtual void ShareLink(const std::string& link, const std::string& title, const std::string& description,
                           Answer answer) = 0;
};
