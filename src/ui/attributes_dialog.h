// The Edit Attributes dialog of update mode: the pairs of the object being edited, handed back
// in the list's order on OK.
#pragma once

#include "ui/pairs_dialog.h"

namespace kenmo::ui {

class AttributesDialog : public PairsDialog {
 public:
  AttributesDialog(QueryContext& ctx, const std::vector<std::int32_t>& pairs,
                   QWidget* parent = nullptr)
      : PairsDialog(ctx, "Edit Attributes", pairs, parent) {}
};

}  // namespace kenmo::ui
