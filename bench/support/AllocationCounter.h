#pragma once
// Counts every heap allocation of the benchmark program, so a benchmark can show that a hot path
// allocates nothing. Include it in exactly one source file of a program: it replaces the global
// operator new and delete.
#include <atomic>
#include <cstdlib>
#include <new>

namespace bench_support {

inline std::atomic<long long> allocationCount{0};

inline long long Allocations() { return allocationCount.load(std::memory_order_relaxed); }

// Out of line, so the compiler does not pair the replaced new with a bare free and warn.
[[gnu::noinline]] inline void Release(void* memory) noexcept { std::free(memory); }

}  // namespace bench_support

void* operator new(std::size_t size) {
  bench_support::allocationCount.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  bench_support::allocationCount.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { bench_support::Release(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { bench_support::Release(memory); }
void operator delete(void* memory) noexcept { bench_support::Release(memory); }
void operator delete[](void* memory) noexcept { bench_support::Release(memory); }
void operator delete(void* memory, std::size_t) noexcept { bench_support::Release(memory); }
void operator delete[](void* memory, std::size_t) noexcept { bench_support::Release(memory); }
