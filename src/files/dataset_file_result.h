// The results every dataset file reader returns, which the dispatcher turns into messages.
#pragma once

namespace kenmo {

inline constexpr int kFileLoaded = 1;
inline constexpr int kFileOutOfMemory = 0;     // message 8
inline constexpr int kFileNotRecognised = -1;  // or cannot be opened
inline constexpr int kFileMalformed = -2;      // message 11
inline constexpr int kFileCancelled = -3;      // the user stopped the read: no message

// What the caller of a reader asked for: File > Open (and the tool's loads) read into a cleared
// dataset, File > Append (and the tool's `append`) add to the open one. The caller decides, never
// the state of the dataset: an open dataset whose objects hold no strings is still appended to.
enum class DatasetLoad { Replace, Append };

}  // namespace kenmo
