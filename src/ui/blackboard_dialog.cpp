/*
 * Hands the pairs dialog a copy of the blackboard list, so edits touch the dataset only on OK.
 */
#include "ui/blackboard_dialog.h"

#include "query/blackboard.h"
#include "store/list_walk.h"

namespace kenmo::ui {
namespace {

std::vector<std::int32_t> blackboardPairs(const Dataset& ds) {
  std::vector<std::int32_t> pairs;
  forEachItem(ds, ds.blackboard, [&](std::int32_t pair) { pairs.push_back(pair); });
  return pairs;
}

}  // namespace

BlackboardDialog::BlackboardDialog(QueryContext& ctx, QWidget* parent)
    : PairsDialog(ctx, "Blackboard", blackboardPairs(ctx.dataset), parent) {}

void BlackboardDialog::confirm() {
  // The callback may redraw from the dataset, so the new list must be stored first.
  setBlackboard(ctx_.dataset, pairs());
  if (blackboardChanged) blackboardChanged();
  accept();
}

}  // namespace kenmo::ui
