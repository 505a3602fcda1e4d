// Asking the system to back a large, freshly allocated buffer with huge pages before it is first
// written: a full-size picture then costs a few hundred page faults instead of thousands, which
// is most of what decoding a large image adds to the decoder's own work.
#pragma once

#include <cstddef>
#include <memory>

namespace kenmo {

// Advises the whole pages inside [data, data + size) for huge pages; a no-op where the system
// does not offer them, and for buffers too small to hold one.
void adviseHugePages(void* data, std::size_t size);

// An allocator whose blocks are advised for huge pages before anything is written into them
// (a vector that grows moves its records only after the new block is had).
template <typename T>
struct HugePageAllocator {
  using value_type = T;

  HugePageAllocator() = default;
  template <typename U>
  HugePageAllocator(const HugePageAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    T* block = std::allocator<T>{}.allocate(n);
    adviseHugePages(block, n * sizeof(T));
    return block;
  }
  void deallocate(T* block, std::size_t n) noexcept { std::allocator<T>{}.deallocate(block, n); }

  friend bool operator==(const HugePageAllocator&, const HugePageAllocator&) = default;
};

}  // namespace kenmo
