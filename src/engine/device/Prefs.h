#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Current.h"
#include "engine/device/DateTime.h"
#include "engine/device/PrefStore.h"

/// The saved values. Reads come from memory; every change goes to the store at once. A value of another type than the
/// one asked for reads as missing.
class Prefs : public Current<Prefs> {
public:
    explicit Prefs(PrefStore& store) : store(store), values(store.ReadAll()) {}

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    /// Nothing when the key is missing or its text is neither a date nor a date and time.
    static std::optional<DateTime> GetDateTime(std::string_view key);

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void SetDateTime(std::string_view key, DateTime value);

    /// True for a value of any type.
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    static const PrefValues& All();

private:
    void Set(std::string_view key, PrefValue value);

    PrefStore& store;
    PrefValues values;
};
