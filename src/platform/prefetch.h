// Asking for the cache line that holds a record ahead of its use, so that the fetches of a batch
// of scattered records overlap.
#pragma once

namespace kenmo {

// GCC treats a bare __builtin_prefetch as free of effects and deletes a loop, or an inlined
// helper, that does nothing else; the empty asm statement keeps the request where it is written.
inline void prefetchLine(const void* address) {
  __builtin_prefetch(address);
  asm volatile("");
}

}  // namespace kenmo
