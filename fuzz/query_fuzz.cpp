// Fuzzes the query scanner and parser: any byte string must parse to an end, reporting what it
// reports, and give back every list it was handed.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "query/run_query.h"

namespace {

// Hands out numbered lists and checks that each is released exactly once.
class CheckingSelections : public kenmo::QuerySelections, public kenmo::Host {
 public:
  ~CheckingSelections() override {
    if (!live_.empty()) std::abort();
  }
  void reportMessage(int) override {}
  kenmo::Answer ask(kenmo::BoxKind, std::string_view, std::string_view) override {
    return kenmo::Answer::Cancel;
  }
  kenmo::Selection compare(std::string_view name, std::string_view, kenmo::CompareOp) override {
    return select(name);
  }
  kenmo::Selection cardValues(std::string_view name, std::optional<std::string_view>) override {
    return select(name);
  }
  kenmo::Selection blackboardValues(std::string_view name,
                                    std::optional<std::string_view>) override {
    return select(name);
  }
  kenmo::ObjectList complement(kenmo::ObjectList) override { return make(); }
  kenmo::ObjectList unite(kenmo::ObjectList a, kenmo::ObjectList b) override {
    release(a);
    release(b);
    return make();
  }
  kenmo::ObjectList intersect(kenmo::ObjectList a, kenmo::ObjectList b) override {
    return unite(a, b);
  }
  void release(kenmo::ObjectList l) override {
    if (l != 0 && live_.erase(l) != 1) std::abort();
  }

 private:
  // Names starting with 'x' fail, with 'e' find nothing; the rest find a list.
  kenmo::Selection select(std::string_view name) {
    if (name.starts_with('x')) return {0, false};
    if (name.starts_with('e')) return {0, true};
    return {make(), true};
  }
  kenmo::ObjectList make() {
    live_.insert(++next_);
    return next_;
  }
  std::set<kenmo::ObjectList> live_;
  kenmo::ObjectList next_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CheckingSelections s;
  std::string text(data, data + size);
  kenmo::ObjectList result = kenmo::runQuery(text, s, s);
  s.release(result);
  return 0;
}
