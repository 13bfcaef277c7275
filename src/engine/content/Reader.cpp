/*
 * Converts parsed values into the types of fields and fails at the value's own location when they
 * do not fit. Numbers are checked for syntax, then for range; vectors and colours are put together
 * through `As`. Node references go through `Reader::FindNode`, which follows a path from the
 * reader's node.
 */
#include "engine/content/Reader.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/content/Blueprint.h"
#include "engine/core/Text.h"

namespace {

/// Nothing that is tuned by hand comes near it, and sums and squares of such numbers stay sane.
constexpr int LARGEST_NUMBER = 1'000'000;

// A name like "#12" is compared with the id in the node's blueprint, so a node without a source
// never matches it. Other names are compared with the node's current name.
bool IsCalled(const Node& node, std::string_view name) {
    if (node.IsDestroyed()) return false;
    return name.starts_with('#') ? node.Source() && node.Source()->id == name.substr(1) : node.name == name;
}

/// Prefers a child to anything deeper, and does not look into `searched` again.
Node* FindBelow(const Node& top, std::string_view name, const Node* searched = nullptr) {
    for (Node& child : top.Children()) {
        if (IsCalled(child, name)) return &child;
    }
    for (const Node& child : top.Children()) {
        if (&child == searched || child.IsDestroyed()) continue;
        if (Node* found = FindBelow(child, name)) return found;
    }
    return nullptr;
}

/// Stays below the world's root, under which a scene that is about to go may lie beside the one that is being built.
Node* FindNearest(Node& from, std::string_view name) {
    // Climbs one parent at a time, trying what lies below a scope before the scope itself and
    // skipping the branch it came from. The loop stops at the node without a parent, so that one
    // is neither searched nor matched.
    for (Node *scope = &from, *searched = nullptr; scope->Parent(); searched = scope, scope = scope->Parent()) {
        if (Node* found = FindBelow(*scope, name, searched)) return found;
        if (IsCalled(*scope, name)) return scope;
    }
    return nullptr;
}

template <class T>
T OrFail(const Reader& reader, std::optional<T> parsed, std::string_view what) {
    if (!parsed) reader.Fail(fmt::format("\"{}\" is not {}", reader.value.text, what));
    return *parsed;
}

template <class T>
T InRange(const Reader& reader, T number) {
    if (number < -LARGEST_NUMBER || number > LARGEST_NUMBER) {
        reader.Fail(fmt::format("\"{}\" is out of range", reader.value.text));
    }
    return number;
}

}  // namespace

Node& Reader::FindNode(std::string_view reference) const {
    Node* found = node;
    bool isFirst = true;
    for (const std::string_view name : Split(reference, '/')) {
        // `found` is null in a table, after a name that was not found, or after ".." has left the
        // root. All three end in the failure below.
        if (!found) break;
        if (name == "..") {
            found = found->Parent();
        } else if (name != ".") {
            // Only the first name may climb: "Door/Handle" takes the nearest Door, then looks for
            // Handle below that Door alone.
            found = isFirst ? FindNearest(*found, name) : FindBelow(*found, name);
        }
        isFirst = false;
    }
    if (!found) Fail(fmt::format("no node \"{}\"", reference));
    return *found;
}

size_t Reader::Choose(std::span<const char* const> names) const {
    const auto match = std::ranges::find(names, value.Text());
    if (match == names.end()) Fail(fmt::format("\"{}\" is not one of {}", value.text, fmt::join(names, ", ")));
    return match - names.begin();
}

void Reader::FailUnknown(std::string_view kind) const {
    Fail(fmt::format("unknown {} \"{}\"", kind, value.text));
}

void Read(const Reader& reader, bool& result) {
    // The index in the array is the result, so only these two exact spellings pass; "yes" or an
    // empty value fails.
    result = reader.Choose(std::array{"false", "true"}) == 1;
}

void Read(const Reader& reader, int& result) {
    result = InRange(reader, OrFail(reader, ParseInt(reader.value.Text()), "a whole number"));
}

void Read(const Reader& reader, float& result) {
    result = InRange(reader, OrFail(reader, ParseFloat(reader.value.Text()), "a number"));
}

void Read(const Reader& reader, std::string& result) {
    result = reader.value.Text();
}

void Read(const Reader& reader, Vec2& result) {
    if (reader.value.IsText()) {
        result.x = result.y = reader.As<float>();
        return;
    }
    const auto [x, y] = reader.As<std::array<float, 2>>();
    result = {x, y};
}

void Read(const Reader& reader, Color& result) {
    if (!reader.value.IsList()) {
        // The message mentions quotes because YAML takes an unquoted `#` after a space for the
        // start of a comment.
        result = OrFail(reader, ParseHexColor(reader.value.Text()), "a colour like \"#ffcb3d\", in quotes");
        return;
    }
    const auto parts = reader.As<std::vector<float>>();
    if (parts.size() != 3 && parts.size() != 4) reader.Fail("a colour has 3 or 4 numbers");
    result = {parts[0], parts[1], parts[2], parts.size() == 4 ? parts[3] : 1};
}

void Read(const Reader& reader, Ref<Node>& result) {
    // Items of a list have no key, while entries of a map do. An empty reference clears a field
    // but is an error in a list.
    const bool isInList = reader.value.key.empty();
    if (isInList && reader.value.Text().empty()) reader.Fail("a list has an empty reference");
    result = reader.value.Text().empty() ? nullptr : &reader.FindNode(reader.value.text);
}

void Read(const Reader& reader, std::vector<Ref<Node>>& result) {
    const std::string_view text = reader.value.text;
    // The explicit template argument picks the general list overload; a plain call would come back
    // to this function.
    if (!text.ends_with("/*")) return Read<Ref<Node>>(reader, result);
    result.clear();
    for (Node& child : reader.FindNode(text.substr(0, text.rfind('/'))).Children()) result.emplace_back(&child);
}
