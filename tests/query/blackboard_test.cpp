/*
 * Follows name and value pairs onto the blackboard of a dataset, out to an INI file and back into
 * another dataset. BlackboardTest joins a QueryFixture, which brings the dataset, the context and
 * a host that records questions and messages, with a profile file in a temporary folder.
 * saveAndLoad() makes the round trip into a second fixture, so what arrives there can only have
 * come through the file. boardOf() turns the entries into short strings for comparison. The
 * remaining tests cover splitting a stored list, adding a pair to a list of entries and picking an
 * attribute name.
 */
#include "query/blackboard.h"

#include <gtest/gtest.h>

#include "query/dataset_selections.h"
#include "query/list_entry.h"
#include "query/list_filling.h"
#include "query_fixture.h"
#include "temp_dir.h"

namespace kenmo::testing {
namespace {

using Board = std::vector<std::string>;

// Blackboard pairs as "name=value", in blackboard order.
Board boardOf(const Dataset& ds) {
  Board out;
  for (const std::string& entry : blackboardEntries(ds)) {
    // A blackboard entry has 110 characters of text before its index, while entryIndex() looks
    // behind 72; dropping the first 38 lines the two up.
    const Pair& p = ds.pairs[entryIndex(entry.substr(110 - 72))];
    out.push_back(std::string(heapString(ds, ds.atts[p.name].text)) + "=" +
                  std::string(heapString(ds, ds.atts[p.value].text)));
  }
  return out;
}

class BlackboardTest : public ::testing::Test, public QueryFixture {
 protected:
  std::string iniText() const { return TempDir::read(ini.path()); }
  // Saves this blackboard (answering Yes) and loads the file into `into`.
  void saveAndLoad(QueryFixture& into) {
    // The answer is queued before saving, because saving asks its question at once.
    host.answer({Answer::Yes});
    saveBlackboardToIni(ctx, ini);
    loadBlackboardFromIni(into.ctx, ini);
  }

  TempDir dir;
  // Built from dir, so it has to be declared after it.
  ProfileFile ini{dir.file("KENMO.INI")};
};

TEST_F(BlackboardTest, PairsAppearOnceInOrder) {
  std::int32_t steel = pair("Material", "steel");
  EXPECT_TRUE(appendToBlackboard(ds, steel));
  EXPECT_TRUE(appendToBlackboard(ds, pair("Shade", "dark")));
  // A pair already there is refused with false and keeps its place.
  EXPECT_FALSE(appendToBlackboard(ds, steel));
  EXPECT_TRUE(isOnBlackboard(ds, steel));
  EXPECT_FALSE(isOnBlackboard(ds, pair("Shade", "light")));
  EXPECT_EQ(boardOf(ds), (Board{"Material=steel", "Shade=dark"}));

  std::int32_t order[] = {pair("Shade", "dark"), steel};
  // Replaces the whole blackboard, in the order given, instead of adding to it.
  setBlackboard(ds, order);
  EXPECT_EQ(boardOf(ds), (Board{"Shade=dark", "Material=steel"}));
}

TEST_F(BlackboardTest, EntryCutsNameAndValueAndPadsTo110) {
  std::int32_t p = pair(std::string(30, 'n'), std::string(90, 'v'));
  std::string entry = blackboardEntry(ds, p);
  EXPECT_EQ(entry.substr(0, 23), std::string(20, 'n') + " : ");
  // The name is cut to 20 characters and the value to 80. With the separator of 3 that makes 103,
  // so 7 spaces fill the text up to 110.
  EXPECT_EQ(entry.substr(23, 87), std::string(80, 'v') + std::string(7, ' '));
  EXPECT_EQ(entryIndex(entry.substr(110 - 72)), p);
  EXPECT_EQ(blackboardEntry(ds, pair("a", "b")).substr(0, 110), "a : b" + std::string(105, ' '));
}

TEST_F(BlackboardTest, SavesOneLinePerNameAndLoadsItBackAfterWhatIsThere) {
  appendToBlackboard(ds, pair("Material", "steel"));
  appendToBlackboard(ds, pair("Shade", "dark"));
  // Brass comes last here but shares the line of Material in the file, so after loading it stands
  // before Shade=dark.
  appendToBlackboard(ds, pair("Material", "brass"));
  QueryFixture next;
  // A pair that is already there shows that loading appends and does not replace.
  appendToBlackboard(next.ds, next.pair("Other", "x"));
  saveAndLoad(next);
  ASSERT_EQ(host.questions.size(), 1u);
  EXPECT_EQ(host.questions[0].kind, BoxKind::Question);
  EXPECT_EQ(host.questions[0].title, "KENMO : Prompt");
  EXPECT_EQ(host.questions[0].text, "Do you want to retain the current blackboard contents ?");
  EXPECT_EQ(ini.readString(kBlackboardSection, "Material", "", 900), "\"steel\",\"brass\"");
  EXPECT_EQ(boardOf(next.ds), (Board{"Other=x", "Material=steel", "Material=brass", "Shade=dark"}));
  EXPECT_TRUE(next.host.messages.empty());
  // Loaded pairs are spare pairs; the dataset is not marked modified.
  EXPECT_EQ(next.ds.pairs[next.pair("Material", "steel")].level, 0);
  EXPECT_EQ(next.ds.modified, 0);

  // Loading again adds nothing.
  loadBlackboardFromIni(next.ctx, ini);
  EXPECT_EQ(boardOf(next.ds).size(), 4u);
}

TEST_F(BlackboardTest, ValueWithACommaSurvives) {
  appendToBlackboard(ds, pair("Place", "Leeds, Yorkshire"));
  appendToBlackboard(ds, pair("Pair", "a"));
  // The quotes in the file keep "b,c" in one piece among the other values of the same name.
  appendToBlackboard(ds, pair("Pair", "b,c"));
  appendToBlackboard(ds, pair("Pair", "d"));
  QueryFixture next;
  saveAndLoad(next);
  EXPECT_EQ(boardOf(next.ds), (Board{"Place=Leeds, Yorkshire", "Pair=a", "Pair=b,c", "Pair=d"}));

  // A list without the outer pair, as older files hold it, loads too.
  QueryFixture old;
  // Clears the lines of the round trip above, which would otherwise load as well.
  ini.deleteSection(kBlackboardSection);
  ini.writeString(kBlackboardSection, "Material", "\"steel\",\"brass\"");
  // Unquoted values lose the spaces around the comma.
  ini.writeString(kBlackboardSection, "Shade", "dark , light");
  loadBlackboardFromIni(old.ctx, ini);
  EXPECT_EQ(boardOf(old.ds),
            (Board{"Material=steel", "Material=brass", "Shade=dark", "Shade=light"}));
}

TEST_F(BlackboardTest, NoPromptOptionOrNoAnswerOnlyDeletesTheSection) {
  // An old line shows that the section is really removed, not merely left unwritten.
  ini.writeString(kBlackboardSection, "Old", "\"x\"");
  appendToBlackboard(ds, pair("Material", "steel"));
  ctx.options.blackboardSavePrompt = false;
  saveBlackboardToIni(ctx, ini);
  EXPECT_TRUE(host.questions.empty());
  EXPECT_EQ(iniText().find("Blackboard"), std::string::npos) << iniText();

  ctx.options.blackboardSavePrompt = true;
  // After No the question has been asked, but the outcome is the same as with the prompt turned
  // off.
  host.answer({Answer::No});
  saveBlackboardToIni(ctx, ini);
  EXPECT_EQ(iniText().find("Material"), std::string::npos) << iniText();
}

TEST_F(BlackboardTest, ValuesBeyond900CharactersAreLeftOut) {
  // A different letter for each value keeps them from being taken as duplicates. Each needs 95
  // characters, two quotes and a comma, 98 together.
  for (int i = 0; i < 10; ++i) appendToBlackboard(ds, pair("Long", std::string(95, 'a' + i)));
  QueryFixture next;
  saveAndLoad(next);
  // Nine quoted values with their commas take 9 * 98 = 882 characters; the tenth would reach 900.
  EXPECT_EQ(host.messages, std::vector<int>{105});
  EXPECT_EQ(boardOf(next.ds).size(), 9u);
}

TEST(SplitBlackboardValues, QuotedUnquotedAndBlankFields) {
  auto texts = [](std::string_view list) {
    std::vector<std::string> out;
    for (const BlackboardField& f : splitBlackboardValues(list)) out.push_back(f.text);
    return out;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(texts("\"steel\",\"brass\""), (V{"steel", "brass"}));
  EXPECT_EQ(texts(" steel , \"a, b\" ,brass "), (V{"steel", "a, b", "brass"}));
  // What the profile reader leaves of a quoted list: its outer quotes are gone.
  EXPECT_EQ(texts("steel\",\"brass"), (V{"steel", "brass"}));
  // Blank fields vanish, in the middle as well as after a closing comma.
  EXPECT_EQ(texts("a,,b,"), (V{"a", "b"}));
  // A quote that is never closed runs to the end of the list and takes the comma with it.
  EXPECT_EQ(texts("\"unclosed, still one"), (V{"unclosed, still one"}));
  // The limit lies between 898 and 899 characters of a single value.
  EXPECT_TRUE(splitBlackboardValues(std::string(899, 'x'))[0].tooLong);
  EXPECT_FALSE(splitBlackboardValues(std::string(898, 'x'))[0].tooLong);
}

TEST_F(BlackboardTest, LoadingReportsCutListsAndCleanedText) {
  // Enough keys to make the list of names too long to be read whole: message 104 reports it, and
  // the names that did fit are still loaded.
  for (int i = 0; i < 200; ++i) ini.writeString(kBlackboardSection, "Key" + std::to_string(i), "v");
  loadBlackboardFromIni(ctx, ini);
  EXPECT_EQ(host.messages, std::vector<int>{104});
  EXPECT_LT(boardOf(ds).size(), 200u);

  // Messages pile up in the host, so they are cleared before the second load is judged.
  host.messages.clear();
  ini.deleteSection(kBlackboardSection);
  // The value is over the length limit and the name has a character outside ASCII, which is stored
  // as plain "e". The three messages are expected in exactly this order.
  ini.writeString(kBlackboardSection, "Caf\xe9", "\"" + std::string(950, 'v') + "\"");
  loadBlackboardFromIni(ctx, ini);
  EXPECT_EQ(host.messages, (std::vector<int>{105, 94, 44}));
  EXPECT_NE(findName(ctx, "Cafe"), 0);
}

}  // namespace
}  // namespace kenmo::testing

namespace kenmo::testing {
namespace {

TEST_F(BlackboardTest, AddToPairsMakesWhatIsMissingAndListsAPairOnce) {
  BlackboardAddition first = addBlackboardPair(ctx, "Material", "steel", {});
  ASSERT_NE(first.pair, 0);
  EXPECT_TRUE(first.newName && first.newPair && !first.listed);
  EXPECT_EQ(ds.modified, 1);
  EXPECT_EQ(ds.pairs[first.pair].level, 0);  // a spare pair
  // The entry has the same text as the blackboard would show, so it can be looked up in the
  // caller's list, as the second call does.
  EXPECT_EQ(first.entry, blackboardEntry(ds, first.pair));

  std::vector<std::string> listed{first.entry};
  // The pair exists by now, so nothing is made and the same index comes back; listed is true
  // because the entry is in the list passed in.
  BlackboardAddition again = addBlackboardPair(ctx, "Material", "steel", listed);
  EXPECT_EQ(again.pair, first.pair);
  EXPECT_TRUE(!again.newName && !again.newPair && again.listed);
  EXPECT_FALSE(isOnBlackboard(ds, first.pair));  // the blackboard changes only on OK
}

TEST(PickAttributeName, ReturnsTheChosenNamesIndex) {
  // Picks position 1, counted from 0, or -1 for no choice when the list is too short. It is
  // declared before the fixture, so it outlives the context that will point to it.
  struct PickSecond : ScriptedPrompts {
    int pickName(const std::vector<std::string>& entries) override {
      return entries.size() > 1 ? 1 : -1;
    }
  } prompts;
  QueryFixture f;
  f.object(1, "a", {{"Colour", "red"}, {"Size", "1"}});
  EXPECT_EQ(pickAttributeName(f.ctx), 0);  // the fixture's picker chooses nothing
  f.ctx.prompts = &prompts;
  EXPECT_EQ(pickAttributeName(f.ctx), findName(f.ctx, "Size"));
}

}  // namespace
}  // namespace kenmo::testing
