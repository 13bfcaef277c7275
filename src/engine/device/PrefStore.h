#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

using PrefValue = std::variant<int, float, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;

/// Where `Prefs` keeps its values between launches. A change is durable once its call returns. A store that cannot
/// make one reports that itself and does not throw: the game plays on.
class PrefStore {
public:
    virtual ~PrefStore() = default;

    virtual PrefValues ReadAll() = 0;
    virtual void Write(std::string_view key, const PrefValue& value) = 0;
    virtual void Erase(std::string_view key) = 0;
    virtual void EraseAll() = 0;
};
