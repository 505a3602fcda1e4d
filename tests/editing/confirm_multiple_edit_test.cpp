/*
 * Checks that a bulk edit goes on after Ok and stops after Cancel, and that it goes on unasked
 * when confirmMultiple is 0.
 */
#include "editing/confirm_multiple_edit.h"

#include <gtest/gtest.h>

#include "scripted_host.h"

namespace kenmo {
namespace {

TEST(ConfirmMultipleEditTest, AsksUnlessTheOptionIsOff) {
  Options options;
  testing::ScriptedHost host;
  host.answer({Answer::Cancel, Answer::Ok});
  EXPECT_FALSE(confirmMultipleEdit(host, options, "All selected objects will be deleted."));
  EXPECT_TRUE(confirmMultipleEdit(host, options, "All selected objects will be deleted."));
  ASSERT_EQ(host.questions.size(), 2u);
  EXPECT_EQ(host.questions[0].kind, BoxKind::MultipleEdit);
  EXPECT_EQ(host.questions[0].title, "Confirm Multiple Edit");
  EXPECT_EQ(host.questions[0].text, "All selected objects will be deleted.\nOK to continue ?");
  EXPECT_TRUE(host.waitCursor);
  // Both scripted answers are used up, and the question count stays at 2, so this result comes
  // from the option.
  options.confirmMultiple = 0;
  EXPECT_TRUE(confirmMultipleEdit(host, options, "x"));
  EXPECT_EQ(host.questions.size(), 2u);
}

}  // namespace
}  // namespace kenmo
