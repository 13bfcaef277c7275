#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <typeindex>

#include "engine/content/Registry.h"
#include "engine/core/Current.h"

/// The content folders and all that was loaded from them. Nothing in it changes in play, so one game after another
/// can use the same.
class Assets : public Current<Assets> {
public:
    /// A file is taken from the first folder that has it.
    Assets(std::vector<std::filesystem::path> folders, Registry classes);

    const Registry& Classes() const { return classes; }

    /// Where a file like "art/ui/coin.svg" is. Nothing for one that is missing or outside the folders.
    std::optional<std::filesystem::path> Find(std::string_view file) const;
    /// As `Find`, but a missing file is a `ContentError` at the place that asks for it.
    std::filesystem::path Locate(std::string_view file, const Location& askedAt = {}) const;
    /// The sorted names, without folder and ending, of the files in and below a folder: `List("art", ".svg")`.
    std::vector<std::string> List(std::string_view folder, std::string_view ending) const;
    /// Parses the file anew: keep what is made of it with `Cached`.
    Value LoadYaml(std::string_view file, const Location& askedAt = {}) const;

    /// The `T` of that name, made by `load()` the first time. It lives as long as the assets.
    template <class T, class Loader>
    const T& Cached(std::string_view name, const Loader& load) {
        Shelf& shelf = shelves[typeid(T)];
        auto found = shelf.find(name);
        if (found == shelf.end()) found = shelf.emplace(name, std::make_shared<const T>(load())).first;
        return *static_cast<const T*>(found->second.get());
    }

    /// `tables/<name>.yaml`, read as a `T`.
    template <class T>
    const T& Table(std::string_view name, const Location& askedAt = {}) {
        return Cached<T>(name, [&] {
            const Value table = LoadYaml("tables/" + std::string(name) + ".yaml", askedAt);
            return Reader{table}.As<T>();
        });
    }

private:
    using Shelf = std::map<std::string, std::shared_ptr<const void>, std::less<>>;

    std::vector<std::filesystem::path> folders;
    Registry classes;
    std::map<std::type_index, Shelf> shelves;
};

/// A field that points to a record is written as the name of a table.
template <Record T>
void Read(const Reader& reader, const T*& result) {
    result = &Assets::Get().Table<T>(reader.value.Text(), reader.value.where);
}
