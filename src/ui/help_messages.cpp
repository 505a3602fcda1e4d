/*
 * Finds the advice for a message number and builds the help page's list of messages. The advice
 * sits in a table sorted by number, which messageAdvice searches by halves; the order is checked
 * when the code is compiled. messageListHtml goes through the possible numbers, takes each
 * message's text from the message table, and puts the advice from messageAdvice beside it. Both
 * texts are plain and pass through escaped() before they enter the HTML.
 */
#include "ui/help_messages.h"

#include <algorithm>
#include <array>

#include "platform/cp1252.h"
#include "shell/message_table.h"

namespace kenmo::ui {
namespace {

// One row of the table. The text is a view of a string literal, which lives as long as the
// program, so rows can share one text and messageAdvice can hand the view out without a copy.
struct Advice {
  int number;
  std::string_view text;
};

// Messages of one family share their advice; the table stays sorted by number.
constexpr std::string_view kAskedMemory =
    "The machine ran short of memory. Close other programs or cards and try again; with very "
    "large datasets or images, narrow the search list first.";
// Shared by numbers from several ranges, such as 19, 257 and 5401, so a change of wording here
// shows under all of them. It has to make sense for any damaged picture and should not name one
// format as the cause.
constexpr std::string_view kBadPicture =
    "The background file is damaged or not of the kind its name says. Open it in another "
    "program to check it, or convert it to a common format (PNG, BMP, TIFF) and load that "
    "instead on the single-edit card.";
// Shared by 103, 5300, 5310 and 5318. Unlike kBadPicture it does not say that the file is damaged,
// so choose between the two by what the message reports.
constexpr std::string_view kNoFilter =
    "This kind of background needs a display filter the program does not have. Convert the "
    "file to a common image format and load that instead.";
// Shared by 94, 106, 107 and 108, so it names the kinds of text together instead of one field.
constexpr std::string_view kNoChars =
    "Names, values, descriptions and file names are stored as plain characters: type them "
    "without backslashes or accented letters.";

// The array's length is taken from the rows, so a new row needs no count changed. Put it at its
// place by number, because the lookup depends on the order. Gaps are allowed: 16 and 65 have no
// row, and messageAdvice gives an empty text for them. The texts are plain, not HTML, so write <
// and & as themselves; escaped() turns them into entities later.
constexpr auto kAdvice = std::to_array<Advice>({
    {1, "Type a whole file name: * and ? are not allowed in it."},
    {2, "The file named under the message does not exist, or not under that name. Check the "
        "spelling (upper and lower case are different letters on most Linux file systems) and "
        "the directory, or choose the file in the Open dialog."},
    {3, "Type or choose a file name before pressing OK."},
    {4, "The object's background file is not where the dataset says. Put the file back, or "
        "load it again on the single-edit card (Background > Load) and save the object."},
    {5, "The foreground frame the object names is missing from the dataset. Load another frame "
        "on the single-edit card, or clear it, and save the object."},
    {6, "The file cannot be written: the directory may not exist, be read-only, or the disk be "
        "full. The reason is shown under the message. Choose another name or directory."},
    {7, kAskedMemory},
    {8, kAskedMemory},
    {9, kAskedMemory},
    {10, kAskedMemory},
    {11, "The dataset file is damaged and was not loaded. Open its backup (the same name with "
         ".bak), or the plain text copy if you saved one."},
    {12, "You may not read this file. Ask its owner for read permission, or copy it somewhere "
         "you may read it."},
    {13, "Another program holds the file. Close that program and try again."},
    {14, "Too many files are open at once. Close some cards or programs and try again."},
    {15, kAskedMemory},
    {17, "The desktop has no application for this kind of file. Set one up in your desktop's "
         "file settings, or open the file yourself."},
    {18, "The plot file is damaged or is no HP-GL plot. Check the file; re-create it from the "
         "program that drew it."},
    {19, kBadPicture},
    {20, "The program named by the background could not be started. Check that it exists and "
         "may be run (execute permission)."},
    {21, "The foreground frame named is not in the dataset. Choose another frame."},
    {22, "The file's extension is not one the program knows. Choose the file's type with "
         "Background > Type on the single-edit card."},
    {23, "The file's contents are of no kind the program recognises. Choose its type with "
         "Background > Type, or convert it."},
    {24, "A line of the imported file names an object number that is not valid; that line was "
         "skipped. Correct the number in the file and import it again."},
    {25, "The file is no dataset of this program. Check that you chose the right file."},
    {26, "The file could not be read: it may be a directory, a device or damaged. Choose a "
         "regular file."},
    {27, "The file is shown as plain text because it is no word-processor file."},
    {28, kBadPicture},
    {29, kBadPicture},
    {30, kBadPicture},
    {31, "A card remembers ten objects for Backtrack; the oldest is dropped. Nothing is lost."},
    {32, "The search list is empty. Reset it (Reset in the search window) or run another query "
         "first."},
    {33, "This background is of a kind the program cannot edit. Edit it in its own program."},
    {34, "The object a card showed was changed or deleted, so the card was closed. Open it "
         "again from the search window."},
    {35, "The card's object has no value for the name in the query ('!'). Show an object that "
         "has one, or change the query."},
    {36, "The blackboard has no value for the name in the query ('?'). Put one on the "
         "blackboard (Blackboard menu), or change the query."},
    {40, "The dataset has no starter object yet. Save this object, or choose a starter with "
         "Edit > Objects > Set Starter."},
    {41, "A name of that text exists already. Choose another text, or use the existing name."},
    {42, "A value of that text exists already. Choose another text, or use the existing "
         "value."},
    {43, "File names are limited to 255 characters. Move the file to a shorter path."},
    {44, "The text was longer than its field allows and was cut. Shorten it."},
    {45, "A polygon spot has too many points. Draw it with fewer."},
    {46, "The dataset in memory may be damaged. Save a plain text copy now (File > Save As with "
         "the Trace setting on), then reopen the dataset."},
    {61, "The query uses a name the dataset does not have. Check its spelling (pick it from "
         "the Filter dialog's names), and put quotes around names with blanks."},
    {62, "Dates are written with eight characters, year, month and day: 94-12-31."},
    {63, "No object fits the query, so the search list stays as it was. Loosen the query."},
    {64, "The query has a syntax error. Check the parentheses, the operators and the quotes."},
    {66, "The query has a syntax error. Check the parentheses, the operators and the quotes; "
         "see the query language page for examples."},
    {67, "'?' cannot be used with _description, _foreground or _background. Use = with a "
         "quoted text instead."},
    {68, "_description, _foreground and _background take = only. To find descriptions by a "
         "part of their text, use the Filter."},
    {71, "LIKE needs a quoted pattern with % at its start or end: Material LIKE \"%ron%\"."},
    {80, "The list shows only its first entries. Narrow the search list first."},
    {84, "The dataset has no objects to save."},
    {85, "The drawing is enlarged as far as it goes. Zoom out first."},
    {90, "Drag a rectangle over the part to enlarge; a click alone does not zoom."},
    {91, "Tick at least one entry under 'Which attributes ?' before exporting."},
    {92, "The command works on at most 500 objects. Narrow the search list with a query or the "
         "filter first."},
    {93, "Only the first values are listed. Narrow the search list first."},
    {94, kNoChars},
    {101, "The query is nested too deeply. Write it with fewer parentheses."},
    {102, "A temporary file for the query could not be made. Check that the temporary "
          "directory has room and may be written."},
    {103, kNoFilter},
    {104, "The Blackboard section of KENMO.INI has more names than the list can hold; the "
          "rest were left out. Remove unused names from the section."},
    {105, "The Blackboard section of KENMO.INI has more values than the list can hold; the "
          "rest were left out. Remove unused values from the section."},
    {106, kNoChars},
    {107, kNoChars},
    {108, kNoChars},
    {109, kBadPicture},
    {257, kBadPicture},
    {258, kBadPicture},
    {259, kBadPicture},
    {260, kBadPicture},
    {261, "Set MaxBits in section [Options] of KENMO.INI to 1, 4, 8 or 24."},
    {262, "The image could not be reduced to the screen's colours. Raise MaxBits in KENMO.INI, "
          "or use another dithering setting."},
    {263, kAskedMemory},
    {264, "This dithering needs more than 8 bits: raise MaxBits in KENMO.INI to 24, or choose "
          "another dithering."},
    {280, kBadPicture},
    {291, kAskedMemory},
    {292, "The TIFF file could not be opened. Check that it exists and may be read."},
    {293, kBadPicture},
    {294, kBadPicture},
    {301, kAskedMemory},
    {302, kBadPicture},
    {303, kBadPicture},
    {311, kAskedMemory},
    {312, kBadPicture},
    {313, "The PCX file could not be opened. Check that it exists and may be read."},
    {5300, kNoFilter},
    {5301, kBadPicture},
    {5309, kBadPicture},
    {5310, kNoFilter},
    {5311, kAskedMemory},
    {5313, "The background is too large to show. Reduce it in another program."},
    {5314, kBadPicture},
    {5318, kNoFilter},
    {5342, kBadPicture},
    {5400, kAskedMemory},
    {5401, kBadPicture},
    {5402, "Drawings in CGM files are not shown. Convert the file to a Windows metafile or a "
           "picture in another program and load that instead."},
    {5403, "CMYK JPEG pictures are not shown. Save the picture as an RGB JPEG or as PNG in "
           "another program and load that instead."},
});

// A row in the wrong place stops the build here instead of making a lookup miss at run time. For
// example, 66 placed before 64 fails. Two rows with the same number pass, since neither is less
// than the other, and the lookup would then find the first of them.
static_assert(std::is_sorted(kAdvice.begin(), kAdvice.end(),
                             [](const Advice& a, const Advice& b) { return a.number < b.number; }));

// The highest message number the program has.
constexpr int kLastMessage = 5403;

// Makes plain text fit for HTML: "a<b & c" becomes "a&lt;b &amp; c". Each input character is
// looked at once and the result is never read again, so the & of an entity just written is not
// escaped a second time. Call it once per text; a second call would turn &lt; into &amp;lt;. Bytes
// of UTF-8 characters beyond ASCII match no case and pass through unchanged.
std::string escaped(std::string text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '&': out += "&amp;"; break;
      case '"': out += "&quot;"; break;
      // HTML treats a line end as a blank, so the line breaks of a message are kept as <br>.
      case '\n': out += "<br>"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace

// Any number may be asked for, negative or beyond the table included; without a row the result is
// an empty view. The view points into static storage and stays valid until the program ends.
std::string_view messageAdvice(int number) {
  // lower_bound gives the first row whose number is not below `number`, which is either the row
  // wanted or the place where it would stand. The comparison takes a row and an int, so no Advice
  // has to be made for the search.
  auto it = std::lower_bound(kAdvice.begin(), kAdvice.end(), number,
                             [](const Advice& a, int n) { return a.number < n; });
  // The end is tested first, because a number above the last row leaves no row to read. The
  // equality test is needed for gaps: a search for 65 stops at the row of 66, which must not be
  // returned as its advice.
  return it != kAdvice.end() && it->number == number ? it->text : std::string_view{};
}

// Builds the list anew at each call, as one HTML definition list with the message as the term and
// the advice as its description. The result is a fragment without a page around it; topicBodyHtml
// appends it to the text of the messages page.
std::string messageListHtml() {
  std::string html = "<dl>";
  // Counting through the numbers puts the list in numeric order and takes in messages that have no
  // advice row. A message numbered above kLastMessage would be left out, so raise that constant
  // together with a new highest number.
  for (int n = 1; n <= kLastMessage; ++n) {
    // The message table decides what is listed, not the advice table: an advice row whose number
    // has no message text does not appear.
    if (!hasMessageText(n)) continue;
    // The message text is converted from code page 1252 to UTF-8 because the installed pages
    // declare UTF-8. The conversion comes before escaping, so escaped() sees the final text. A
    // message without advice keeps an empty <dd>, so its term still has a description of its own.
    html += "<dt><b>" + std::to_string(n) + "</b> " + escaped(cp1252ToUtf8(messageText(n))) +
            "</dt><dd>" + escaped(std::string(messageAdvice(n))) + "</dd>";
  }
  return html + "</dl>";
}

}  // namespace kenmo::ui
