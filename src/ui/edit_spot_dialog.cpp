/*
 * Edits a copy of a spot's settings and hands it back through form(). The radios, the two text
 * fields and code_ hold the pending state; confirm() gathers them into form_, while text styles go
 * there directly. Clicking an action radio sets code_ and, except for "None", opens a picker that
 * fills the action text. Codes without a radio survive because confirm() leaves the action alone
 * when none is checked.
 */
#include "ui/edit_spot_dialog.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cstdio>
#include <span>

#include "cards/text_properties.h"
#include "query/list_entry.h"
#include "query/list_filling.h"
#include "query/search_list.h"
#include "store/tree_index.h"
#include "ui/dialog_controls.h"
#include "ui/entry_list.h"
#include "ui/general_list_dialog.h"
#include "ui/query_link_dialog.h"
#include "ui/query_pickers.h"
#include "ui/text_properties_dialog.h"

namespace kenmo::ui {
namespace {

constexpr int kTextLimit = 900;
constexpr int kStyleBase = 900;  // style radio = 900 + appearance

enum Action : int {
  kActionNone = 910,
  kActionDirect = 911,
  kActionQuery = 912,
  kActionPrompt = 921,
};

constexpr std::int16_t kDirectLink = 1;
constexpr std::int16_t kPrompt = 11;
// Left in code_ after a prompt is picked; confirm() goes by the checked radio and stores kPrompt
// instead.
constexpr std::int16_t kChoosingPrompt = 6;  // not a query code while the name is chosen
constexpr std::int16_t kDefaultQueryCode = 5;

bool isQueryCode(int code) {
  return (code >= 2 && code <= 5) || code > kPrompt;
}

// The action radio that shows `code`: none for the codes 6..10, which have no button.
int actionButtonOf(int code) {
  if (code == 0) return kActionNone;
  if (code == kDirectLink) return kActionDirect;
  if (code == kPrompt) return kActionPrompt;
  if (isQueryCode(code)) return kActionQuery;
  // No button has the ID 0, so the lookup in the constructor finds null and checks nothing.
  return 0;
}

struct Labelled {
  int id;
  const char* text;
};

constexpr Labelled kStyles[] = {
    {901, "Box"}, {902, "Button"}, {903, "None"}, {904, "Red Spot"}, {906, "Inverse"}};
constexpr Labelled kActions[] = {{kActionNone, "None"},
                                 {kActionDirect, "Direct..."},
                                 {kActionQuery, "Query..."},
                                 {kActionPrompt, "Prompt..."}};

// The limit is set after the text, and Qt then cuts a longer starting text to it.
QLineEdit* textField(const std::string& text, int id) {
  auto* field = new QLineEdit(fromCp1252(text));
  field->setMaxLength(kTextLimit);
  setControlId(field, id);
  return field;
}

}  // namespace

// `obj` must be a valid index, as nothing is checked here. The ID 42 gives "42", 13 padding blanks
// and the separating blank, so the description starts at offset 16; an ID longer than 15
// characters is not cut but shifts it.
std::string directLinkText(const Dataset& ds, std::int32_t obj) {
  const Obj& o = ds.objs[obj];
  char id[32];
  std::snprintf(id, sizeof id, "%-15ld", static_cast<long>(o.id));
  return std::string(id) + " " + std::string(heapString(ds, o.description));
}

EditSpotDialog::EditSpotDialog(QueryContext& ctx, const SpotForm& start,
                               const TextDefaults& defaults, QWidget* parent)
    : QDialog(parent), ctx_(ctx), defaults_(defaults), form_(start), code_(start.action) {
  setWindowTitle("Edit Spot");
  auto* layout = new QVBoxLayout(this);
  auto* groups = new QHBoxLayout;
  auto radios = [&](const char* title, QButtonGroup*& group, std::span<const Labelled> items) {
    auto* box = new QGroupBox(title);
    auto* column = new QVBoxLayout(box);
    group = new QButtonGroup(this);
    for (const Labelled& item : items) {
      auto* radio = new QRadioButton(item.text);
      setControlId(radio, item.id);
      group->addButton(radio, item.id);
      column->addWidget(radio);
    }
    groups->addWidget(box);
  };
  radios("Style", styles_, kStyles);
  radios("Action", actions_, kActions);
  layout->addLayout(groups);
  // An appearance without a radio, such as 5 (ID 905), leaves the group unchecked, and confirm()
  // then keeps the starting value.
  if (QAbstractButton* style = styles_->button(kStyleBase + start.appearance))
    style->setChecked(true);
  if (QAbstractButton* action = actions_->button(actionButtonOf(start.action)))
    action->setChecked(true);

  auto* fields = new QFormLayout;
  text_ = textField(start.text, 700);
  actionText_ = textField(start.action != 0 ? start.actionText : std::string(), 701);
  fields->addRow("&Text:", text_);
  fields->addRow("Action te&xt:", actionText_);
  layout->addLayout(fields);

  auto* buttons = new QHBoxLayout;
  auto button = [&](const char* text, int id, auto slot) {
    auto* b = new QPushButton(text);
    setControlId(b, id);
    connect(b, &QPushButton::clicked, this, slot);
    buttons->addWidget(b);
    return b;
  };
  button("Attribute...", 707, [this] { chooseAttribute(); });
  button("Text Style...", 1007, [this] { editTextStyle(); });
  button("&OK", 607, [this] { confirm(); })->setDefault(true);
  button("Cancel", 2, [this] { reject(); });
  layout->addLayout(buttons);
  // idClicked comes from clicks, not from setChecked(), so showing the starting action opens no
  // picker. Clicking the radio that is already checked does emit it, which lets the user reopen
  // the picker.
  connect(actions_, &QButtonGroup::idClicked, this, [this](int id) { actionClicked(id); });
  text_->setFocus();
}

void EditSpotDialog::actionClicked(int id) {
  switch (id) {
    case kActionNone:
      code_ = 0;
      actionText_->clear();
      break;
    case kActionDirect:
      code_ = kDirectLink;
      chooseDirectLink();
      break;
    case kActionQuery:
      // code_ is not changed before this call, since chooseQueryLink() needs the previous code to
      // decide whether the current text is a query.
      chooseQueryLink();
      break;
    case kActionPrompt:
      code_ = kChoosingPrompt;
      choosePrompt();
      break;
  }
}

void EditSpotDialog::chooseDirectLink() {
  std::optional<std::string> entry =
      chooseFromList(this, "Direct Link to Object", "Link", searchListForDialog(ctx_), {});
  if (!entry) return;
  std::int32_t obj = entryIndex(*entry);
  // An index of 0 or below, or a record not in use, leaves the action text as it was.
  if (obj <= 0 || !ctx_.dataset.objs.inUse(obj)) return;
  actionText_->setText(fromCp1252(directLinkText(ctx_.dataset, obj)));
}

// Continues from the current text when code_ is already a query code, so clicking "Query..." again
// edits the same query. Coming from another action, the text means something else, and the editor
// starts empty with code 5.
void EditSpotDialog::chooseQueryLink() {
  QueryLink start;
  if (isQueryCode(code_)) {
    start = QueryLink{toCp1252(actionText_->text()), code_};
  } else {
    // Set before the editor opens, because confirm() stores code_ whenever the Query radio is
    // checked, also after a cancelled editor.
    code_ = kDefaultQueryCode;
    start = QueryLink{std::string(), code_};
  }
  std::optional<QueryLink> link = editQueryLink(this, start);
  if (!link) return;
  code_ = link->code;
  actionText_->setText(fromCp1252(link->query));
}

void EditSpotDialog::choosePrompt() {
  std::int32_t att = pickName();
  if (att != 0) actionText_->setText(fromCp1252(attText(ctx_.dataset, att)));
}

// A spot text "!name" shows the object's values of that attribute.
void EditSpotDialog::chooseAttribute() {
  std::int32_t att = pickName();
  if (att != 0) text_->setText("!" + fromCp1252(attText(ctx_.dataset, att)));
}

// The program's pickers when the context has them; the dialog's own otherwise.
std::int32_t EditSpotDialog::pickName() {
  // The context gets a pointer to a local object here, so it must be set back to null before
  // returning. The context is shared, and a pointer left behind would dangle. A result of 0 means
  // no name was picked.
  if (ctx_.prompts != nullptr) return pickAttributeName(ctx_);
  DialogPrompts prompts(this);
  ctx_.prompts = &prompts;
  std::int32_t att = pickAttributeName(ctx_);
  ctx_.prompts = nullptr;
  return att;
}

// Writes to form_ as soon as the inner dialog is accepted, without waiting for confirm(). Callers
// should therefore use form() only after this dialog has been accepted too.
void EditSpotDialog::editTextStyle() {
  TextPropertiesDialog dialog(spotTextForm(form_.textStyle1, form_.textStyle2, defaults_), this);
  if (dialog.exec() == QDialog::Accepted)
    applySpotTextForm(dialog.form(), defaults_, form_.textStyle1, form_.textStyle2);
}

void EditSpotDialog::confirm() {
  form_.text = toCp1252(text_->text());
  form_.actionText = toCp1252(actionText_->text());
  // checkedId() is -1 with no style checked, which the comparison filters out. The radio 904 gives
  // appearance 904 - 900 = 4.
  if (int style = styles_->checkedId(); style > kStyleBase)
    form_.appearance = static_cast<std::int16_t>(style - kStyleBase);
  switch (actions_->checkedId()) {
    case kActionNone:
      form_.action = 0;
      break;
    case kActionDirect:
      form_.action = kDirectLink;
      break;
    case kActionQuery:
      // The Query radio stands for several codes, so the exact one comes from code_, where
      // chooseQueryLink() or the starting action put it.
      form_.action = code_;
      break;
    case kActionPrompt:
      form_.action = kPrompt;
      break;
    default:
      break;  // a code without a button stays
  }
  accept();
}

}  // namespace kenmo::ui
