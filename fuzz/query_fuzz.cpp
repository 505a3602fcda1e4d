// Fuzzes the query scanner and parser: any byte string must parse to an end, reporting what it
// reports, and give back every list it was handed. The same text then runs on a small dataset,
// through the real selections. Last, the bytes are read as the blackboard's section of KENMO.INI
// into an empty dataset.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "platform/profile_file.h"
#include "query/blackboard.h"
#include "query/dataset_selections.h"
#include "query/run_query.h"
#include "query/search_list.h"
#include "store/attributes.h"
#include "store/objects.h"
#include "store/pairs.h"
#include "store/records.h"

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

// Objects with integer, real, date and text values, a description and a frame; the front card
// shows the first.
struct SmallDataset : kenmo::DatasetObserver {
  kenmo::Dataset ds;
  kenmo::QueryContext ctx{ds};
  std::int32_t card = 0;

  std::int32_t frontCardObject() override { return card; }

  SmallDataset() {
    ds.attach(nullptr, nullptr, this);
    const char* const values[][2] = {{"Size", "10"},       {"Size", "9.5"},  {"Size", "abc"},
                                     {"Date", "31-12-94"}, {"Date", "1994"}, {"Colour", "red"},
                                     {"Colour", "Red"},    {"Shade", "red"}, {"a", "1"}};
    std::int32_t id = 0;
    for (const auto& [name, value] : values) {
      ++id;
      std::int32_t obj = kenmo::createObject(ds, id, static_cast<std::int16_t>(id % 3), {}, 0,
                                             id % 2 ? "desc" : "", 0);
      std::int32_t n = kenmo::findOrCreateName(ds, name, true, false);
      std::int32_t v = kenmo::findOrCreateValue(ds, value, true, false);
      std::int32_t p = kenmo::findPair(ds, n, v);
      kenmo::linkObjectPair(ds, obj, p != 0 ? p : kenmo::createPair(ds, n, v, 0, true));
      if (card == 0) card = obj;
    }
    ds.maxObjectId = id;
    kenmo::resetSearchList(ctx, true);
  }
};

// The bytes as the lines of section "Blackboard Pairs", loaded into an empty dataset; every field
// the splitter gives must be a non-empty piece of the list it came from.
void loadAsBlackboardSection(const std::string& text) {
  for (const kenmo::BlackboardField& f : kenmo::splitBlackboardValues(text))
    if (f.text.empty() || f.text.size() > text.size()) std::abort();

  static const std::string path =
      (std::filesystem::temp_directory_path() / ("kenmo-query-fuzz-" + std::to_string(getpid())))
          .string();
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return;
  std::fputs("[Blackboard Pairs]\n", file);
  std::fwrite(text.data(), 1, text.size(), file);
  std::fclose(file);
  kenmo::Dataset ds;
  kenmo::QueryContext ctx(ds);
  kenmo::loadBlackboardFromIni(ctx, kenmo::ProfileFile(path));
  std::remove(path.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CheckingSelections s;
  std::string text(data, data + size);
  kenmo::ObjectList result = kenmo::runQuery(text, s, s);
  s.release(result);

  static SmallDataset* small = new SmallDataset;
  const std::int32_t cells = small->ds.listNodesInUse;
  kenmo::ObjectList found = kenmo::runQuery(small->ctx, text);
  kenmo::freeList(small->ds, found);
  if (small->ds.listNodesInUse != cells) std::abort();  // a list cell was lost

  loadAsBlackboardSection(text);
  return 0;
}
