// The Text Defaults dialog (template "DefaultText", main menu 406) and the Text Properties
// dialog of one spot (template "SpotText"): bold, italic, underline, one value per line,
// overflow mark, alignment, size and colours.
#pragma once

#include <QDialog>

#include "cards/text_properties.h"

class QCheckBox;
class QComboBox;

namespace kenmo::ui {

class TextPropertiesDialog : public QDialog {
 public:
  TextPropertiesDialog(const TextPropertiesForm& form, QWidget* parent = nullptr);
  // The form as the controls hold it (after Set).
  TextPropertiesForm form() const;

 private:
  QCheckBox* check(int id, const char* text, bool on, bool locked);
  QComboBox* combo(int id, const QStringList& items, int selection);

  TextPropertiesForm form_;
};

}  // namespace kenmo::ui
