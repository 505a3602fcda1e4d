// Asking the system to back a large, freshly allocated buffer with huge pages before it is first
// written: a full-size picture then costs a few hundred page faults instead of thousands, which
// is most of what decoding a large image adds to the decoder's own work.
#pragma once

#include <cstddef>

namespace kenmo {

// Advises the whole pages inside [data, data + size) for huge pages; a no-op where the system
// does not offer them, and for buffers too small to hold one.
void adviseHugePages(void* data, std::size_t size);

}  // namespace kenmo
