/*
 * Parses a text once, then copies single members into fields that the caller has already set to
 * defaults.
 */
#include "services/analytics/JsonRecord.h"

#include <nlohmann/json.hpp>

JsonRecord::JsonRecord(const std::string& text)
    : object(std::make_shared<nlohmann::json>(nlohmann::json::parse(text))) {
    if (!object->is_object()) throw std::runtime_error("not a JSON object");
}

void JsonRecord::Fill(const char* name, bool& field) const {
    field = object->value(name, field);
}

void JsonRecord::Fill(const char* name, std::string& field) const {
    const auto member = object->find(name);
    // For text a null counts as missing, whereas a null for a bool field throws.
    if (member == object->end() || member->is_null()) return;
    field = member->is_number() ? member->dump() : member->get<std::string>();
}
