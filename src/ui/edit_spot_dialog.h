// The Edit Spot dialog (template "HotSpot"): a spot's style, its text and what clicking it does,
// with the Direct Link, Query Link, Name and Text Properties dialogs behind its buttons.
#pragma once

#include <QDialog>
#include <cstdint>
#include <string>

#include "cards/card_text.h"
#include "cards/single_edit_dialogs.h"
#include "query/query_context.h"

class QButtonGroup;
class QLineEdit;

namespace kenmo::ui {

// A direct link's action text: the object's ID left-aligned in 15 columns, a blank and its
// description.
std::string directLinkText(const Dataset& ds, std::int32_t obj);

// Controls: styles 901 "Box", 902 "Button", 903 "None", 904 "Red Spot", 906 "Inverse";
// actions 910 "None", 911 "Direct...", 912 "Query...", 921 "Prompt..."; 700 the spot's text and
// 701 the action text (at most 900 characters each); 707 "Attribute...", 1007 "Text Style...",
// 607 "&OK", 2 "Cancel".
class EditSpotDialog : public QDialog {
 public:
  EditSpotDialog(QueryContext& ctx, const SpotForm& start, const TextDefaults& defaults,
                 QWidget* parent = nullptr);

  // The spot as OK leaves it (the start values before).
  const SpotForm& form() const { return form_; }

 private:
  void actionClicked(int id);
  void chooseDirectLink();
  void chooseQueryLink();
  void choosePrompt();
  void chooseAttribute();
  void editTextStyle();
  void confirm();
  std::int32_t pickName();

  QueryContext& ctx_;
  TextDefaults defaults_;
  SpotForm form_;
  std::int16_t code_ = 0;  // the action as the radio buttons have made it so far
  QButtonGroup* styles_ = nullptr;
  QButtonGroup* actions_ = nullptr;
  QLineEdit* text_ = nullptr;
  QLineEdit* actionText_ = nullptr;
};

}  // namespace kenmo::ui
