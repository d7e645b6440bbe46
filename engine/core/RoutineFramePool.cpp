#include "engine/core/RoutineFramePool.h"

#include <array>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
// A pooled frame stays poisoned, so a routine used after its end is still caught.
#define SNACKROLL_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define SNACKROLL_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#else
#define SNACKROLL_POISON(address, size) ((void)(address), (void)(size))
#define SNACKROLL_UNPOISON(address, size) ((void)(address), (void)(size))
#endif

namespace engine {
namespace {

constexpr std::size_t kClassCount = RoutineFramePool::kLargestPooled / RoutineFramePool::kGranule;

// A free frame holds the link to the next free frame of its class.
struct FreeFrame {
  FreeFrame* next;
};

std::size_t ClassOf(std::size_t size) { return (size + RoutineFramePool::kGranule - 1) / RoutineFramePool::kGranule - 1; }
std::size_t ClassBytes(std::size_t sizeClass) { return (sizeClass + 1) * RoutineFramePool::kGranule; }

// Set once the pool is gone at exit; frames released after that go straight back to the heap.
bool poolClosed = false;

// Gives the kept frames back at exit, so leak checks see none.
struct FreeListSet {
  std::array<FreeFrame*, kClassCount> heads{};

  ~FreeListSet() {
    for (std::size_t sizeClass = 0; sizeClass < kClassCount; ++sizeClass) {
      while (FreeFrame* frame = heads[sizeClass]) {
        SNACKROLL_UNPOISON(frame, ClassBytes(sizeClass));
        heads[sizeClass] = frame->next;
        ::operator delete(frame);
      }
    }
    poolClosed = true;
  }
};

std::array<FreeFrame*, kClassCount>& FreeLists() {
  static FreeListSet lists;
  return lists.heads;
}

}  // namespace

void* RoutineFramePool::Allocate(std::size_t size) {
  if (size == 0 || size > kLargestPooled) return ::operator new(size);
  const std::size_t sizeClass = ClassOf(size);
  FreeFrame*& head = FreeLists()[sizeClass];
  if (head == nullptr) return ::operator new(ClassBytes(sizeClass));
  FreeFrame* frame = head;
  SNACKROLL_UNPOISON(frame, ClassBytes(sizeClass));
  head = frame->next;
  return frame;
}

void RoutineFramePool::Release(void* frame, std::size_t size) noexcept {
  if (frame == nullptr) return;
  if (size == 0 || size > kLargestPooled || poolClosed) {
    ::operator delete(frame);
    return;
  }
  const std::size_t sizeClass = ClassOf(size);
  FreeFrame*& head = FreeLists()[sizeClass];
  head = new (frame) FreeFrame{head};
  SNACKROLL_POISON(frame, ClassBytes(sizeClass));
}

}  // namespace engine
