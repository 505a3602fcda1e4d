// A well-mixed 64-bit fingerprint of the link between an object and a pair. The links seen from
// the objects and from the pairs are compared as sums of fingerprints: equal sums of equally
// many links mean the same links on both sides, short of a 2^-64 coincidence, without a set of
// millions of links.
#pragma once

#include <cstdint>

namespace kenmo {

inline std::uint64_t linkPrint(std::int32_t obj, std::int32_t pair) {
  std::uint64_t x = static_cast<std::uint64_t>(static_cast<std::uint32_t>(obj)) << 32 |
                    static_cast<std::uint32_t>(pair);
  x ^= x >> 30;
  x *= 0xBF58476D1CE4E5B9u;
  x ^= x >> 27;
  x *= 0x94D049BB133111EBu;
  return x ^ (x >> 31);
}

}  // namespace kenmo
