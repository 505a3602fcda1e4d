// The dialogs update mode opens, as the single-edit card sees them: each takes what the dialog
// starts with and returns what the user chose (nothing for Cancel). The program shows them as
// modal windows; tests answer them from a script. The card checks the answers and stores them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cards/card_text.h"
#include "query/query_context.h"
#include "render/background_type.h"

namespace kenmo {

// "Save Object" and "Save Foreground": field 700 and the "New entry" box.
struct SavedText {
  std::string text;
  bool newEntry = false;
};

// What the Edit Spot dialog edits of a spot: its style, action, both texts and text bits.
struct SpotForm {
  std::int16_t appearance = 3;
  std::int16_t action = 0;
  std::string text;
  std::string actionText;
  std::int16_t textStyle1 = 0;
  std::int16_t textStyle2 = 0;
};

class SingleEditDialogs {
 public:
  virtual ~SingleEditDialogs() = default;

  // "Load Object" (OK button "Load") over the search list's entries: the Obj index carried by
  // the chosen entry, or 0.
  virtual std::int32_t loadObject(const std::vector<std::string>& entries) = 0;
  // "Save Object": the description (at most 900 characters) and "New entry".
  virtual std::optional<SavedText> saveObject(const SavedText& start) = 0;
  // "Load Foreground" (OK button "Overlay") over entries "%4d : name": the chosen number, or 0.
  virtual int loadForeground(const std::vector<std::string>& entries) = 0;
  // "Save Foreground": the frame's name and "New entry".
  virtual std::optional<SavedText> saveForeground(const SavedText& start) = 0;
  // "Edit Attributes" over the object's pairs (Pair indices): the pairs in list order. "Add to
  // Pairs" may create names, values and pairs in the dataset, which stay on Cancel.
  virtual std::optional<std::vector<std::int32_t>> editAttributes(
      QueryContext& ctx, const std::vector<std::int32_t>& pairs) = 0;
  // "Edit Spot" with its Direct Link, Query Link, Name and Text Properties dialogs.
  virtual std::optional<SpotForm> editSpot(QueryContext& ctx, const SpotForm& start,
                                           const TextDefaults& defaults) = 0;
  // "Text Properties" of a spot (Shift+click): the spot's new font and layout bits.
  virtual std::optional<std::pair<std::int16_t, std::int16_t>> spotTextProperties(
      std::int16_t textStyle1, std::int16_t textStyle2, const TextDefaults& defaults) = 0;
  // "Load Background File": the chosen name, "" for Cancel.
  virtual std::string chooseBackgroundFile() = 0;
  // The file-type question for `path`: a code, 0 for Cancel.
  virtual BackgroundCode confirmFileType(const std::string& path) = 0;
};

}  // namespace kenmo
