// The progress of a long file read, told to the host every quarter megabyte: often enough that a
// read never goes a second without word (the readers take a few megabytes a second at their
// slowest), rarely enough to cost nothing.
#pragma once

#include <cstdint>

#include "platform/host.h"

namespace kenmo {

class ReadProgress {
 public:
  static constexpr std::int64_t kStep = std::int64_t{1} << 18;

  ReadProgress(Host& host, std::int64_t total) : host_(host), total_(total) {}
  ~ReadProgress() {
    if (told_) host_.endProgress();
  }
  ReadProgress(const ReadProgress&) = delete;
  ReadProgress& operator=(const ReadProgress&) = delete;

  // Notes that `done` bytes are read; false once the user has asked the read to stop.
  bool at(std::int64_t done) {
    if (done < next_ || stopped_) return !stopped_;
    next_ = done + kStep;
    told_ = true;
    stopped_ = !host_.reportProgress(done, total_);
    return !stopped_;
  }

 private:
  Host& host_;
  const std::int64_t total_;
  std::int64_t next_ = kStep;
  bool told_ = false;
  bool stopped_ = false;
};

}  // namespace kenmo
