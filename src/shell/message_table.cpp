/*
 * Turns a message number into its text, its window title and a one-line report. Most texts sit in
 * a constant table searched by bisection; a few numbers are answered by switch cases, and a number
 * found in neither place gets a fallback text that carries the number. The title depends on the
 * number's range alone, not on whether a text exists. messageLine joins title, number and text, so
 * it follows any change to the other lookups. No state is kept, so calls may come in any order.
 */
#include "shell/message_table.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace kenmo {
namespace {

// One table row. The text is a view of a string literal, so it stays valid for the whole run, and
// so do the views storedMessageText hands out.
struct MessageEntry {
  int number;
  std::string_view text;
};

// Sorted by number. "\xE9" and "\xE2" are the Windows-1252 bytes of the accented letters.
constexpr std::array kMessages = std::to_array<MessageEntry>({
    {1, "Wildcards are not allowed."},
    {2, "The named file cannot be found."},
    {3, "No filename has been specified."},
    {4, "The specified background file cannot be found."},
    {5, "Missing foreground file."},
    {6, "This file name cannot be written to."},
    {7, "Memory cannot be allocated for this operation."},
    {8, "File loading aborted due to lack of memory."},
    {9, "Import aborted due to lack of memory."},
    {10, "Global memory cannot be allocated for this operation."},
    {11, "Corrupted dataset. File loading aborted."},
    {12, "Cannot read file - insufficient access rights."},
    {13, "Cannot read file - sharing violation."},
    {14, "Cannot read file - too many files already open."},
    {15, "Cannot display background - insufficient memory."},
    {17, "No application is associated with this file."},
    {18, "Corrupt or invalid HPGL file. Display aborted."},
    {19, "Corrupt or invalid Ansys FILE33. Display aborted."},
    {20, "Corresponding program cannot be executed."},
    {21, "The specified foreground frame cannot be found"},
    {22, "The specified file extension is not recognised"},
    {23, "The selected file cannot be recognised"},
    {24, "Invalid object number cited - entry ignored"},
    {25, "Invalid dataset file."},
    {26, "Cannot read the specified file."},
    {27, "This is not a Word Perfect file. I'll display it as ASCII."},
    {28, "This is not a DOS-format S7K plot file. Display aborted."},
    {29, "This is not a unix-format S7K plot file. Display aborted."},
    {30, "This is not a valid bitmap. Display aborted."},
    {31, "The card stack is now full (10 entries)"},
    {32, "There are no objects in the search list to choose from."},
    {33, "Sorry, you can't edit this background file !"},
    {34, "Card closed because object has been updated."},
    {35, "No current value for this attribute."},
    {36, "No blackboard value for this attribute."},
    {40, "New object. Unless you save this object no starter will be specified."},
    {41, "This name has already been used."},
    {42, "This value has already been used."},
    {43, "Filename is too long and has been ignored."},
    {44, "String is too long and has been truncated."},
    {45, "Too many polygon points."},
    {46, "Dataset may be damaged. Save a plain text copy now."},
    {61, "Invalid attribute name"},
    {62, "Wrong Date format"},
    {63, "No matching objects found : search ignored"},
    {64, "Search syntax error - cannot backup"},
    {66, "Search syntax error"},
    {67, "'?' cannot be used with description, foreground or background."},
    {68, "Description, foreground & background cannot be used with comparison operations."},
    {71, "Invalid use of LIKE operator."},
    {80, "Too many entries - listbox truncated"},
    {84, "No data to save! Operation aborted."},
    {85, "Sorry! You can't zoom in this much."},
    {90, "Invalid zoom operation - stretch a rectangle over the area you want to enlarge."},
    {91, "You must select something from 'Which attributes ?' to output."},
    {93, "Too many values - list truncated."},
    {94, "Illegal characters (backslash or extended \xE9 \xE2 etc.) have been detected and replaced."},
    {101, "QSYN stack overflow"},
    {102, "Could not create temporary query file. Query aborted."},
    {103, "Missing VBX custom control. Cannot display background."},
    {106, "The backslash character cannot be used."},
    {107, "Extended characters (\xE9 \xE2 etc.) cannot be used."},
    {108, "Illegal characters (backslash or extended \xE9 \xE2 etc.) have been used in at least one "
          "attribute. You should replace them."},
    {109, "Invalid Windows Write file."},
    {257, "Couldn't open background image file."},
    {258, "Couldn't expand compressed bitmap."},
    {259, "Unrecognised image format."},
    {260, "Unrecognised TIFF version."},
    {261, "The MaxBits setting in KENMO.INI is invalid.\nUse 1 4 8 or 24."},
    {262, "Image dithering failed."},
    {263, "Couldn't create bitmap."},
    {264, "Zeziz dithering cannot be used with MaxBits set to 8."},
    {280, "Couldn't read background image file."},
    {291, "Insufficient memory to load TIFF image."},
    {292, "Can't open TIFF file."},
    {293, "TIFF data out of range."},
    {294, "Unrecognised TIFF file format."},
    {301, "Couldn't allocate memory to read Targa file."},
    {302, "Corrupt or invalid Targa file."},
    {303, "Unrecognised Targa file format."},
    {311, "Couldn't allocate memory to read PCX file."},
    {312, "Unrecognised PCX version."},
    {313, "Couldn't open PCX file."},
    {5300, "Could not load custom control to display this background."},
    {5301, "Background file was not recognised by the specified filter."},
    {5309, "Corrupted or invalid background file."},
    {5310, "Custom Control could not complete background display task."},
    {5311, "Insufficient memory to display background file."},
    {5313, "Background file is to large for display filter."},
    {5314, "Invalid Lotus PIC file format."},
    {5318, "The filter for this background type is missing."},
    {5342, "Unsupported version of background file."},
    {5400, "Could not load background file into memory."},
    // The built-in image filter's own refusals.
    {5402, "This CGM file cannot be drawn"},
    {5403, "This JPEG file holds CMYK colours, which cannot be shown."},
});

// The binary search in storedMessageText needs ascending numbers, so a row added out of place
// stops the build. Two rows with the same number would still pass, since neither is less than the
// other, and the search would then find only the first.
static_assert(std::is_sorted(kMessages.begin(), kMessages.end(),
                             [](const MessageEntry& a, const MessageEntry& b) {
                               return a.number < b.number;
                             }));

// The message box builds its text in a 256-character buffer.
constexpr std::size_t kTextLimit = 255;

// The format must take exactly one int: the value goes through a variable argument list, which
// does not convert it to suit another conversion.
std::string printed(const char* format, int value) {
  char buffer[kTextLimit + 1];
  // snprintf cuts longer output to 255 bytes and still ends it with a null, so building the string
  // from the buffer is well defined at any length.
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

}  // namespace

std::optional<std::string_view> storedMessageText(int number) {
  auto it = std::lower_bound(kMessages.begin(), kMessages.end(), number,
                             [](const MessageEntry& e, int n) { return e.number < n; });
  // lower_bound gives the first row whose number is not below the one asked for. For 16 that is
  // row 17, which the comparison turns away; for 6000 it is the end, which must be tested first
  // because it cannot be dereferenced.
  if (it == kMessages.end() || it->number != number) return std::nullopt;
  return it->text;
}

// The case labels must match those in messageText. These numbers have no table row, so one left
// out here would count as having no text although messageText gives it one.
bool hasMessageText(int number) {
  switch (number) {
    case 92:
    case 104:
    case 105:
    case 5401:
      return true;
    default:
      return storedMessageText(number).has_value();
  }
}

// Tries the composite cases, then the table, then the fallback, so the result is never empty. It
// returns a string of its own rather than a view because some texts are formatted in a local
// buffer.
std::string messageText(int number) {
  switch (number) {
    case 92:
      // The limit is filled in from the constant, so the text now says "less than 500 entries" and
      // follows kSearchListLimit when that changes.
      return printed(
          "Reduce your object list to less than %d entries before trying to use this "
          "command.",
          kSearchListLimit);
    case 104:
      return "Too many names in the Blackboard section of KENMO.INI. List truncated.";
    case 105:
      return "Too many values in the Blackboard section of KENMO.INI. List truncated.";
    case 5401:
      return "Sorry. KENMO cannot handle this form of CGM file.";
    default:
      break;
  }
  // Table texts are copied whole; the cut to 255 bytes applies only to texts that go through
  // printed.
  if (auto text = storedMessageText(number)) return std::string(*text);
  // Reached for gaps in the table, such as 16, and for negative numbers.
  return printed("Unrecognised error number: %d", number);
}

bool isWarningMessage(int number) {
  // Both ends belong to the range: 31 and 100 are warnings, 30 and 101 are errors. Numbers without
  // a text are classed the same way, so 37 is a warning too.
  return number >= 31 && number <= 100;
}

std::string_view messageTitle(int number) {
  return isWarningMessage(number) ? kWarningTitle : kErrorTitle;
}

std::string messageLine(int number) {
  std::string text = messageText(number);
  // Message 261 has a line feed between its two sentences. It is replaced in the local copy, one
  // character for one, so the report stays on a single line.
  std::replace(text.begin(), text.end(), '\n', ' ');
  std::string line(messageTitle(number));
  // For 16 the whole line reads "KENMO : Error (16): Unrecognised error number: 16".
  line += " (" + std::to_string(number) + "): " + text;
  return line;
}

}  // namespace kenmo
