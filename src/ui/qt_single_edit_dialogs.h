// The update-mode dialogs as modal windows over the single-edit card.
#pragma once

#include <string>

#include "cards/single_edit_dialogs.h"
#include "render/background_type.h"

class QWidget;

namespace kenmo::ui {

class QtSingleEditDialogs : public SingleEditDialogs {
 public:
  // `owner` parents every dialog; `directory` is the program's file-dialog directory, which the
  // background file dialog starts in; `switches` hide file types from the file-type question.
  QtSingleEditDialogs(QWidget* owner, std::string& directory, TypeSwitches switches)
      : owner_(owner), directory_(directory), switches_(switches) {}
  // The window the next dialogs open over (the single-edit card while it is open).
  void setOwner(QWidget* owner) { owner_ = owner; }

  std::int32_t loadObject(const std::vector<std::string>& entries) override;
  std::optional<SavedText> saveObject(const SavedText& start) override;
  int loadForeground(const std::vector<std::string>& entries) override;
  std::optional<SavedText> saveForeground(const SavedText& start) override;
  std::optional<std::vector<std::int32_t>> editAttributes(
      QueryContext& ctx, const std::vector<std::int32_t>& pairs) override;
  std::optional<SpotForm> editSpot(QueryContext& ctx, const SpotForm& start,
                                   const TextDefaults& defaults) override;
  std::optional<std::pair<std::int16_t, std::int16_t>> spotTextProperties(
      std::int16_t textStyle1, std::int16_t textStyle2, const TextDefaults& defaults) override;
  std::string chooseBackgroundFile() override;
  BackgroundCode confirmFileType(const std::string& path) override;

  // The file types offered from now on (the Image Filters option changes them).
  void setSwitches(TypeSwitches switches) { switches_ = switches; }

 private:
  QWidget* owner_;
  std::string& directory_;
  TypeSwitches switches_;
};

}  // namespace kenmo::ui
