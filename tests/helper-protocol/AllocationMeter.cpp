#include "helper-protocol/AllocationMeter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> held{0};
std::atomic<std::size_t> peak{0};

void* counted(std::size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p) return nullptr;
    std::size_t now = held.fetch_add(::malloc_usable_size(p)) + ::malloc_usable_size(p);
    std::size_t highest = peak.load();
    while (now > highest && !peak.compare_exchange_weak(highest, now)) {
    }
    return p;
}

void uncounted(void* p) {
    if (!p) return;
    held.fetch_sub(::malloc_usable_size(p));
    std::free(p);
}

}  // namespace

void* operator new(std::size_t size) {
    if (void* p = counted(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return counted(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return counted(size);
}
void operator delete(void* p) noexcept {
    uncounted(p);
}
void operator delete[](void* p) noexcept {
    uncounted(p);
}
void operator delete(void* p, std::size_t) noexcept {
    uncounted(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    uncounted(p);
}

namespace lumora::testing {

AllocationMeter::AllocationMeter() : start_(held.load()) {
    peak.store(start_);
}

std::size_t AllocationMeter::peakBeyondStart() const {
    std::size_t highest = peak.load();
    return highest > start_ ? highest - start_ : 0;
}

}  // namespace lumora::testing
