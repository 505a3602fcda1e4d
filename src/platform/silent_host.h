// A Host that shows nothing and answers every question with Cancel or No: for fuzz targets,
// benchmarks and batch work where no one is there to see a box.
#pragma once

#include "platform/host.h"

namespace kenmo {

class SilentHost : public Host {
 public:
  void reportMessage(int /*number*/) override {}
  Answer ask(BoxKind kind, std::string_view, std::string_view) override {
    return kind == BoxKind::Question || kind == BoxKind::SaveQuestion ? Answer::No : Answer::Cancel;
  }
};

}  // namespace kenmo
