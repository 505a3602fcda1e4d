/*
 * Sets up a dataset with a test host, a front card and prompts, and turns query results into
 * sorted IDs. Objects and pairs are made with the store's own functions. fillSearchList has to
 * follow the creation of the objects that a test wants in its search list.
 */
#include "query_fixture.h"

#include <algorithm>

#include "query/dataset_selections.h"
#include "query/search_list.h"
#include "store/attributes.h"
#include "store/list_walk.h"
#include "store/objects.h"
#include "store/pairs.h"
#include "store/records.h"
#include "store/tree_index.h"

namespace kenmo::testing {

QueryFixture::QueryFixture() {
  ds.attach(&host, nullptr, &card);
  ctx.prompts = &prompts;
}

std::int32_t QueryFixture::pair(std::string_view name, std::string_view value) {
  std::int32_t n = findOrCreateName(ds, name, 1, 0);
  std::int32_t v = findOrCreateValue(ds, value, 1, 0);
  std::int32_t p = findPair(ds, n, v);
  // An existing pair is reused, so objects with the same name and value end up in one pair's list.
  return p != 0 ? p : createPair(ds, n, v, 0, 1);
}

std::int32_t QueryFixture::object(std::int32_t id, std::string_view description, Pairs pairs,
                                  std::int16_t foreground, std::string_view background) {
  std::int32_t obj = createObject(ds, id, foreground, background, 0, description, 0);
  // The maximum only rises, so tests may create IDs in any order.
  if (id > ds.maxObjectId) ds.maxObjectId = id;
  for (const auto& [name, value] : pairs) linkObjectPair(ds, obj, pair(name, value));
  return obj;
}

std::int32_t QueryFixture::objIndex(std::int32_t id) const {
  return treeFindKey(ds, kObjectsTree, {}, id);
}

void QueryFixture::fillSearchList() {
  resetSearchList(ctx, true);
}

std::vector<std::int32_t> QueryFixture::ids(std::int32_t list) {
  std::vector<std::int32_t> out;
  forEachCell(ds, list, [&](std::int32_t cell) { out.push_back(ds.objs[ds.lists[cell].item].id); });
  std::sort(out.begin(), out.end());
  // Uses up the list: the caller must not read or free it afterwards.
  freeList(ds, list);
  return out;
}

std::vector<std::int32_t> QueryFixture::searchIds() const {
  std::vector<std::int32_t> out;
  // This is the dataset's own list, so unlike in ids it is not freed.
  forEachCell(ds, ds.searchList,
              [&](std::int32_t cell) { out.push_back(ds.objs[ds.lists[cell].item].id); });
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<std::int32_t> QueryFixture::query(std::string_view text) {
  return ids(runQuery(ctx, text));
}

}  // namespace kenmo::testing
