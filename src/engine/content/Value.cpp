/*
 * Parses YAML into a tree of values that remember their file and line. `LoadYaml` reads a file and
 * hands its text to `ParseYaml`, where the YAML parser drives a `TreeBuilder`: containers are
 * pushed when they start and popped when they end, and `Put` files each finished value into its
 * parent. The accessors of `Value` check the kind on every use and let a null pass as empty.
 */
#include "engine/content/Value.h"

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/mark.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

namespace {

/// Builds a `Value` straight from the parser's events, which is several times faster than going through its nodes.
class TreeBuilder : public YAML::EventHandler {
public:
    // The result starts as null, which is what a text without any document gives.
    explicit TreeBuilder(const Location& start) : start(start), result(Value::Empty(Value::Kind::Null, start)) {}

    Location At(const YAML::Mark& mark) const { return {start.file, start.line + std::max(mark.line, 0)}; }
    Value TakeResult() { return std::move(result); }

private:
    // A list or map whose end has not been reached. `key` is set only in a map, between the event
    // of a key and that of its value.
    struct Open {
        Value value;
        YAML::anchor_t anchor;
        std::optional<Value> key;
    };

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        Put(Value::Empty(Value::Kind::Null, At(mark)), anchor);
    }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        const auto known = anchored.find(anchor);
        // `Put` records an anchor only when its value is complete, so an alias within that value
        // finds nothing.
        if (known == anchored.end()) throw ContentError(At(mark), "an alias inside its own anchor");
        Put(known->second, YAML::NullAnchor);
    }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        Put(Value::OfText(text, At(mark)), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open.push_back({Value::Empty(Value::Kind::List, At(mark)), anchor, {}});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open.push_back({Value::Empty(Value::Kind::Map, At(mark)), anchor, {}});
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    void Close() {
        Open finished = std::move(open.back());
        // Popped before `Put`, which takes the last open container for the parent.
        open.pop_back();
        Put(std::move(finished.value), finished.anchor);
    }

    void Put(Value value, YAML::anchor_t anchor) {
        // Stores a copy before any key is assigned, so each alias gets its key and place from
        // where it is used.
        if (anchor != YAML::NullAnchor) anchored[anchor] = value;
        if (open.empty()) {
            result = std::move(value);
            return;
        }
        Open& parent = open.back();
        if (parent.value.IsMap()) {
            // Events in a map alternate between key and value; the first of each pair is held back
            // until the second arrives.
            if (!parent.key) {
                parent.key = std::move(value);
                return;
            }
            value.key = parent.key->Text();
            // An entry is located at its key, so an error about a nested map points to the line
            // that names it.
            value.where = parent.key->where;
            parent.key.reset();
            if (parent.value.Find(value.key)) value.Fail(fmt::format("\"{}\" is given twice", value.key));
        }
        parent.value.items.push_back(std::move(value));
    }

    Location start;
    Value result;
    std::vector<Open> open;
    std::map<YAML::anchor_t, Value> anchored;
};

void Expect(const Value& value, Value::Kind kind, std::string_view what) {
    // A null passes as any kind, and its empty `text` and `items` then serve as the empty result.
    if (value.kind == kind || value.IsNull()) return;
    value.Fail(value.key.empty() ? fmt::format("expected {}", what)
                                 : fmt::format("\"{}\" must be {}", value.key, what));
}

std::string Prefix(const Location& where) {
    if (!where.file) return {};
    return where.line > 0 ? fmt::format("{}:{}: ", *where.file, where.line) : *where.file + ": ";
}

}  // namespace

ContentError::ContentError(const Location& where, std::string_view message)
    : std::runtime_error(Prefix(where).append(message)) {}

Value Value::LoadYaml(const std::filesystem::path& path) {
    // One string, shared by the locations of all values from this file.
    const auto name = std::make_shared<const std::string>(path.string());
    const std::ifstream file(path);
    if (!file) throw ContentError({name}, "cannot be read");
    std::ostringstream yaml;
    yaml << file.rdbuf();
    return ParseYaml(yaml.str(), {name, 1});
}

Value Value::ParseYaml(const std::string& yaml, const Location& start) {
    std::istringstream stream(yaml);
    TreeBuilder builder(start);
    try {
        // Reads the first document only; anything after it is ignored.
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        throw ContentError(builder.At(error.mark), error.msg);
    }
    return builder.TakeResult();
}

const std::string& Value::Text() const {
    Expect(*this, Kind::Text, "a single value");
    return text;
}

const std::vector<Value>& Value::Items() const {
    Expect(*this, Kind::List, "a list");
    return items;
}

const std::vector<Value>& Value::Entries() const {
    Expect(*this, Kind::Map, "a map");
    return items;
}

const Value* Value::Find(std::string_view name) const {
    const auto entry = std::ranges::find(Entries(), name, &Value::key);
    return entry == items.end() ? nullptr : &*entry;
}

const Value& Value::At(std::string_view name) const {
    const Value* entry = Find(name);
    if (!entry) Fail(fmt::format("\"{}\" is missing", name));
    return *entry;
}

// Setting an entry on a null turns it into a map, while a text or list throws in `Entries`. A
// replaced entry keeps its position. The returned reference lasts only until `items` grows again.
Value& Value::Set(std::string name, Value value) {
    // `Entries` gives const iterators, so the position is kept as an index through which the entry
    // can be written.
    const auto index = std::ranges::find(Entries(), name, &Value::key) - items.cbegin();
    kind = Kind::Map;
    value.key = std::move(name);
    if (index == std::ssize(items)) return items.emplace_back(std::move(value));
    return items[index] = std::move(value);
}
