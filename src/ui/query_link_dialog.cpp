/*
 * Edits a query link, whose code packs three check boxes into one number. The constructor unpacks
 * the code into the boxes and save() packs them again, so the two must change together. link_
 * begins as a copy of the starting link and is replaced only by a successful save; editQueryLink()
 * returns it after an accepted run and nothing otherwise.
 */
#include "ui/query_link_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialog_controls.h"
#include "ui/entry_list.h"

namespace kenmo::ui {
namespace {

constexpr int kTextLimit = 900;
constexpr int kPromptingOffset = 10;  // codes 12..15 ask for missing blackboard values

}  // namespace

QueryLinkDialog::QueryLinkDialog(const QueryLink& start, QWidget* parent)
    : QDialog(parent), link_(start) {
  setWindowTitle("Query Link");
  int code = start.code;
  bool prompting = code >= 12;
  // Taking off the prompting offset leaves a base of 2 to 5. Code 15 gives base 5, so all three
  // boxes start checked; code 4 checks only the first.
  int base = prompting ? code - kPromptingOffset : code;
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel("&Query:");
  query_ = new QLineEdit(fromCp1252(start.query));
  // Qt cuts a starting query longer than the limit at this point, so a later save stores the
  // shortened text.
  query_->setMaxLength(kTextLimit);
  label->setBuddy(query_);
  setControlId(query_, 700);
  layout->addWidget(label);
  layout->addWidget(query_);
  // Adds each box to the layout as it is made, so the order of the calls below is the order on
  // screen.
  auto box = [&](const char* text, int id, bool on) {
    auto* b = new QCheckBox(text);
    b->setChecked(on);
    setControlId(b, id);
    layout->addWidget(b);
    return b;
  };
  narrow_ = box("&Apply to current search list", 705, base == 4 || base == 5);
  showFirst_ = box("Show 1st &matching object", 1018, base == 3 || base == 5);
  prompt_ = box("&Prompt for missing blackboard data", 1025, prompting);
  auto* buttons = new QHBoxLayout;
  auto* save = new QPushButton("Save &Query");
  setControlId(save, 1);
  save->setDefault(true);
  auto* cancel = new QPushButton("Cancel");
  setControlId(cancel, 2);
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  // The local button named save hides the method, hence the explicit this.
  connect(save, &QPushButton::clicked, this, [this] { this->save(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  query_->setFocus();
}

void QueryLinkDialog::save() {
  std::string query = toCp1252(query_->text());
  if (query.empty()) return;
  link_.query = query;
  // Apply adds 2, the first-match box 1 and prompting 10 to the base of 2: Apply with prompting
  // gives 2 + 2 + 0 + 10 = 14.
  link_.code = static_cast<std::int16_t>(2 + (narrow_->isChecked() ? 2 : 0) +
                                         (showFirst_->isChecked() ? 1 : 0) +
                                         (prompt_->isChecked() ? kPromptingOffset : 0));
  accept();
}

std::optional<QueryLink> editQueryLink(QWidget* parent, const QueryLink& start) {
  QueryLinkDialog dialog(start, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // link() refers to a member of the local dialog; the returned optional holds a copy.
  return dialog.link();
}

}  // namespace kenmo::ui
