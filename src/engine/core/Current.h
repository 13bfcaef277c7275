#pragma once

#include <stdexcept>

/// Base of an engine system of which one is in use at a time: the one made last, for as long as it lives.
template <class T>
class Current {
public:
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

    static bool Exists() { return current != nullptr; }
    static T& Get() {
        if (!current) throw std::logic_error("an engine system is used while none exists");
        return static_cast<T&>(*current);
    }

    /// Puts a system that outlives one game back in use for the next.
    void MakeCurrent() { current = this; }

protected:
    Current() { current = this; }
    ~Current() {
        if (current == this) current = nullptr;
    }

private:
    static inline Current* current = nullptr;
};
