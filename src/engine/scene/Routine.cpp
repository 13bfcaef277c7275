#include "engine/scene/Routine.h"

#include <memory_resource>

namespace {

/// Routines start all the time, so their frames are recycled, except where that would blind the address sanitizer.
std::pmr::memory_resource& Frames() {
#ifdef __SANITIZE_ADDRESS__
    return *std::pmr::new_delete_resource();
#else
    static auto* const pool = new std::pmr::unsynchronized_pool_resource;
    return *pool;
#endif
}

}  // namespace

void* Routine::promise_type::operator new(size_t size) {
    return Frames().allocate(size);
}

void Routine::promise_type::operator delete(void* frame, size_t size) {
    Frames().deallocate(frame, size);
}
