/*
 * Builds small datasets, runs query texts over them and checks the objects selected, the messages
 * sent to the host and the questions put to the user. The usual order is to create the objects,
 * call fillSearchList and then query, because a complement is taken from the search list. Many
 * checks compare sorted IDs; those that care about order compare raw object indexes with a slower
 * or more direct way to the same answer. The case option, the blackboard, the front card and the
 * queued answers are shared state, so a change to one affects the later queries of the same test.
 */
#include "query/dataset_selections.h"

#include <gtest/gtest.h>

#include "query/blackboard.h"
#include "query/list_entry.h"
#include "query_fixture.h"
#include "store/list_algebra.h"
#include "store/list_walk.h"
#include "store/objects.h"
#include "store/pairs.h"
#include "store/records.h"

namespace kenmo::testing {
namespace {

using Ids = std::vector<std::int32_t>;

class DatasetSelectionsTest : public ::testing::Test, public QueryFixture {};

// Equality looks for the value's text, so 0012 finds object 1 alone, while >= reads both codes as
// the integer 12. The literal sets the kind: against 9 the stored 9.5 reads as 9 and is not
// greater, but against 9.6 both sides are real numbers. The text abc reads as 0, which is why it
// passes <= 9.
TEST_F(DatasetSelectionsTest, EqualityComparesTextAndOtherOperatorsTheirKind) {
  object(1, "a", {{"Size", "10"}, {"Code", "0012"}});
  object(2, "b", {{"Size", "9.5"}, {"Code", "12"}});
  object(3, "c", {{"Size", "abc"}});
  fillSearchList();
  EXPECT_EQ(query("Size > 9"), Ids{1});
  EXPECT_EQ(query("Size <= 9"), (Ids{2, 3}));
  EXPECT_EQ(query("Size <> 10"), (Ids{2, 3}));
  EXPECT_EQ(query("Code = 0012"), Ids{1});
  EXPECT_EQ(query("Code >= 12"), (Ids{1, 2}));
  EXPECT_EQ(query("Size > 9.6"), Ids{1});
  EXPECT_TRUE(host.messages.empty());
}

// Positions are fixed for dd-mm-yy. In 1994-12-31 the place of the year holds "2-" and not 94, and
// the value still sorts before 95.
TEST_F(DatasetSelectionsTest, DatesCompareByFixedPositions) {
  object(1, "a", {{"Date", "31-12-94"}});
  object(2, "b", {{"Date", "1994-12-31"}});
  object(3, "c", {{"Date", "02-01-95"}});
  fillSearchList();
  EXPECT_EQ(query("Date < 01-01-95"), (Ids{1, 2}));
  // Equality doesn't convert dates: no object holds the text 1-1-95, so the list is empty and one
  // message is sent.
  EXPECT_EQ(query("Date = 1-1-95"), Ids{});
  EXPECT_EQ(host.messages, std::vector<int>{62});
}

TEST_F(DatasetSelectionsTest, PatternsMatchPrefixesSuffixesAndInnerText) {
  object(1, "a", {{"Colour", "red"}});
  object(2, "b", {{"Colour", "dark red"}});
  object(3, "c", {{"Colour", "reddish"}});
  object(4, "d", {{"Size", "1"}});
  fillSearchList();
  EXPECT_EQ(query("Colour LIKE \"%\""), (Ids{1, 2, 3}));
  EXPECT_EQ(query("Colour LIKE \"%red%\""), (Ids{1, 2, 3}));
  EXPECT_EQ(query("Colour LIKE \"red%\""), (Ids{1, 3}));
  EXPECT_EQ(query("Colour LIKE \"%red\""), (Ids{1, 2}));
  // Ordering operators test the pattern's 1 or 0 as a comparison result.
  EXPECT_EQ(query("Colour <> \"red%\""), (Ids{1, 3}));
  // A miss gives 0, and 0 <= 0 holds, so this selects the objects whose Colour does not match.
  // Object 4 stays out because it has no Colour value to test.
  EXPECT_EQ(query("Colour <= \"red%\""), Ids{2});
}

// A prefix LIKE reads the name's sorted value texts, kept from one query to the next: with either
// case option and after values come and go, it must give what the walk over every value gives.
TEST_F(DatasetSelectionsTest, PrefixPatternsFollowEveryChangeToTheValues) {
  const char* colours[] = {"red", "Reddish", "dark red", "RED", "re", "rot", "red", "redder"};
  for (int id = 1; id <= 16; ++id) object(id, "o", {{"Colour", colours[id % 8]}});
  fillSearchList();
  // Returns object indexes in list order, where query would sort them and hide a difference in
  // order. The list from runQuery belongs to the caller and has to be freed.
  auto ordered = [&](std::string_view text) {
    std::vector<std::int32_t> items;
    std::int32_t list = runQuery(ctx, text);
    forEachItem(ds, list, [&](std::int32_t o) { items.push_back(o); });
    freeList(ds, list);
    return items;
  };
  // Switches the index off for a single query and on again, so the next call of ordered goes back
  // to the texts kept from before.
  auto walked = [&](std::string_view text) {
    ds.scratch.pairIndex.enabled = false;
    auto items = ordered(text);
    ds.scratch.pairIndex.enabled = true;
    return items;
  };
  // Each step runs under both case options, so what was kept for one must not leak into the other.
  // "r%%" and "zz%" match no value and cover the empty result. The loop ends with the case option
  // off.
  auto check = [&](const char* step) {
    SCOPED_TRACE(step);
    for (bool exact : {true, false}) {
      ctx.options.caseSensitive = exact;
      for (const char* q : {"Colour LIKE \"red%\"", "Colour LIKE \"RE%\"", "Colour LIKE \"r%%\"",
                            "Colour LIKE \"zz%\"", "Colour LIKE \"redd%\""}) {
        EXPECT_EQ(ordered(q), walked(q)) << q << (exact ? " exact" : " ignoring case");
      }
    }
  };
  check("first read");
  // Nothing has changed since the first read, so this covers reuse of what was kept.
  check("read again");
  object(17, "o", {{"Colour", "Redwood"}});
  check("value added");
  ASSERT_EQ(deleteObjectById(ds, 17), 1);
  check("object deleted");
  ctx.options.caseSensitive = false;
  // Five of the eight array slots start with red when case is ignored: red twice, Reddish, RED and
  // redder. Each slot serves two of the 16 objects, which gives 10; Redwood went with object 17.
  EXPECT_EQ(ordered("Colour LIKE \"red%\"").size(), 10u);
}

TEST_F(DatasetSelectionsTest, CaseOptionOffUsesTheFirstMatchingValueForEquality) {
  object(1, "a", {{"Colour", "RED"}});
  object(2, "b", {{"Colour", "red"}});
  object(3, "c", {{"Colour", "Red"}});
  fillSearchList();
  EXPECT_EQ(query("Colour = RED"), Ids{1});
  ctx.options.caseSensitive = false;
  // One variant only: the first in tree order, where a small letter sorts before its capital.
  EXPECT_EQ(query("colour = RED"), Ids{2});
  // A pattern is tested against every value of the name, so unlike equality it takes all three
  // variants.
  EXPECT_EQ(query("Colour LIKE \"RED%\""), (Ids{1, 2, 3}));
}

TEST_F(DatasetSelectionsTest, PseudoNames) {
  object(1, "first", {{"Size", "1"}}, 3, "PLOTS\\A.HPG");
  object(2, "", {{"Size", "2"}}, 0, "");
  object(3, "third", {}, 3);
  // A dataset file may point a description at an empty string: it has no description either.
  std::int32_t pointsAtEmpty = object(4, "x");
  // The description is a position in the stored text. One step past the "x" is the end of that
  // string, so it reads as empty although the position is not 0.
  ds.objs[pointsAtEmpty].description += 1;
  fillSearchList();
  EXPECT_EQ(query("_description = first"), Ids{1});
  EXPECT_EQ(query("_DESC = \"\""), (Ids{2, 4}));
  EXPECT_EQ(query("_foreground = 3"), (Ids{1, 3}));
  EXPECT_EQ(query("_back = \"PLOTS\\A.HPG\""), Ids{1});
  EXPECT_TRUE(host.messages.empty());
}

// The whole list of message numbers is compared, so an additional message fails the case as surely
// as a missing one.
struct FailureCase {
  const char* name;
  const char* text;
  std::vector<int> messages;
};

class DatasetSelectionFailures : public ::testing::TestWithParam<FailureCase>,
                                 public QueryFixture {};

TEST_P(DatasetSelectionFailures, ReportAndSelectNothing) {
  object(1, "a", {{"Colour", "red"}}, 2);
  fillSearchList();
  EXPECT_EQ(query(GetParam().text), Ids{});
  EXPECT_EQ(host.messages, GetParam().messages);
}

// Object 1 would satisfy Colour = red, so the empty result of "Shade = x OR Colour = red" shows
// that a failure in one arm discards the whole query. A value that no object has is different: the
// query runs to its end and reports 63.
INSTANTIATE_TEST_SUITE_P(
    DatasetSelections, DatasetSelectionFailures,
    ::testing::Values(FailureCase{"unknown_name", "Shade = red", {61}},
                      FailureCase{"unknown_second_name", "Colour = ?Shade", {61}},
                      FailureCase{"typed_literal_as_second_name", "Colour = !12", {61}},
                      FailureCase{"pseudo_name_ordering", "_foreground > 2", {68}},
                      FailureCase{"like_without_percent", "Colour LIKE red", {71}},
                      FailureCase{"like_with_typed_literal", "Colour LIKE 12", {71}},
                      FailureCase{"blackboard_pseudo_name", "??_background", {67}},
                      FailureCase{
                          "failure_then_match_selects_nothing", "Shade = x OR Colour = red", {61}},
                      FailureCase{"missing_value_is_no_failure", "Colour = blue", {63}}),
    [](const auto& info) { return info.param.name; });

TEST_F(DatasetSelectionsTest, CardValuesShareTheFrontCardsValues) {
  std::int32_t card1 = object(1, "a", {{"Material", "steel"}, {"Shade", "brass"}});
  object(2, "b", {{"Material", "steel"}});
  object(3, "c", {{"Material", "brass"}});
  object(4, "d", {{"Material", "iron"}, {"Shade", "steel"}});
  fillSearchList();
  // The card takes the object's index, as returned by object(), and not its ID.
  card.obj = card1;
  EXPECT_EQ(query("!!Material"), (Ids{1, 2}));
  // The second name is read from the card: its Shade is brass, so this looks for Material brass
  // and finds object 3. Object 4's own Shade plays no part.
  EXPECT_EQ(query("Material = !Shade"), Ids{3});
  EXPECT_EQ(query("_description = !_description"), Ids{1});
  EXPECT_TRUE(host.questions.empty());
}

TEST_F(DatasetSelectionsTest, NoCardValuesAsksToUseTheBlackboard) {
  object(1, "a", {{"Material", "steel"}});
  object(2, "b", {{"Material", "brass"}});
  fillSearchList();
  appendToBlackboard(ds, pair("Material", "brass"));
  // The answer is queued first because the question comes up while the query is running. No front
  // card is set here, so there are no card values to use.
  host.answer({Answer::Ok});
  EXPECT_EQ(query("!!Material"), Ids{2});
  ASSERT_EQ(host.questions.size(), 1u);
  EXPECT_EQ(host.questions[0].kind, BoxKind::Confirmation);
  EXPECT_EQ(host.questions[0].title, "KENMO : Warning");
  EXPECT_EQ(host.questions[0].text,
            "No card (!) values for Material.\nOK to use blackboard value ?");

  // Refusing the blackboard value leaves nothing to select by. The 63 is the only message so far,
  // which also shows that the confirmed run sent none.
  host.answer({Answer::Cancel});
  EXPECT_EQ(query("!!Material"), Ids{});
  EXPECT_EQ(host.messages, std::vector<int>{63});
}

TEST_F(DatasetSelectionsTest, BlackboardValuesSelectThroughTheSecondName) {
  object(1, "a", {{"Material", "steel"}});
  object(2, "b", {{"Material", "brass"}});
  object(3, "c", {{"Material", "iron"}, {"Shade", "brass"}});
  fillSearchList();
  appendToBlackboard(ds, pair("Material", "steel"));
  appendToBlackboard(ds, pair("Shade", "brass"));
  appendToBlackboard(ds, pair("Shade", "iron"));
  EXPECT_EQ(query("??Material"), Ids{1});
  // Two Shade values are on the blackboard, and objects matching either are selected: brass gives
  // object 2 and iron gives object 3.
  EXPECT_EQ(query("Material = ?Shade"), (Ids{2, 3}));
  EXPECT_EQ(query("_description = ?Material"), Ids{});
  EXPECT_TRUE(prompts.askedFor.empty());
}

TEST_F(DatasetSelectionsTest, MissingBlackboardValueOpensTheValuesPicker) {
  object(1, "a", {{"Material", "steel"}, {"Shade", "dark"}});
  object(2, "b", {{"Material", "brass"}, {"Shade", "light"}});
  object(3, "c", {{"Material", "iron"}});
  fillSearchList();
  // None: the condition selects the whole current search list.
  EXPECT_EQ(query("Material = ?Shade AND Material <> iron"), (Ids{1, 2}));
  // One question was asked, offering the two Shade values in the order dark, light. The choice of
  // entry 1 made further down therefore means light.
  ASSERT_EQ(prompts.askedFor, std::vector<std::string>{"Shade"});
  ASSERT_EQ(prompts.shown.size(), 2u);
  EXPECT_EQ(prompts.shown[0].substr(0, 4), "dark");

  // A confirmed choice goes onto the blackboard and the selection runs again with it.
  prompts.choices.push_back({QueryPrompts::Outcome::Confirmed, {1}});
  EXPECT_EQ(query("??Shade"), Ids{2});
  EXPECT_TRUE(isOnBlackboard(ds, pair("Shade", "light")));
  EXPECT_EQ(query("??Shade"), Ids{2});
  // The count is 2 after three queries with ?Shade: the first two asked, and the third found light
  // already on the blackboard.
  EXPECT_EQ(prompts.askedFor.size(), 2u);

  // A hot spot without prompt permission does not ask.
  ctx.promptPermitted = false;
  // Material has no blackboard value either. Without a question the condition selects the whole
  // search list, as it does when the picker ends with None.
  EXPECT_EQ(query("??Material"), (Ids{1, 2, 3}));
  EXPECT_EQ(prompts.askedFor.size(), 2u);
}

TEST_F(DatasetSelectionsTest, ComplementAndBooleansFollowTheListAlgebra) {
  object(1, "a", {{"Colour", "red"}, {"Size", "1"}});
  object(2, "b", {{"Colour", "blue"}, {"Size", "1"}});
  object(3, "c", {{"Colour", "red"}, {"Size", "2"}});
  object(4, "d");
  fillSearchList();
  // Object 4 has no Colour at all and is still selected, because the complement is taken from the
  // search list and not from the objects that have the name.
  EXPECT_EQ(query("NOT Colour = red"), (Ids{2, 4}));
  EXPECT_EQ(query("NOT NOT Colour = red"), (Ids{1, 3}));
  EXPECT_EQ(query("Colour = red AND Size = 1"), Ids{1});
  EXPECT_EQ(query("Colour = blue OR Size = 2"), (Ids{2, 3}));
  // NOT applies to its own condition only: {2, 4} AND Size = 1 leaves {2}, and OR Size = 2 adds
  // object 3. Negating the whole chain would give {2, 4}.
  EXPECT_EQ(query("NOT Colour = red AND Size = 1 OR Size = 2"), (Ids{2, 3}));
}

// Unions and ranges are built in one pass; the lists they give, in order, must be the ones that
// pairwise listUnion and listIntersection give, also when an OR's answer is used up by an AND and
// its cells handed out again.
TEST_F(DatasetSelectionsTest, OneOrderForUnionsRangesAndMixedChains) {
  const char* colours[] = {"red", "blue", "green", "grey"};
  for (int id = 1; id <= 30; ++id) {
    // The remainders by 4 and by 7 meet in all 28 combinations within the first 28 IDs, so each
    // colour occurs with each size and an AND of the two is never empty by accident.
    object(id, "o",
           {{"Colour", colours[id % 4]}, {"Size", std::to_string(id % 7)}, {"All", "yes"}});
  }
  fillSearchList();
  // The helpers below free the lists they read, so the count has to be back at this number at the
  // end. It is not if a query, a union or an intersection leaves cells behind.
  const std::int32_t cellsBefore = ds.listNodesInUse;
  auto ordered = [&](std::string_view text) {
    std::vector<std::int32_t> items;
    std::int32_t list = runQuery(ctx, text);
    forEachItem(ds, list, [&](std::int32_t o) { items.push_back(o); });
    freeList(ds, list);
    return items;
  };
  auto of = [&](std::string_view name, std::string_view value) {
    return objectsOfPair(ds, findName(ctx, name), findValue(ctx, value));
  };
  auto items = [&](std::int32_t list) {
    std::vector<std::int32_t> out;
    forEachItem(ds, list, [&](std::int32_t o) { out.push_back(o); });
    freeList(ds, list);
    return out;
  };
  EXPECT_EQ(ordered("Colour = red OR Colour = blue OR Size = 3"),
            items(listUnion(ds, listUnion(ds, of("Colour", "red"), of("Colour", "blue"), true),
                            of("Size", "3"), true)));
  // The expected lists are nested as the query must be read: AND binds first, then the ORs are
  // joined from left to right. Another nesting could give the same objects in another order.
  EXPECT_EQ(
      ordered("Colour = red OR Size = 1 AND Colour = grey OR Size = 2"),
      items(listUnion(ds,
                      listUnion(ds, of("Colour", "red"),
                                listIntersection(ds, of("Size", "1"), of("Colour", "grey")), true),
                      of("Size", "2"), true)));
  EXPECT_EQ(ordered("(Colour = red OR Colour = blue) AND Size = 2 OR Size = 5"),
            items(listUnion(
                ds,
                listIntersection(ds, listUnion(ds, of("Colour", "red"), of("Colour", "blue"), true),
                                 of("Size", "2")),
                of("Size", "5"), true)));
  EXPECT_EQ(
      ordered("Size = 6 OR (Colour = red OR Colour = green)"),
      items(listUnion(ds, of("Size", "6"),
                      listUnion(ds, of("Colour", "red"), of("Colour", "green"), true), true)));
  EXPECT_EQ(ordered("Colour = red AND Size = 3"),
            items(listIntersection(ds, of("Colour", "red"), of("Size", "3"))));
  EXPECT_EQ(
      ordered("Size = 3 AND (Colour = red OR Colour = blue)"),
      items(listIntersection(ds, of("Size", "3"),
                             listUnion(ds, of("Colour", "red"), of("Colour", "blue"), true))));
  // All = yes holds 30 objects and Colour = red holds seven, so the longer list is on the left
  // here and on the right in the next check.
  EXPECT_EQ(ordered("All = yes AND Colour = red"),
            items(listIntersection(ds, of("All", "yes"), of("Colour", "red"))));
  EXPECT_EQ(ordered("Colour = red AND All = yes"),
            items(listIntersection(ds, of("Colour", "red"), of("All", "yes"))));
  EXPECT_EQ(ordered("NOT Size = 3 AND Colour = grey AND Size = 2"),
            items(listIntersection(
                ds, listIntersection(ds, runQuery(ctx, "NOT Size = 3"), of("Colour", "grey")),
                of("Size", "2"))));
  // An object has one Colour here, so the AND is empty, and the OR must then give the Size = 4
  // list unchanged.
  EXPECT_EQ(ordered("Colour = red AND Colour = blue OR Size = 4"), items(of("Size", "4")));
  // The reference for a complement comes from a query itself, so these checks cover how it is
  // combined and not the complement alone.
  auto all = [&](std::string_view text) { return runQuery(ctx, text); };
  EXPECT_EQ(ordered("Colour = red AND NOT Size = 3"),
            items(listIntersection(ds, of("Colour", "red"), all("NOT Size = 3"))));
  EXPECT_EQ(ordered("NOT Colour = red AND Size = 3"),
            items(listIntersection(ds, all("NOT Colour = red"), of("Size", "3"))));
  EXPECT_EQ(ordered("NOT Colour = red AND NOT Size = 3"),
            items(listIntersection(ds, all("NOT Colour = red"), all("NOT Size = 3"))));
  EXPECT_EQ(
      ordered("NOT (Colour = red OR Size = 1) AND Colour = blue"),
      items(listIntersection(ds, all("NOT (Colour = red OR Size = 1)"), of("Colour", "blue"))));
  EXPECT_EQ(ordered("NOT NOT Colour = red AND Size = 1"),
            items(listIntersection(ds, all("Colour = red"), of("Size", "1"))));
  // No object is pink, so this is the complement of an empty selection.
  EXPECT_EQ(ordered("NOT Colour = pink AND Size = 1"),
            items(listIntersection(ds, all("NOT Colour = pink"), of("Size", "1"))));
  // Rebuilds the range by hand, joining one pair list after another in the order of the name's
  // pairs. Comparing the texts with "3" is enough because the sizes are the single digits 0 to 6;
  // as text, "10" would sort before "3". The list starts at 0, which is the empty list.
  std::int32_t low = 0;
  forEachItem(ds, ds.atts[findName(ctx, "Size")].pairs, [&](std::int32_t p) {
    const std::string_view v = heapString(ds, ds.atts[ds.pairs[p].value].text);
    if (v < "3") low = listUnion(ds, low, of("Size", v), true);
  });
  EXPECT_EQ(ordered("Size < 3"), items(low));
  EXPECT_EQ(ds.listNodesInUse, cellsBefore);
}

// An AND of a long pair list with a short one reads the long one from the members index, kept
// from one query to the next: after every change to the lists the answer, in order and with a
// repeated object, must still be what listIntersection gives from the lists themselves.
TEST_F(DatasetSelectionsTest, AndsFollowEveryChangeToThePairLists) {
  // Every fifth object is red, so a list of 8 meets a list of 40.
  for (int id = 1; id <= 40; ++id)
    object(id, "o", {{"All", "yes"}, {"Colour", id % 5 == 0 ? "red" : "blue"}});
  fillSearchList();
  // A damaged list may hold an object twice: the intersection keeps both.
  const std::int32_t all = pair("All", "yes");
  ASSERT_NE(listPush(ds, ds.pairs[all].objects, objIndex(10)), 0);
  auto ordered = [&](std::string_view text) {
    std::vector<std::int32_t> items;
    std::int32_t list = runQuery(ctx, text);
    forEachItem(ds, list, [&](std::int32_t o) { items.push_back(o); });
    freeList(ds, list);
    return items;
  };
  // Intersects the pairs' own lists without running a query, so nothing kept between queries can
  // affect this side.
  auto reference = [&](std::string_view leftName, std::string_view leftValue,
                       std::string_view rightName, std::string_view rightValue) {
    std::vector<std::int32_t> out;
    std::int32_t list =
        listIntersection(ds, objectsOfPair(ds, findName(ctx, leftName), findValue(ctx, leftValue)),
                         objectsOfPair(ds, findName(ctx, rightName), findValue(ctx, rightValue)));
    forEachItem(ds, list, [&](std::int32_t o) { out.push_back(o); });
    freeList(ds, list);
    return out;
  };
  auto check = [&](const char* step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(ordered("All = yes AND Colour = red"), reference("All", "yes", "Colour", "red"));
    EXPECT_EQ(ordered("Colour = red AND All = yes"), reference("Colour", "red", "All", "yes"));
  };
  check("first read");
  // Eight objects are red, and object 10 counts twice because it was pushed a second time onto the
  // longer list: 9.
  ASSERT_EQ(ordered("Colour = red AND All = yes").size(), 9u);
  // Removing an object from the middle of both lists leaves their first cells as they were.
  ASSERT_EQ(deleteObjectById(ds, 20), 1);
  // An index taken as current because the first cells are unchanged would still contain object 20
  // here.
  check("object deleted");
  const std::int32_t red = pair("Colour", "red");
  // Object 7 was blue and now has two Colour values. The red list grows without a new object being
  // created.
  ASSERT_EQ(linkObjectPair(ds, objIndex(7), red), 1);
  check("pair linked");
  object(41, "o", {{"All", "yes"}, {"Colour", "red"}});
  check("object added");
  // From 9, deleting object 20 leaves 8, linking object 7 makes 9 and adding object 41 makes 10.
  EXPECT_EQ(ordered("Colour = red AND All = yes").size(), 10u);
}

// An index of 0 means that nothing was found. With the option on, Colour does not find the stored
// colour; with it off, COLOUR does.
TEST(FindName, CaseOptionChoosesExactOrFirstIgnoringCase) {
  QueryFixture f;
  f.object(1, "a", {{"colour", "x"}});
  EXPECT_EQ(findName(f.ctx, "Colour"), 0);
  f.ctx.options.caseSensitive = false;
  EXPECT_NE(findName(f.ctx, "COLOUR"), 0);
  EXPECT_NE(findValue(f.ctx, "X"), 0);
}

}  // namespace
}  // namespace kenmo::testing
