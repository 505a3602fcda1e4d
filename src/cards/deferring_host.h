// The host the renderers and loaders see while a card paints: what they report is kept and shown
// once the paint is over (a message box inside a paint would paint the card again inside its own
// paint), and a long drawing is not stopped halfway through a paint.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/host.h"

namespace kenmo {

class DeferringHost : public Host {
 public:
  explicit DeferringHost(Host& target) : target_(target) {}

  void reportMessage(int number) override {
    pending_.push_back([number](Host& h) { h.reportMessage(number); });
  }
  void reportFileMessage(int number, std::string_view path) override {
    pending_.push_back([number, p = std::string(path)](Host& h) { h.reportFileMessage(number, p); });
  }
  void reportMessageDetail(int number, std::string_view detail) override {
    pending_.push_back([number, d = std::string(detail)](Host& h) { h.reportMessageDetail(number, d); });
  }
  void reportText(std::string_view title, std::string_view text) override {
    pending_.push_back(
        [t = std::string(title), x = std::string(text)](Host& h) { h.reportText(t, x); });
  }
  Answer ask(BoxKind kind, std::string_view title, std::string_view text) override {
    return target_.ask(kind, title, text);
  }

  // What was reported, in order, for `target` to show.
  std::vector<std::function<void(Host&)>> take() { return std::move(pending_); }

 private:
  Host& target_;
  std::vector<std::function<void(Host&)>> pending_;
};

}  // namespace kenmo
