#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Where something is written.
struct Location {
    std::shared_ptr<const std::string> file;
    int line = 0;
};

/// Broken or missing content. Its text begins with the file and the line.
class ContentError : public std::runtime_error {
public:
    ContentError(const Location& where, std::string_view message);
};

/// A piece of a content file: nothing, a text, a list or a map that keeps its order.
struct Value {
    enum class Kind { Null, Text, List, Map };

    /// Both throw `ContentError`. `start` is where the text's first line is.
    static Value LoadYaml(const std::filesystem::path& path);
    static Value ParseYaml(const std::string& yaml, const Location& start);

    static Value OfText(std::string text, Location where) { return {Kind::Text, {}, std::move(text), {}, where}; }
    static Value Empty(Kind kind, Location where) { return {kind, {}, {}, {}, where}; }

    bool IsNull() const { return kind == Kind::Null; }
    bool IsText() const { return kind == Kind::Text; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    // These throw a `ContentError` when the value is of another kind. Nothing counts as an empty text, list or map.
    const std::string& Text() const;
    const std::vector<Value>& Items() const;
    /// The values of a map, each with its `key`.
    const std::vector<Value>& Entries() const;
    const Value* Find(std::string_view name) const;
    const Value& At(std::string_view name) const;

    /// Adds or replaces an entry of a map.
    Value& Set(std::string name, Value value);

    [[noreturn]] void Fail(std::string_view message) const { throw ContentError(where, message); }

    Kind kind = Kind::Null;
    std::string key;
    std::string text;
    std::vector<Value> items;
    Location where;
};
