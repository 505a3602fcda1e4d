/*
 * Turns dataset records into the lines of text shown for one object. One function reads the
 * object's own fields and its pair list; the other asks objectsLinkingTo which objects point at it
 * and gives a line to each. Neither changes the dataset, and both return an empty list for an
 * object number that is not in use.
 */
#include "cards/card_details.h"

#include <algorithm>

#include "cards/link_report.h"
#include "store/list_walk.h"
#include "store/tree_index.h"

namespace kenmo {

std::vector<std::string> detailsEntries(const Dataset& ds, std::int32_t obj) {
  std::vector<std::string> entries;
  if (obj <= 0 || !ds.objs.inUse(obj)) return entries;
  const Obj& o = ds.objs[obj];
  entries.push_back("_description = " + std::string(heapString(ds, o.description)) + "\t");
  if (o.foreground > 0) {
    if (const ForegroundEntry* frame = findForeground(ds, o.foreground))
      entries.push_back("_foreground = " + std::to_string(o.foreground) + ": " +
                        std::string(heapString(ds, frame->fileName)) + "\t");
  }
  std::string_view background = heapString(ds, o.background);
  if (!background.empty()) {
    // Painting sets the type to 0 when a background file is missing or fails to load, hence the
    // wording; a type of 3 would read "Type 3".
    std::string kind = o.backgroundType == 0 ? std::string("missing/corrupted")
                                             : "Type " + std::to_string(o.backgroundType);
    entries.push_back("_background = " + std::string(background) + " (" + kind + ")\t");
  }
  entries.push_back("\t");
  // The pair list is newest first; the last pair of the list comes first.
  std::vector<std::string> pairs;
  forEachItem(ds, o.pairs, [&](std::int32_t pair) {
    pairs.push_back(std::string(attText(ds, ds.pairs[pair].name)) + " = " +
                    std::string(attText(ds, ds.pairs[pair].value)) + "\t");
  });
  entries.insert(entries.end(), pairs.rbegin(), pairs.rend());
  return entries;
}

std::vector<std::string> linkedFromEntries(const Dataset& ds, std::int32_t obj) {
  std::vector<std::string> entries;
  // Links name their target by id, not by position in ds.objs, so an object with id 0 cannot be
  // looked up.
  if (obj <= 0 || !ds.objs.inUse(obj) || ds.objs[obj].id == 0) return entries;
  std::vector<std::int32_t> from = objectsLinkingTo(ds, ds.objs[obj].id);
  if (from.empty()) return entries;
  entries.push_back("\t");
  entries.push_back("Linked from:\t");
  for (std::int32_t o : from)
    entries.push_back(std::to_string(ds.objs[o].id) + " " +
                      std::string(heapString(ds, ds.objs[o].description)) + "\t");
  return entries;
}

}  // namespace kenmo
