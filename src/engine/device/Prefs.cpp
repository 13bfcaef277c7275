/*
 * Typed getters share one lookup, which yields null both for a missing key and for a value of
 * another type, so one fallback covers the two. The setters meet in Set. Writes and deletions
 * alike reach the store before the map in memory. Dates have no type of their own but are kept as
 * text, so GetString reads them too.
 */
#include "engine/device/Prefs.h"

namespace {

template <class T>
const T* Find(std::string_view key) {
    const auto found = Prefs::All().find(key);
    return found == Prefs::All().end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

int Prefs::GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

std::optional<DateTime> Prefs::GetDateTime(std::string_view key) {
    const std::string* text = Find<std::string>(key);
    return text ? DateTime::Parse(*text) : std::nullopt;
}

void Prefs::SetInt(std::string_view key, int value) {
    Get().Set(key, value);
}

void Prefs::SetFloat(std::string_view key, float value) {
    Get().Set(key, value);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Get().Set(key, std::string(value));
}

void Prefs::SetDateTime(std::string_view key, DateTime value) {
    // The text holds whole seconds, so a fraction does not survive saving.
    Get().Set(key, value.ToString());
}

bool Prefs::HasKey(std::string_view key) {
    return All().contains(key);
}

void Prefs::DeleteKey(std::string_view key) {
    Get().store.Erase(key);
    Get().values.erase(std::string(key));
}

void Prefs::DeleteAll() {
    Get().store.EraseAll();
    Get().values.clear();
}

const PrefValues& Prefs::All() {
    return Get().values;
}

void Prefs::Set(std::string_view key, PrefValue value) {
    store.Write(key, value);
    // The value is moved away here, so the store has to be given it first.
    values.insert_or_assign(std::string(key), std::move(value));
}
