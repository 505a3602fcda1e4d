// Where hot spots lead: the link report and the objects linking to one.
#include <gtest/gtest.h>

#include "card_fixture.h"
#include "cards/card_details.h"
#include "cards/link_report.h"

namespace kenmo::testing {
namespace {

TEST(LinkReportTest, BrokenLinksAndBadQueriesAreNamed) {
  CardFixture f;
  std::int32_t a = f.object(1, "Alpha");
  std::int32_t b = f.object(2, "Beta");
  f.pair(a, "Kind", "Part");
  f.pair(b, "Kind", "Part");
  // The eight spots give seven rows, because the second has action 0. A leading blank in " 2 Beta"
  // does not stop the id from being read, 99 belongs to no object, the well-formed query finds
  // both objects and so gives "ok 2", and the doubled equals sign ends as "66".
  f.frame(3, {f.spot(2, 1, 0, 0, 10, 10, {}, " 2 Beta"), f.spot(1, 0, 0, 0, 5, 5),
              f.spot(2, 1, 0, 0, 10, 10, {}, "99 Gone"), f.spot(2, 3, 0, 0, 10, 10, {}, "Kind = Part"),
              f.spot(2, 3, 0, 0, 10, 10, {}, "Kind = = Part"),
              f.spot(2, 5, 0, 0, 10, 10, {}, "Kind = !Kind"),
              f.spot(2, 13, 0, 0, 10, 10, {}, "Kind = ?Kind"), f.spot(2, 11, 0, 0, 10, 10, {}, "Colour")},
          a);
  f.listAll();
  std::vector<LinkReportRow> rows = linkReport(f.ctx);
  ASSERT_EQ(rows.size(), 7u) << "the spot without an action is left out";
  std::vector<std::string> statuses;
  for (const LinkReportRow& r : rows) statuses.push_back(r.status);
  EXPECT_EQ(statuses, (std::vector<std::string>{"ok", "missing 99", "ok 2", "66", "ok card",
                                                "ok blackboard", "missing"}));
  EXPECT_EQ(rows[1].spot, 2) << "indices count every spot of the frame";
  EXPECT_TRUE(rows[1].broken);
  EXPECT_TRUE(rows[3].broken);
  EXPECT_FALSE(rows[4].broken);
  EXPECT_TRUE(f.host.messages.empty()) << "the report shows no message boxes";

  // Only a spot that names an id counts as a link here: the query "Kind = Part" finds Alpha too,
  // yet nothing links to 1. objectsLinkingTo takes an id, while linkedFromEntries takes the
  // object's index in objs.
  EXPECT_EQ(objectsLinkingTo(f.ds, 2), (std::vector<std::int32_t>{a}));
  EXPECT_TRUE(objectsLinkingTo(f.ds, 1).empty());
  EXPECT_EQ(linkedFromEntries(f.ds, b),
            (std::vector<std::string>{"\t", "Linked from:\t", "1 Alpha\t"}));
  EXPECT_TRUE(linkedFromEntries(f.ds, a).empty());
}

}  // namespace
}  // namespace kenmo::testing
