#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

/// A JSON object whose members fill a record's fields by name. A missing member leaves its field alone. A text that is
/// no JSON object, or a member of the wrong kind, throws.
class JsonRecord {
public:
    explicit JsonRecord(const std::string& text);

    void Fill(const char* name, bool& field) const;
    /// A number counts as its own text.
    void Fill(const char* name, std::string& field) const;

private:
    std::shared_ptr<const nlohmann::json> object;
};
