/*
 * Builds the whole index as one string in memory, then hands it to the file writer in a single
 * write. The header line ends with the starter object's ID; objects, pairs and frames follow. The
 * section functions only append to the shared string, so the order of their calls is the layout of
 * the file. Background names are rewritten in the dataset before the objects section reads them.
 */
#include "files/text_index_writer.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "files/field_syntax.h"
#include "files/save_preparation.h"
#include "files/text_index_format.h"
#include "platform/safe_file_writer.h"
#include "store/list_walk.h"
#include "store/tree_index.h"

namespace kenmo {
namespace {

using namespace text_index;

constexpr std::string_view kLineEnd = "\r\n";

// Pads on the left with spaces and never cuts: at width 3, 7 becomes two spaces and a 7, while
// 1234 keeps its four digits.
void appendNumber(std::string& out, std::int64_t v, int width = 0) {
  char buf[24];
  auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
  for (int pad = width - static_cast<int>(end - buf); pad > 0; --pad) out.push_back(' ');
  out.append(buf, end);
}

// "%f": six decimals, whatever the locale. A coordinate that is not a number cannot be read
// back, so it is written as 0.
void appendReal(std::string& out, float v) {
  // The largest float has 39 digits before the point, so sign, point and six decimals still fit.
  char buf[64];
  double d = std::isfinite(v) ? static_cast<double>(v) : 0.0;
  auto end = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed, 6).ptr;
  out.append(buf, end);
}

// Objects come out in the tree's order, not by slot. The description goes last and unquoted, ended
// only by the line end.
void writeObjects(Dataset& ds, std::string& out) {
  treeWalk(ds, kObjectsTree, [&](std::int32_t node) {
    const Obj& obj = ds.objs[ds.trees[node].key];
    if (obj.id < 1) return;
    appendNumber(out, obj.id, 3);
    out.push_back(',');
    appendNumber(out, obj.foreground, 2);
    out.push_back(',');
    appendNumber(out, obj.backgroundType);
    out.push_back(',');
    out += quotedField(heapString(ds, obj.background));
    out.push_back(',');
    out += heapString(ds, obj.description);
    out += kLineEnd;
  });
}

// Whether the object in `cell` of the pair's list is written: the objects tree must lead to it,
// or to another object with the same ID that has the pair without being on the pair's list.
bool writesObject(const Dataset& ds, std::int32_t pairIndex, std::int32_t obj) {
  const std::int32_t found = treeFindKey(ds, kObjectsTree, {}, ds.objs[obj].id);
  if (found == obj) return true;
  if (found == 0) return false;
  // The found object stands in for this one only if it is missing from the pair's list; if listed,
  // its own cell already writes the ID, which would then appear twice.
  return findItem(ds, ds.objs[found].pairs, pairIndex) != 0 &&
         findItem(ds, ds.pairs[pairIndex].objects, found) == 0;
}

void writePairs(const Dataset& ds, std::string& out) {
  for (std::int32_t p = 1; p <= ds.pairs.header.count; ++p) {
    const Pair& pair = ds.pairs[p];
    if (pair.name == 0 || pair.value == 0) continue;
    out += quotedField(heapString(ds, ds.atts[pair.name].text));
    out.push_back(',');
    out += quotedField(heapString(ds, ds.atts[pair.value].text));
    // Oldest first: reading links each ID in front, which rebuilds the list in its own order.
    std::vector<std::int32_t> ids;
    forEachCell(ds, pair.objects, [&](std::int32_t cell) {
      const std::int32_t obj = ds.lists[cell].item;
      if (writesObject(ds, p, obj)) ids.push_back(ds.objs[obj].id);
    });
    // A line is broken only when another ID is due, so no continuation is empty, and the '+' takes
    // the place of the comma. With limits of 2 and 3, IDs 1 to 6 would give ",1,2", "+3,4,5" and
    // "+6".
    int onLine = 0;
    int lineLimit = kFirstLineIds;
    for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
      if (onLine == lineLimit) {
        out += kLineEnd;
        out.push_back('+');
        onLine = 0;
        lineLimit = kContinuationIds;
      } else {
        out.push_back(',');
      }
      appendNumber(out, *id);
      ++onLine;
    }
    out += kLineEnd;
  }
}

void writeFrames(const Dataset& ds, std::string& out) {
  for (const ForegroundEntry& frame : ds.foregrounds) {
    out += "# ";
    appendNumber(out, frame.number);
    out.push_back(' ');
    out += heapString(ds, frame.fileName);
    out += kLineEnd;
    for (const HotSpot& s : frame.spots) {
      for (std::int16_t v : {s.appearance, s.spotData, s.action}) {
        appendNumber(out, v);
        out.push_back(' ');
      }
      for (float v : {s.x1, s.y1, s.x2, s.y2}) {
        appendReal(out, v);
        out.push_back(' ');
      }
      for (std::int16_t v : {s.textStyle1, s.textStyle2, s.textStyle3}) {
        appendNumber(out, v);
        out.push_back(' ');
      }
      out.push_back('{');
      out += heapString(ds, s.text);
      out.push_back('}');
      // Without an action text the line ends right after the closing brace.
      if (s.actionText != 0) {
        out.push_back(' ');
        out += heapString(ds, s.actionText);
      }
      out += kLineEnd;
    }
    out += kFrameEnd;
    out += kLineEnd;
  }
}

}  // namespace

std::string formatAsciiDataset(Dataset& ds) {
  storeBackgroundNamesRelative(ds);
  std::string out(kHeader);
  // A starter slot that is not in use is written as ID 0.
  appendNumber(out, ds.objs.inUse(ds.starterObject) ? ds.objs[ds.starterObject].id : 0);
  out += kLineEnd;
  writeObjects(ds, out);
  out += kSectionEnd;
  out += kLineEnd;
  writePairs(ds, out);
  out += kSectionEnd;
  out += kLineEnd;
  writeFrames(ds, out);
  out += "# 0";
  out += kLineEnd;
  out += kSectionEnd;
  out += kLineEnd;
  return out;
}

int writeAsciiDataset(Dataset& ds, std::string_view path, FileSystem& fs) {
  const std::string text = formatAsciiDataset(ds);
  SafeFileWriter writer(fs);
  // A failed step skips the ones after it, so commit runs only once the whole text is written.
  if (writer.begin(path) && writer.write(std::string_view(text)) && writer.commit()) return 1;
  reportWriteFailure(ds.host(), writer.failure());
  return 0;
}

}  // namespace kenmo
