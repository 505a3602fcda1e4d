/*
 * Supplies the dialogs for a desk that has none of its own: each returns its empty or zero result,
 * as if the user had cancelled. Callers of singleEditDialogs() thus get a usable object without
 * testing for one.
 */
#include "cards/card_desk.h"

namespace kenmo {
namespace {

// Every dialog cancelled: what a desk without a program answers.
class CancellingDialogs : public SingleEditDialogs {
 public:
  std::int32_t loadObject(const std::vector<std::string>&) override { return 0; }
  std::optional<SavedText> saveObject(const SavedText&) override { return std::nullopt; }
  int loadForeground(const std::vector<std::string>&) override { return 0; }
  std::optional<SavedText> saveForeground(const SavedText&) override { return std::nullopt; }
  std::optional<std::vector<std::int32_t>> editAttributes(QueryContext&,
                                                          const std::vector<std::int32_t>&) override {
    return std::nullopt;
  }
  std::optional<SpotForm> editSpot(QueryContext&, const SpotForm&, const TextDefaults&) override {
    return std::nullopt;
  }
  std::optional<std::pair<std::int16_t, std::int16_t>> spotTextProperties(
      std::int16_t, std::int16_t, const TextDefaults&) override {
    return std::nullopt;
  }
  std::string chooseBackgroundFile() override { return {}; }
  BackgroundCode confirmFileType(const std::string&) override { return 0; }
};

}  // namespace

// One instance serves every desk because the class holds no state. It is built on the first call
// and outlives the desk that returned it.
SingleEditDialogs& CardDesk::singleEditDialogs() {
  static CancellingDialogs cancelling;
  return cancelling;
}

}  // namespace kenmo
