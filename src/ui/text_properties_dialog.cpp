/*
 * Edits a TextPropertiesForm, either as the defaults or for one spot, depending on forDefaults.
 * The constructor builds the controls through check() and combo(), which tag them with ids, and
 * form() finds them again by those ids instead of through member pointers. Selections travel as
 * plain list indexes, so the order of the lists is part of the form's meaning.
 */
#include "ui/text_properties_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialog_controls.h"

namespace kenmo::ui {
namespace {

// An id has to be unique within the dialog, because form() looks controls up by it.
enum Control {
  kCtlColor = 1009,
  kCtlAlignment = 1010,
  kCtlSize = 1011,
  kCtlBold = 1012,
  kCtlItalic = 1013,
  kCtlUnderline = 1014,
  kCtlNewLine = 1015,
  kCtlOverflow = 1016,
  kCtlCardValues = 1006,
  kCtlBlackboardValues = 1007,
};

// Starting at 1 leaves out the first table entry and shifts the indexes: row 0 of the list is then
// table entry 1.
QStringList colorNames(int from) {
  QStringList names;
  for (int i = from; i < kCardTextColorCount; ++i) names << cardTextColors()[static_cast<std::size_t>(i)].name;
  return names;
}

}  // namespace

TextPropertiesDialog::TextPropertiesDialog(const TextPropertiesForm& form, QWidget* parent)
    : QDialog(parent), form_(form) {
  bool d = form.forDefaults;
  setWindowTitle(d ? "Text Defaults" : "Text Properties");
  auto* layout = new QVBoxLayout(this);
  auto* fields = new QFormLayout;
  QStringList alignments = {"Left", "Centred", "Right"};
  QStringList sizes;
  for (int i = 1; i <= 127; ++i) sizes << QString::number(i);
  QStringList colors = colorNames(d ? 1 : 0);
  // The extra first entry moves the others down by one. Size 12 is index 11 in the defaults dialog
  // but index 12 for a spot, so an index has no meaning without forDefaults.
  if (!d) {
    alignments.prepend("Default");
    sizes.prepend("Default");
  }
  fields->addRow("&Alignment:", combo(kCtlAlignment, alignments, form.alignment));
  fields->addRow("&Size:", combo(kCtlSize, sizes, form.size));
  fields->addRow("C&olour:", combo(kCtlColor, colors, form.color));
  if (d) {
    fields->addRow("Current values:", combo(kCtlCardValues, colorNames(1), form.cardValuesColor));
    fields->addRow("Blackboard values:",
                   combo(kCtlBlackboardValues, colorNames(1), form.blackboardValuesColor));
  }
  layout->addLayout(fields);
  layout->addWidget(check(kCtlBold, "&Bold", form.bold, form.boldLocked));
  layout->addWidget(check(kCtlItalic, "&Italic", form.italic, form.italicLocked));
  layout->addWidget(check(kCtlUnderline, "&Underline", form.underline, form.underlineLocked));
  layout->addWidget(check(kCtlNewLine, "&New line for each new value", form.newLinePerValue,
                          form.newLineLocked));
  layout->addWidget(check(kCtlOverflow, "Indicate text &overflow", form.indicateOverflow,
                          form.overflowLocked));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setText("&Set");
  setControlId(buttons->button(QDialogButtonBox::Ok), 1);
  setControlId(buttons->button(QDialogButtonBox::Cancel), 2);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

QCheckBox* TextPropertiesDialog::check(int id, const char* text, bool on, bool locked) {
  auto* box = new QCheckBox(text, this);
  box->setChecked(on);
  // A locked box still shows its state and is still read by form(); the user just cannot change
  // it.
  box->setEnabled(!locked);
  setControlId(box, id);
  return box;
}

QComboBox* TextPropertiesDialog::combo(int id, const QStringList& items, int selection) {
  auto* box = new QComboBox(this);
  box->addItems(items);
  // An index outside the list leaves the combo with no selection, and form() then returns -1 for
  // it.
  box->setCurrentIndex(selection >= 0 && selection < items.size() ? selection : -1);
  setControlId(box, id);
  return box;
}

TextPropertiesForm TextPropertiesDialog::form() const {
  // Starts from the form passed in, so fields without a control here, such as the locked flags and
  // forDefaults, come back unchanged.
  TextPropertiesForm f = form_;
  auto checked = [this](int id) { return findControl<QCheckBox>(this, id)->isChecked(); };
  auto index = [this](int id) {
    auto* box = findControl<QComboBox>(this, id);
    return box ? box->currentIndex() : -1;
  };
  f.bold = checked(kCtlBold);
  f.italic = checked(kCtlItalic);
  f.underline = checked(kCtlUnderline);
  f.newLinePerValue = checked(kCtlNewLine);
  f.indicateOverflow = checked(kCtlOverflow);
  f.alignment = index(kCtlAlignment);
  f.size = index(kCtlSize);
  f.color = index(kCtlColor);
  // The two extra colour lists exist in the defaults dialog alone. For a spot, reading them would
  // overwrite the values passed in with -1.
  if (f.forDefaults) {
    f.cardValuesColor = index(kCtlCardValues);
    f.blackboardValuesColor = index(kCtlBlackboardValues);
  }
  return f;
}

}  // namespace kenmo::ui
