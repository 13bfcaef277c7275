/*
 * Demangles a type's name and cuts off its namespaces.
 */
#include "engine/content/Schema.h"

#include <cxxabi.h>

#include <cstdlib>

std::string ClassNameOf(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    const std::string_view name = full ? full.get() : type.name();
    // Without a colon, `npos + 1` wraps to 0 and the whole name stays.
    return std::string(name.substr(name.rfind(':') + 1));
}
