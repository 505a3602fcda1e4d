// Update mode: the single-edit card, its scratch object and frame, the commands of its menu and
// the prompts that keep changes from being lost.
#include <algorithm>

#include "cards/card_browser.h"
#include "cards/card_foreground.h"
#include "cards/edit_text_check.h"
#include "cards/foreground_frames.h"
#include "editing/multi_object_edits.h"
#include "platform/path_resolver.h"
#include "query/list_entry.h"
#include "query/search_list.h"
#include "render/background_recognition.h"
#include "shell/dataset_paths.h"
#include "shell/message_table.h"
#include "shell/update_menu.h"
#include "store/list_algebra.h"
#include "store/list_walk.h"
#include "store/objects.h"
#include "store/records.h"
#include "store/tree_index.h"

namespace kenmo {
namespace {

constexpr std::string_view kSingleEditTitle = "Single Edit";
constexpr char kForegroundQuestion[] =
    "The current foreground has been modified.\nDo you want to save these changes?";
constexpr char kObjectQuestion[] =
    "The current object has been modified.\nDo you want to save these changes?";

}  // namespace

// There is one single-edit card at a time. A second call brings the open one forward and leaves
// its scratch object and flags alone. A first call takes a slot in the object table for the
// scratch object, which the card then shows like any other object. Returns nullptr when no slot or
// no card can be had.
Card* CardBrowser::openSingleEdit() {
  if (singleEdit_) {
    if (singleEdit_->window) {
      if (singleEdit_->window->isIconic()) singleEdit_->window->restore();
      singleEdit_->window->focus();
    }
    return singleEdit_;
  }
  objectModified_ = foregroundModified_ = false;
  std::int32_t scratch = allocSlot(ds_, ds_.objs);
  if (scratch == 0) {
    ds_.host().reportMessage(7);
    return nullptr;
  }
  ds_.objs[scratch] = Obj{};
  scratchObj_ = scratch;
  freeFrame(ds_, scratchFrame_);
  Card* card = openCard(CardKind::SingleEdit);
  if (!card) {
    scratchObj_ = 0;
    return nullptr;
  }
  singleEdit_ = card;
  // The card's first stack entry points at the scratch object, so edits made there are what the
  // card displays.
  card->stack[0].object = scratch;
  card->title = std::string(kSingleEditTitle);
  if (card->window) card->window->titleChanged();
  updateToolButtons(*card);
  setEntryFrame(*card);
  desk_.singleEditOpened(true);
  return card;
}

// An object described as Harbour gives the title "Single Edit : Harbour". Call it after the
// scratch description has changed.
void CardBrowser::setScratchTitle(Card& card) {
  std::string_view description = heapString(ds_, ds_.objs[scratchObj_].description);
  card.title = std::string(kSingleEditTitle) + " : " + std::string(description);
  if (card.window) card.window->titleChanged();
}

// Callers change the scratch object or its frame first, then pass what has become stale: Keep
// after a change of foreground, All after a change of background or of the whole object.
void CardBrowser::reloadSingleEdit(Card& card, CardCacheDrop drop) {
  spotUndo_.clear();  // another frame: the gestures of the last one are gone
  setEntryFrame(card);
  refreshCard(card, CardRefreshScope::AreaAndStatus, drop);
}

// Makes the scratch object an independent copy of a stored one, with its own strings and pair
// list, so that editing or freeing them leaves the stored object intact. The ID is copied too,
// which is how a later save knows what to replace. Callers run both save prompts first, because
// the previous contents are lost here.
void CardBrowser::loadIntoScratch(std::int32_t obj) {
  Obj& scratch = ds_.objs[scratchObj_];
  const Obj source = ds_.objs[obj];
  // The texts are taken out of the dataset's heap before anything is freed or stored there, since
  // a view into the heap might not survive those calls.
  std::string background(heapString(ds_, source.background));
  std::string description(heapString(ds_, source.description));
  freeString(ds_, scratch.background);
  freeString(ds_, scratch.description);
  freeList(ds_, scratch.pairs);
  Obj& target = ds_.objs[scratchObj_];  // storing strings may move nothing, but be plain
  target.id = source.id;
  target.backgroundType = source.backgroundType;
  target.foreground = source.foreground;
  target.background = storeString(ds_, background);
  target.description = storeString(ds_, description);
  target.pairs = listCopy(ds_, source.pairs, true);
}

// The strings and the list are freed before the reset, because Obj{} wipes the only references to
// them. The ID becomes 0, so the next save proposes a new entry.
void CardBrowser::clearScratchObject() {
  Obj& scratch = ds_.objs[scratchObj_];
  freeString(ds_, scratch.background);
  freeString(ds_, scratch.description);
  freeList(ds_, scratch.pairs);
  scratch = Obj{};
}

void CardBrowser::editSelectedObject() {
  Card* card = openSingleEdit();
  if (!card) return;
  // The foreground comes first on purpose: saving it as a new entry sets objectModified_, and the
  // object prompt that follows then asks about that change as well.
  if (!foregroundSavePrompt() || !objectSavePrompt()) return;
  CardSearchList& list = desk_.searchList();
  int selected = list.selection();
  if (selected < 0) return;
  std::int32_t obj = entryIndex(list.entry(selected));
  // Index 0 stands for no object, and the slot must still be in use before it is copied.
  if (obj <= 0 || !ds_.objs.inUse(obj)) return;
  if (card->window) card->window->focus();
  loadIntoScratch(obj);
  setScratchTitle(*card);
  // Loaded after loadIntoScratch, because the foreground number is read from the scratch object.
  loadScratchFrame(ds_, scratchFrame_, ds_.objs[scratchObj_].foreground);
  reloadSingleEdit(*card, CardCacheDrop::All);
}

// Returns false only when the user cancels, and the caller must then abandon its action. An
// unmodified foreground passes without a question, and No drops the flag so that the same changes
// are not asked about again.
bool CardBrowser::foregroundSavePrompt() {
  if (!foregroundModified_) return true;
  Answer a = ds_.host().ask(BoxKind::SaveQuestion, kWarningTitle, kForegroundQuestion);
  if (a == Answer::Cancel) return false;
  foregroundModified_ = false;
  if (a == Answer::Yes) saveForegroundDialog();
  return true;
}

// Works like foregroundSavePrompt, for the object. Where both are needed it runs second.
bool CardBrowser::objectSavePrompt() {
  if (!objectModified_) return true;
  Answer a = ds_.host().ask(BoxKind::SaveQuestion, kWarningTitle, kObjectQuestion);
  if (a == Answer::Cancel) return false;
  objectModified_ = false;
  if (a == Answer::Yes && singleEdit_) saveObjectDialog(*singleEdit_);
  return true;
}

// Returns true when no card is left open, which includes the case where there was none. A
// cancelled prompt keeps the card.
bool CardBrowser::closeSingleEditCard() {
  if (!singleEdit_) return true;
  if (!foregroundSavePrompt() || !objectSavePrompt()) return false;
  destroyCard(*singleEdit_);
  return true;
}

// Looks in the scratch object, so pairs chosen but not yet saved count. False without a
// single-edit card.
bool CardBrowser::editedObjectHasPair(std::int32_t pair) const {
  return singleEdit_ && findItem(ds_, ds_.objs[scratchObj_].pairs, pair) != 0;
}

// The smallest ID no object has.
static std::int32_t freeObjectId(const Dataset& ds) {
  // Counting starts at 1 because ID 0 marks an object that has never been saved. With IDs 1, 2 and
  // 4 taken the result is 3.
  std::int32_t id = 1;
  while (treeFindKey(ds, kObjectsTree, {}, id) != 0) ++id;
  return id;
}

// Asks for a description, then writes the scratch object into the dataset, either over the object
// with the same ID or as a new one. Returns false if the dialog is cancelled, before anything has
// changed.
bool CardBrowser::saveObjectDialog(Card& card) {
  SavedText form{std::string(heapString(ds_, ds_.objs[scratchObj_].description)),
                 ds_.objs[scratchObj_].id == 0};
  for (;;) {
    std::optional<SavedText> answer = desk_.singleEditDialogs().saveObject(form);
    if (!answer) return false;
    // The rejected text goes back into the form, so the user corrects it instead of typing it
    // again.
    form = *answer;
    if (checkEditText(form.text, ds_.host())) break;
  }
  Obj& scratch = ds_.objs[scratchObj_];
  freeString(ds_, scratch.description);
  ds_.objs[scratchObj_].description = storeString(ds_, form.text);
  refreshAllCards(1, true);
  std::int32_t id = ds_.objs[scratchObj_].id;
  // Replacing needs an ID and the user's consent. An object without an ID takes the other branch
  // whatever the form says.
  if (id > 0 && !form.newEntry) {
    // Read before the deletion, while starterObject still points at the old record. The new copy
    // can land at another index, so the starter is found again by its ID afterwards.
    bool wasStarter = ds_.starterObject > 0 && ds_.objs[ds_.starterObject].id == id;
    deleteObjectById(ds_, id);
    commitObjectCopy(ds_, scratchObj_);
    if (wasStarter) ds_.starterObject = treeFindKey(ds_, kObjectsTree, {}, id);
  } else {
    // The scratch object keeps the new ID, so saving again replaces this entry instead of adding
    // another.
    ds_.objs[scratchObj_].id = freeObjectId(ds_);
    commitObjectCopy(ds_, scratchObj_);
  }
  ds_.modified = 1;
  objectModified_ = false;
  refreshSearchWindow(desk_.queryContext(), true);
  setScratchTitle(card);
  if (card.window) card.window->focus();
  return true;
}

// Stores the scratch frame under a name, either as a new foreground or over the one whose number
// the frame carries. The form suggests a new entry when the scratch object has no foreground yet.
// Cancelling returns false and changes nothing.
bool CardBrowser::saveForegroundDialog() {
  SavedText form{std::string(heapString(ds_, scratchFrame_.fileName)),
                 scratchObj_ > 0 && ds_.objs[scratchObj_].foreground == 0};
  for (;;) {
    std::optional<SavedText> answer = desk_.singleEditDialogs().saveForeground(form);
    if (!answer) return false;
    form = *answer;
    // An empty name brings the dialog up again.
    if (!form.text.empty()) break;
  }
  freeString(ds_, scratchFrame_.fileName);
  scratchFrame_.fileName = storeString(ds_, form.text);
  Obj& scratch = ds_.objs[scratchObj_];
  if (form.newEntry) {
    storeForeground(ds_, scratchFrame_, scratch, 0, StoreMode::Add);
    // Adding a foreground counts as a change to the object too, so objectSavePrompt will ask about
    // it.
    objectModified_ = true;
  } else {
    storeForeground(ds_, scratchFrame_, scratch, scratchFrame_.number, StoreMode::Replace);
  }
  refreshAllCards(2, true);
  foregroundModified_ = false;
  ds_.modified = 1;
  return true;
}

void CardBrowser::deleteObjects(const std::vector<std::int32_t>& objs) {
  constexpr std::size_t kMostDeleted = 500;
  // Only the first 500 objects are handled by one call: of 620 given, the last 120 stay. Taking
  // the minimum also keeps the end iterator inside a shorter list.
  std::vector<std::int32_t> chosen(objs.begin(), objs.begin() + std::min(objs.size(), kMostDeleted));
  // The qualified name is needed because this method hides the free function of the same name.
  kenmo::deleteObjects(ds_, chosen, EditMode::Apply);
  refreshSearchWindow(desk_.queryContext(), true);
}

void CardBrowser::deleteForegrounds(const std::vector<std::int16_t>& numbers) {
  Obj none;
  ForegroundEntry unused;
  // Without a scratch object a local empty one is passed, so foregrounds can be deleted while no
  // single-edit card is open.
  Obj& scratch = scratchObj_ > 0 ? ds_.objs[scratchObj_] : none;
  for (std::int16_t number : numbers)
    if (number > 0) storeForeground(ds_, unused, scratch, number, StoreMode::Remove);
  ds_.modified = 1;
  refreshAllCards(2, true);
}

// editMode_ is -1 for the delete tool, 0 for no tool and 5 for the line tool. Other positive
// values draw a spot and give its appearance. The three conditions exclude one another, so at most
// one tool shows as chosen.
void CardBrowser::updateToolButtons(Card& card) {
  bool spot = editMode_ > 0 && editMode_ != 5;
  setButton(card, kCardSpotTool, std::nullopt, !spot, spot);
  setButton(card, kCardDeleteTool, std::nullopt, editMode_ != -1, editMode_ == -1);
  setButton(card, kCardLineTool, std::nullopt, editMode_ != 5, editMode_ == 5);
}

void CardBrowser::setSnapSize(Card& card, int size) {
  // Choosing the current size again must not cost a new rendering.
  if (size == snapSize_) return;
  snapSize_ = size;
  if (card.window) card.window->buttonsChanged();  // the menu's check mark follows
  bool raster = backgroundClass(typeOf(card)) == kClassRaster;
  refreshCard(card, CardRefreshScope::Area, raster ? CardCacheDrop::All : CardCacheDrop::Bitmap);
}

void CardBrowser::loadBackgroundFile(Card& card) {
  SingleEditDialogs& dialogs = desk_.singleEditDialogs();
  std::string chosen = dialogs.chooseBackgroundFile();
  if (chosen.empty()) return;
  objectModified_ = true;
  // The resolved path serves to recognise the file. What is stored further down is the path as
  // chosen.
  std::string resolved = resolveStoredPath(resolveDatasetPath(ds_.defaultPath, chosen));
  BackgroundCode code = recogniseBackground(resolved);
  // The user is asked for the type only when recognition fails. If that gives 0 too, the old
  // background stays.
  if (code == 0) code = dialogs.confirmFileType(resolved);
  if (code == 0) return;
  Obj& scratch = ds_.objs[scratchObj_];
  freeString(ds_, scratch.background);
  ds_.objs[scratchObj_].background = storeString(ds_, chosen);
  ds_.objs[scratchObj_].backgroundType = code;
  reloadSingleEdit(card, CardCacheDrop::All);
}

void CardBrowser::chooseBackgroundType(Card& card) {
  Obj& scratch = ds_.objs[scratchObj_];
  if (heapString(ds_, scratch.background).empty()) return;
  BackgroundCode code = desk_.singleEditDialogs().confirmFileType(resolvedBackground(scratch));
  // Confirming the type already set is no change, so it neither marks the object nor reloads the
  // card.
  if (code == 0 || code == scratch.backgroundType) return;
  objectModified_ = true;
  scratch.backgroundType = code;
  reloadSingleEdit(card, CardCacheDrop::All);
}

// The dialog works on a copy of the pairs, and the list is freed only once an answer has come, so
// cancelling keeps it as it was.
void CardBrowser::editAttributes() {
  std::vector<std::int32_t> pairs;
  forEachItem(ds_, ds_.objs[scratchObj_].pairs, [&](std::int32_t pair) { pairs.push_back(pair); });
  std::optional<std::vector<std::int32_t>> chosen =
      desk_.singleEditDialogs().editAttributes(desk_.queryContext(), pairs);
  if (!chosen) return;
  freeList(ds_, ds_.objs[scratchObj_].pairs);
  std::int32_t head = 0;
  // listPush adds at the head, so going backwards keeps the order: for 3, 7, 9 it pushes 9, 7, 3
  // and the list reads 3, 7, 9.
  for (auto it = chosen->rbegin(); it != chosen->rend(); ++it) listPush(ds_, head, *it);
  ds_.objs[scratchObj_].pairs = head;
  refreshAllCards(2, true);
  objectModified_ = true;
}

// Runs one command of the update menu. Commands that would overwrite unsaved work ask first and
// return without effect when the user cancels.
void CardBrowser::updateModeCommand(Card& card, int id) {
  SingleEditDialogs& dialogs = desk_.singleEditDialogs();
  Obj* scratch = &ds_.objs[scratchObj_];
  switch (id) {
    case kCmdEditSelected:
      if (card.window) card.window->focus();
      break;
    case kCmdObjectLoad: {
      // Loading replaces both the object and its frame, so both prompts are needed. The foreground
      // commands below keep the object and ask only about the frame.
      if (!foregroundSavePrompt() || !objectSavePrompt()) return;
      std::int32_t obj = dialogs.loadObject(searchListForDialog(desk_.queryContext()));
      if (obj <= 0 || !ds_.objs.inUse(obj)) return;
      loadIntoScratch(obj);
      setScratchTitle(card);
      loadScratchFrame(ds_, scratchFrame_, ds_.objs[scratchObj_].foreground);
      reloadSingleEdit(card, CardCacheDrop::All);
      break;
    }
    case kCmdObjectClear:
      if (!foregroundSavePrompt() || !objectSavePrompt()) return;
      clearScratchObject();
      freeFrame(ds_, scratchFrame_);
      card.title = std::string(kSingleEditTitle);
      if (card.window) card.window->titleChanged();
      reloadSingleEdit(card, CardCacheDrop::All);
      break;
    case kCmdObjectSave:
      saveObjectDialog(card);
      break;
    case kCmdForegroundLoad: {
      if (!foregroundSavePrompt()) return;
      int number = dialogs.loadForeground(foregroundEntries(ds_));
      if (number <= 0) return;
      objectModified_ = true;
      ds_.objs[scratchObj_].foreground = static_cast<std::int16_t>(number);
      loadScratchFrame(ds_, scratchFrame_, static_cast<std::int16_t>(number));
      // The background is the same as before, so its cached picture can stay.
      reloadSingleEdit(card, CardCacheDrop::Keep);
      break;
    }
    case kCmdForegroundClear:
      if (!foregroundSavePrompt()) return;
      // The prompt can run a whole save, so the pointer taken at the top is fetched again.
      scratch = &ds_.objs[scratchObj_];
      if (scratch->foreground != 0) objectModified_ = true;
      scratch->foreground = 0;
      freeFrame(ds_, scratchFrame_);
      reloadSingleEdit(card, CardCacheDrop::Keep);
      break;
    case kCmdForegroundSave:
      saveForegroundDialog();
      break;
    case kCmdBackgroundLoad:
      loadBackgroundFile(card);
      break;
    case kCmdBackgroundClear:
      scratch->backgroundType = 0;
      if (scratch->background != 0) {
        freeString(ds_, scratch->background);
        objectModified_ = true;
      }
      reloadSingleEdit(card, CardCacheDrop::All);
      break;
    case kCmdBackgroundEdit:
      if (heapString(ds_, scratch->background).empty()) return;
      launch(card);
      // The file may have changed on disk after the launch, so nothing cached from it is kept.
      refreshCard(card, CardRefreshScope::Area, CardCacheDrop::All);
      break;
    case kCmdAttributes:
      editAttributes();
      break;
    case kCmdBackgroundType:
      chooseBackgroundType(card);
      break;
    default:
      break;
  }
}

}  // namespace kenmo
