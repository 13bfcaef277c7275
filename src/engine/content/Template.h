#pragma once

#include <memory>

class Node;
struct Blueprint;
struct Reader;

/// A field that names a file under `assets/templates/`, for a class that makes copies of it in play.
class Template {
public:
    explicit operator bool() const { return blueprint != nullptr; }

    /// A new last child of `parent`, switched off: place it, then switch it on.
    Node& Instantiate(Node& parent) const;

    /// A template's name, or a node written in place.
    friend void Read(const Reader& reader, Template& result);

private:
    std::shared_ptr<const Blueprint> blueprint;
};
