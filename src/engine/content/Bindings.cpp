/*
 * Turns a line of content into a call on a component. `Read` parses the text, picks the operation
 * by name and argument count, binds the arguments and looks for the target on the named node, or
 * from the own node upwards. Only when the upward search finds nothing does `Target` search the
 * world, on first use, and it keeps what it finds for as long as that exists.
 */
#include "engine/content/Bindings.h"

#include <fmt/core.h>

#include "engine/content/Assets.h"
#include "engine/core/Text.h"
#include "engine/scene/World.h"

namespace {

constexpr size_t NOWHERE = std::string_view::npos;

// Views into the text of the value being read, so they must not outlive it.
struct Syntax {
    std::string_view className;
    std::string_view operation;
    std::string_view arguments;
    std::string_view target;
};

// `Door.Open(2) on gate` gives class "Door", operation "Open", arguments "2" and target "gate".
Syntax Parse(const Reader& reader) {
    constexpr std::string_view ON = " on ";
    std::string_view text = reader.value.Text();
    Syntax syntax;
    const size_t close = text.rfind(')');
    // Looked for after the last closing bracket, so that " on " inside the arguments is not taken
    // for the start of the target.
    if (const size_t on = text.find(ON, close == NOWHERE ? 0 : close); on != NOWHERE) {
        syntax.target = Trim(text.substr(on + ON.size()));
        text = Trim(text.substr(0, on));
    }
    if (const size_t open = text.find('('); open != NOWHERE && text.ends_with(')')) {
        syntax.arguments = Trim(text.substr(open + 1, text.size() - open - 2));
        text = text.substr(0, open);
    }
    // The arguments are cut off by now, so the dot in `Open(1.5)` does not pass for the one after
    // a class.
    const size_t dot = text.find('.');
    if (dot == NOWHERE) reader.Fail(fmt::format("\"{}\" is not of the form Class.Operation", text));
    syntax.className = text.substr(0, dot);
    syntax.operation = text.substr(dot + 1);
    return syntax;
}

/// Split at the commas that are not inside brackets, so that a vector is one argument: `SetUp([1, 2])`.
Value ArgumentList(std::string_view arguments, const Location& where) {
    Value list = Value::Empty(Value::Kind::List, where);
    // No text means no arguments, not one empty argument: the count helps to select the operation.
    if (arguments.empty()) return list;
    const auto add = [&](std::string_view text) {
        const std::string_view trimmed = Trim(text);
        if (trimmed.starts_with('[') && trimmed.ends_with(']')) {
            Value vector = ArgumentList(trimmed.substr(1, trimmed.size() - 2), where);
            list.items.push_back(std::move(vector));
        } else {
            list.items.push_back(Value::OfText(std::string(trimmed), where));
        }
    };
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == '[') ++depth;
        if (arguments[i] == ']') --depth;
        // In "1, [2, 3]" only the first comma splits; the second is met at depth 1.
        if (arguments[i] == ',' && depth == 0) {
            add(arguments.substr(start, i - start));
            start = i + 1;
        }
    }
    add(arguments.substr(start));
    return list;
}

Component* FindOn(const Node& node, const ClassInfo& info) {
    for (Component& component : node.Components()) {
        if (info.includes(component)) return &component;
    }
    return nullptr;
}

/// Prefers a live component to one that is switched off, such as its template.
Component* FindInWorld(const ClassInfo& info) {
    Component* best = nullptr;
    World::Get().Root().ForEach<Component>([&](Component& component) {
        // The first match is taken in any state. After that only a live one replaces one that is
        // not, so the first live match wins.
        const bool isBetter = !best || (component.node->IsLive() && !best->node->IsLive());
        if (isBetter && info.includes(component)) best = &component;
    });
    return best;
}

}  // namespace

Component* Binding::Target() const {
    if (searchesWorld && !target) target = FindInWorld(*info);
    return target;
}

void Binding::Invoke() const {
    if (Component* component = Target()) call(*component);
}

std::string Binding::Name() const {
    const Component* component = Target();
    return fmt::format("{}.{}", component ? component->ClassName() : info->name, operation);
}

bool Binding::Matches(std::string_view name) const {
    const size_t dot = name.find('.');
    if (dot == NOWHERE || name.substr(dot + 1) != operation) return false;
    const ClassInfo* named = Assets::Get().Classes().Find(name.substr(0, dot));
    return named && Target() && named->includes(*Target());
}

void Read(const Reader& reader, Binding& result) {
    const Syntax syntax = Parse(reader);
    result.info = Assets::Get().Classes().Find(syntax.className);
    if (!result.info) reader.Fail(fmt::format("unknown class \"{}\"", syntax.className));
    const Value arguments = ArgumentList(syntax.arguments, reader.value.where);
    const ClassInfo::Operation* operation = result.info->FindOperation(syntax.operation, arguments.items.size());
    if (!operation) reader.Fail(fmt::format("{} has no operation \"{}\"", syntax.className, syntax.operation));
    // Taken from the class's own record, since this view must outlive the text that was parsed.
    result.operation = operation->name;
    result.call = operation->bind(reader.With(arguments));

    if (!syntax.target.empty()) {
        result.target = FindOn(reader.FindNode(syntax.target), *result.info);
        if (!result.target) reader.Fail(fmt::format("\"{}\" has no {}", syntax.target, syntax.className));
    }
    for (const Node* node = reader.node; node && !result.target; node = node->Parent()) {
        result.target = FindOn(*node, *result.info);
    }
    // Also true for a binding without `on` that is read without a node, as the loop above then has
    // nowhere to look.
    result.searchesWorld = !result.target;
}

void Bindings::Invoke() const {
    for (const Binding& binding : bindings) binding.Invoke();
}

void Read(const Reader& reader, Bindings& result) {
    Read(reader, result.bindings);
}
