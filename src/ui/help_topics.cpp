/*
 * Holds the text of the help pages in one constant table and gives access to it. helpTopics
 * exposes the table in its order, helpTopicFor picks a page by its context number, and
 * topicBodyHtml gives the HTML to show. Bodies are fixed text except for the messages page, whose
 * list is made when the body is asked for, so callers should take bodies through topicBodyHtml and
 * not from the table. The contents page must stay the first row: it is the fallback for unknown
 * numbers. KENMO_HELP_HTML_DIR must be a string literal, as it is joined to the text around it
 * during compilation.
 */
#include "ui/help_topics.h"

#include <array>

#include "ui/help_messages.h"

// Where the same pages are installed as HTML files.
#ifndef KENMO_HELP_HTML_DIR
#define KENMO_HELP_HTML_DIR "/usr/local/share/doc/kenmo/html"
#endif

namespace kenmo::ui {
namespace {

// Topic bodies are HTML. Links between pages are written href="topic:N" with N a topic's
// context number; a test checks that each one leads to a page.
constexpr auto kTopics = std::to_array<HelpTopic>({
    {0, "Contents", "contents index help guide",
     R"html(<p>KENMO is a browser and editor for visual datasets: collections of objects, each
with a description, a picture (its <i>background</i>: a drawing, plot, image or document), an
optional transparent layer on top (its <i>foreground frame</i>, with text and clickable hot
spots) and any number of <i>attributes</i>, name = value pairs such as Material = Steel. You
find objects by querying their attributes, look at them on cards, and follow links from one to
the next.</p>
<p>New to the program? Start with <a href="topic:1000">Getting started</a>, then read
<a href="topic:1002">The query language</a>.</p>
<h3>The guide</h3>
<ul>
<li><a href="topic:1000">Getting started with the demo dataset</a></li>
<li><a href="topic:1001">The program's windows</a></li>
<li><a href="topic:1002">The query language</a></li>
<li><a href="topic:1003">Narrowing, undo, reset and the filter</a></li>
<li><a href="topic:400">The blackboard</a></li>
<li><a href="topic:600">Cards</a> and <a href="topic:1004">links, query links and prompts</a></li>
<li><a href="topic:300">Single edit</a> and <a href="topic:1005">the editing commands</a></li>
<li><a href="topic:1006">Export and print</a></li>
<li><a href="topic:1007">Settings and KENMO.INI</a></li>
<li><a href="topic:1008">Messages and what to do about them</a></li>
</ul>
<p>These pages are also installed as HTML files, to read in a web browser: <code>)html"
     KENMO_HELP_HTML_DIR R"html(/index.html</code>.</p>
<h3>Every command</h3>)html"},

    // ---- The guide -------------------------------------------------------------------------
    {1000, "Getting started", "start tutorial demo first introduction",
     R"html(<p>Start the program on the demo dataset that comes with it: <code>kenmo
samples/demo/demo.duv</code> (or <code>make run</code> in the source tree). A dataset file ends
in <code>.duv</code>; any other can be opened with <a href="topic:100">File &gt; Open</a>.</p>
<ol>
<li>The main window fills the screen. Its menu bar holds every command: File, Search, Edit,
Blackboard, Options and Help.</li>
<li>The <a href="topic:200">search window</a> stands at the top left. It lists the objects
you are working with, the <i>search list</i>, sorted by description; its status line says how
many there are ("41 out of 41 objects").</li>
<li>The dataset's starter object opens on a <a href="topic:600">card</a>. Double-click any
entry of the search window to show that object on the card.</li>
<li>Press <b>Query..</b> in the search window and type <code>Material = Steel</code>, then
Search: the list keeps only the objects made of steel. Press <b>Undo</b> to go back one step,
<b>Reset</b> to list every object again.</li>
<li>On a card, press the right and left arrow buttons to step through the search list, and
click a framed area of the picture (a <i>hot spot</i>) to follow its link.</li>
</ol>
<p>Press F1 anywhere for these pages; Shift+F1 and then a menu command shows that command's
page instead of running it.</p>)html"},

    {1001, "The program's windows", "window search main card wayland x11 placement",
     R"html(<p>The <b>main window</b> carries the menu bar; the dataset's name is in its title.
The <b>search window</b> is a tool window of the main window: it always stays above it, and
minimises and comes back with it. It opens at the top left, below the main window's menu bar,
so that File, Search, Edit, Blackboard and Options stay in reach; move it wherever you like.
<b>Hide</b> puts it away; <a href="topic:200">Search</a> in the main menu brings it back, and
so does a card's Search button when the toolbar has one (see <a href="topic:1007">KENMO.INI</a>).</p>
<p><b>Cards</b> and dialogs belong to the main window in the same way, so a click into the main
window never buries them.</p>
<p>Window positions are those of an X11 desktop (the program runs there through the xcb
platform). Under a Wayland compositor the compositor places every window itself and the
program's placement is a wish it may ignore; run with <code>QT_QPA_PLATFORM=xcb</code> to have
the X11 behaviour through XWayland.</p>)html"},

    {1002, "The query language", "query LIKE quote pattern date number not and or card blackboard syntax",
     R"html(<p>A query picks the objects whose attributes fit it. Type it in the
<a href="topic:204">Query dialog</a> or store it in a <a href="topic:1004">query link</a>.
The simplest query is a name, an operator and a value; the examples here work on the demo
dataset:</p>
<pre>Material = Steel</pre>
<h3>Names and values</h3>
<p>A name or value made of letters, digits and <code>_ ' . -</code>, starting with a letter or
<code>_</code>, is written as it is. Anything else, blanks in particular, goes between double
quotes, and so does a value that starts with a digit but is no number:</p>
<pre>Material = "Cast iron"
"Part number" = KD-1110
Supplier = "Hartmann Werkzeug"</pre>
<p>While <a href="topic:401">Case Sensitive Search</a> is checked (it is at first),
<code>Material = steel</code> finds nothing: the value is Steel. Uncheck it to match without
regard to case. Characters that are no part of the language (such as <code>%</code>,
<code>*</code> or <code>;</code> outside quotes) are skipped, and so is everything from a
<code>#</code> to the end of the line.</p>
<h3>Operators and numbers</h3>
<pre>Mass &gt; 5           Mass &gt;= 5          Mass &lt; 0.5
Length &lt;= 380       Material &lt;&gt; Steel  Material = Steel</pre>
<p>A value written as a number (<code>-3</code>, <code>380</code>, <code>6.50</code>) compares
as a number, so <code>Mass &gt; 10</code> is true of 12.5 though "12.5" comes before "10" as
text; other values compare as text.</p>
<h3>Patterns: LIKE</h3>
<p>LIKE matches a pattern: a quoted value with <code>%</code> at its start, its end or both.
<code>%</code> stands for any characters.</p>
<pre>Material LIKE "%ron%"     # Cast iron
Material LIKE "%steel"    # Bearing steel, Spring steel
Supplier LIKE "Hart%"</pre>
<p>The quotes matter: written without them, <code>Material LIKE %ron%</code> loses its
<code>%</code> signs (they are no part of the language and are skipped), leaving
<code>Material LIKE ron</code>, which is no pattern and is refused with "Invalid use of LIKE
operator."</p>
<h3>Dates</h3>
<p>A date is eight characters, day, month and year, two digits each:
<code>31-12-94</code>. Dates compare by year, then month, then day; the year is not widened,
so 99 comes after 00.</p>
<pre>Received &gt;= 01-01-95 AND Received &lt;= 30-06-95</pre>
<p>A date of another length, such as <code>1-1-95</code>, gives "Wrong Date format".</p>
<h3>NOT, AND, OR and parentheses</h3>
<pre>Material = Steel AND Mass &lt; 0.5
Material = Steel OR Material = Copper
NOT Material = Steel
(Material = Steel OR Material = "Cast iron") AND NOT Finish = Painted</pre>
<p>NOT binds tightest, then AND, then OR, so <code>a OR b AND c</code> means
<code>a OR (b AND c)</code>; use parentheses to say otherwise. <code>&amp;</code> may be
written for AND and <code>/</code> for OR.</p>
<h3>Values from the card and the blackboard</h3>
<p><code>!</code> takes values from the object on the front card, <code>?</code> from the
<a href="topic:400">blackboard</a>:</p>
<pre>Material = !Material      # the same material as the card's object
Finish = !Material        # a finish equal to one of the card's Material values
Supplier = ?Supplier      # a supplier on the blackboard
Supplier = ?Preferred     # a supplier equal to a blackboard value of Preferred</pre>
<p>Before a name, the doubled markers are short for the same name on both sides:
<code>!!Material</code> is <code>Material = !Material</code>, and <code>??Supplier</code> is
<code>Supplier = ?Supplier</code>. When the card's object or the blackboard has no value for
the name you get message 35 or 36; a query link may instead ask for the missing blackboard
values (see <a href="topic:1004">prompts</a>).</p>
<h3>The pseudo names</h3>
<p>Three names stand for the object's own fields when the dataset has no attribute of that
name: <code>_description</code>, <code>_foreground</code> (the foreground frame, by its name or
number) and <code>_background</code> (the background file's stored name). They take = only,
and not <code>?</code>:</p>
<pre>_description = "Hex bolt M8 x 25"
_background = "PLOTS\DRILL.HPG"
_foreground = "DRILL.FRM"
_foreground = 1</pre>
<p>To find descriptions by a part of their text, use the <a href="topic:201">filter</a>.</p>)html"},

    {1003, "Narrowing, undo, reset and the filter", "narrow undo reset filter search list steps",
     R"html(<p>Each query or filter <i>narrows</i> the search list: with <b>Apply to current
search list</b> ticked (the default), only the objects already listed are searched, so queries
add up step by step. Untick it to search the whole dataset instead.</p>
<ul>
<li><a href="topic:202">Undo</a> brings back the list before the last step.</li>
<li><a href="topic:203">Reset</a> lists every object again and forgets the steps.</li>
<li><a href="topic:201">Filter</a> narrows without typing a query: pick a name, then one or
more of its values (or descriptions, in the search window's order); the objects having any of
them stay.</li>
</ul>
<p>A query that finds nothing leaves the list as it was ("No matching objects found : search
ignored").</p>)html"},

    {1004, "Links, query links and prompts", "link hot spot query link prompt direct follow",
     R"html(<p>A hot spot's action says what a click on it does:</p>
<ul>
<li><b>Direct</b> link: shows the linked object on the same card. Backtrack returns.</li>
<li><b>Query</b> link: runs a stored <a href="topic:1002">query</a>. Its options say whether
it narrows the current search list or the whole dataset, and whether the first object found is
shown on the card (otherwise only the search window changes).</li>
<li><b>Prompt</b>: asks you to pick values of a name and puts them on the
<a href="topic:400">blackboard</a>, in place of that name's earlier values. Queries with
<code>?</code> then use them.</li>
</ul>
<p>A query link with <b>Prompt for missing blackboard data</b> asks for the values of a
<code>?</code> name that the blackboard lacks, instead of failing.</p>
<p>Links are made on the <a href="topic:300">single-edit card</a> with the spot tool.</p>)html"},

    {1005, "The editing commands", "edit delete starter attributes names values spares foreground background",
     R"html(<p>Besides the <a href="topic:300">single-edit card</a>, the Edit menu changes many
objects at once; with <a href="topic:405">Confirm Multiple Edits</a> checked each asks
first.</p>
<ul>
<li>Objects: Delete, Set Starter (the object that opens with the dataset).</li>
<li>Foregrounds: Load, Clear, Delete.</li>
<li>Backgrounds: Load, Clear.</li>
<li>Attributes: Add, Remove, Edit Name, Edit Value, Secondary, Use as Description, Delete All
Spares (names, values and pairs no object uses).</li>
</ul>
<p>They act on the objects of the search list: narrow it first with a
<a href="topic:1002">query</a> or the <a href="topic:201">filter</a>. Each command's page is
shown by Shift+F1 and then the command.</p>)html"},

    {1006, "Export and print", "export print text csv cdf layout printer columns",
     R"html(<p><a href="topic:108">Export</a> writes objects to a text file. Tick the
attributes to write under "Which attributes ?" (the description and the background file may be
written too) and choose a layout:</p>
<ul>
<li><b>Comma separated</b> fields, for a spreadsheet or another database;</li>
<li><b>Fixed width</b> columns, to read as a table;</li>
<li><b>Tabbed</b> columns;</li>
<li>a <b>paragraph</b> per object, each value under its name.</li>
</ul>
<p>The objects are written in the order of their descriptions, with a header line of the
attribute names unless you leave it out. <a href="topic:106">Print</a> sends the same lists to
the printer set up with <a href="topic:107">Print Setup</a>. Both take the search list's
objects: narrow it first to export a part of the dataset.</p>
<p>The command-line tool exports as well: <code>kenmo-tool export demo.duv -o parts.csv
--layout C --all-names --query 'Material = Steel'</code> (see <code>kenmo-tool export
--help</code>).</p>)html"},

    {1007, "Settings and KENMO.INI", "settings ini options configuration toolbar blackboard",
     R"html(<p>The program keeps its settings in KENMO.INI (<code>~/.config/kenmo/KENMO.INI</code>,
or the file named by the environment variable <code>KENMO_INI</code>), a text file of sections
in brackets and <code>Key=value</code> lines. It is written when the program closes (after
asking, when options changed).</p>
<ul>
<li><b>[Options]</b>: the Options menu's check marks (Case, ShowBackgrounds, ...), Trace (Save
As writes a plain text copy), MaxBits and MaxImagePixels for images.</li>
<li><b>[Recent Files]</b>: File1 to File4, the File menu's last four datasets, exactly as
their names were typed.</li>
<li><b>[Toolbar]</b>: which buttons cards have (Search, Details, Snapshot, PlusMinus,
Backtrack, Launch, Status, Close=word) and MenuObject, the description of the object the Menu
button goes to.</li>
<li><b>[Blackboard Pairs]</b>: the <a href="topic:400">blackboard</a>'s contents.</li>
</ul>
<p><code>kenmo-tool settings</code> shows the settings as the program reads them.</p>)html"},

    {1008, "Messages", "message error warning problem what to do",
     R"html(<p>Every message the program shows, with what to do about it. Errors are titled
"KENMO : Error", warnings "KENMO : Warning". Where the program knows the file a message is
about, the box names it under the message.</p>)html"},

    // ---- File menu --------------------------------------------------------------------------
    {100, "Opening a dataset", "open file dataset duv cdf recent",
     R"html(<p><b>File &gt; Open</b> (Ctrl+O) chooses a dataset file: a .duv dataset, or a
.cdf table to import. A modified dataset is offered for saving first. The name is used exactly
as you chose or typed it; a dataset's stored file names (backgrounds, links) are found without
regard to case. The last four datasets are at the foot of the File menu.</p>
<p>The program can also be started with a dataset: <code>kenmo report</code> opens
<code>report.duv</code> in the current directory.</p>)html"},
    {101, "Appending a dataset", "append merge file",
     "<p><b>File &gt; Append</b> adds the objects of another dataset file to the open one. Their "
     "IDs and foreground numbers follow the ones already loaded, and names, values and pairs that "
     "exist take in the new ones. The dataset keeps its name and starter object and is marked "
     "modified; the search list becomes the whole dataset. When the appended file is in another "
     "folder, the background names of the objects already loaded are changed so that they still "
     "reach their files. If the file cannot be read, the dataset is closed; the files on disk "
     "stay as they were.</p>"},
    {102, "Clearing the dataset", "clear close empty",
     R"html(<p><b>File &gt; Clear</b> closes the dataset (offering to save it when changed)
and leaves the program empty.</p>)html"},
    {103, "Restarting", "restart reset search",
     "<p><b>File &gt; Restart</b> closes every card, resets the search list to the whole dataset "
     "and opens the starter object.</p>"},
    {104, "Saving", "save write file backup bak",
     R"html(<p><b>File &gt; Save</b> (Ctrl+S) writes the dataset to its file; the previous
file is kept with the extension .bak. A dataset not yet saved as .duv asks for a name.</p>)html"},
    {105, "Saving under another name", "save as write file name",
     R"html(<p><b>File &gt; Save As</b> writes the dataset to a file you choose, under exactly
the name you typed (upper and lower case kept). With the Trace setting on it writes a plain
text copy instead (see <a href="topic:1007">KENMO.INI</a>).</p>)html"},
    {106, "Printing an object list", "print printer list pdf cancel page",
     "<p><b>File &gt; Print</b> (Ctrl+P) opens <b>Print Options</b>: choose the attributes "
     "(<b>Select All</b> takes every one), whether to include attribute names, the description "
     "and the background name, the layout (comma separated fields, fixed width columns or a "
     "paragraph per object) and whether to print the search list or the whole dataset. Then "
     "<b>Print</b> opens the print dialog: choose a printer, or <b>Print to File (PDF)</b> to "
     "make a PDF file. Lines too long for the page wrap within it, and a full page starts a new "
     "one.</p><p>While the job runs, the <b>Printing</b> box shows the printer, where the job "
     "goes and the page being printed. <b>Cancel</b> stops after that page; what was printed "
     "stays printed and the Print Options dialog stays open.</p>"
     "<p>From the command line: <tt>kenmo-tool export DATASET --print -o list.pdf</tt> prints "
     "the same pages to a PDF file (<tt>--page letter</tt> for US Letter paper).</p>"},
    {107, "Printer set-up", "print setup printer paper orientation",
     "<p><b>File &gt; Print Setup</b> chooses the paper, its orientation and margins. The choice "
     "stays in effect for every print job until the program ends.</p>"},
    {108, "Exporting an object list", "export text layout file cdf csv",
     "<p><b>File &gt; Export</b> (Ctrl+E) opens <b>Export Options</b>, with the choices of "
     "printing (see Printing an object list) and one more layout, tabbed columns. "
     "<b>Export</b> asks for a file name (<b>Export As</b>, .cdf or .csv) and writes one line per "
     "object with CR LF line ends: comma separated fields in double quotes, fixed width columns, "
     "tab separated columns, or a paragraph per object. With attribute names included, the "
     "first line names the columns, and paragraphs label each value. Nothing to output is "
     "refused: choose at least one attribute, or include the description or background.</p>"},
    {109, "Summary information", "summary statistics figures print",
     "<p>Shows the dataset's figures: objects, names, values, pairs and list nodes. "
     "<b>Print</b> prints the same figures through the print dialog.</p>"},
    {110, "Leaving the program", "exit quit close",
     R"html(<p><b>File &gt; Exit</b> closes KENMO, offering to save a modified dataset and
changed options.</p>)html"},

    // ---- Search window ----------------------------------------------------------------------
    {200, "The search window", "search window query list show object",
     R"html(<p>The search window lists the search list: the objects you are working with,
sorted by description (the first 499 are shown). Double-click an entry, or select it and press
<b>Show Object</b>, to show it on a card; with <b>In a new card</b> ticked it opens a card of
its own. Its menu: <a href="topic:201">Filter</a>, <a href="topic:204">Query</a>,
<a href="topic:202">Undo</a>, <a href="topic:203">Reset</a> and <a href="topic:205">Hide</a>.
See <a href="topic:1003">Narrowing, undo, reset and the filter</a>.</p>
<p><b>Steps</b>, at the right of the status line, shows how the list was narrowed: the whole
dataset, then one row per query or filter with the number of objects it left. Double-click a
row to go back to it (one Undo per step below it); Reset empties the list of steps.</p>)html"},
    {201, "Filter", "filter names values narrow description",
     R"html(<p>The Filter dialog lists the names the search list's objects have, and the
pseudo names. Pick a name, then one or more values (descriptions are listed in the search
window's order) and press Filter: the objects with any of those values stay. The number at
the right of each value is how many objects of the search list have it; <b>Sort values by
count</b> puts the commonest first.</p>)html"},
    {202, "Undo", "undo search step back",
     R"html(<p>Brings back the search list as it was before the last query or filter.</p>)html"},
    {203, "Reset", "reset search list all objects",
     R"html(<p>Lists every object of the dataset again.</p>)html"},
    {204, "The Query dialog", "query dialog search string apply saved save",
     R"html(<p>Type a query of up to 900 characters (the field wraps long ones; the dialog can
be widened) and press Search or Enter. See <a href="topic:1002">The query language</a> for what
to type.</p>
<p><b>Save...</b> keeps the query under a name you choose; <b>Saved</b> lists the kept queries,
and choosing one puts it in the field. They are kept in section [Saved Queries] of KENMO.INI,
and <tt>kenmo-tool query DATASET --saved NAME</tt> runs one from a script.</p>)html"},
    {205, "Hide", "hide search window",
     R"html(<p>Hides the search window; Search in the main menu shows it again.</p>)html"},
    {206, "Show Object", "show object card open",
     R"html(<p>Shows the selected object on a card (the front card, or a new one).</p>)html"},
    {207, "In a new card", "new card option",
     R"html(<p>When ticked, Show Object opens another card rather than changing the front
one.</p>)html"},

    // ---- Edit menu --------------------------------------------------------------------------
    {300, "Single edit", "edit object single card spot snap undo tools",
     R"html(<p><b>Edit &gt; Single Edit</b> (F2) opens the single-edit card: one object, its
foreground frame and its background, changed and saved together. Its menu loads and saves them
(<a href="topic:302">Object</a>, <a href="topic:306">Foreground</a>, Background, <a
href="topic:313">Attributes</a>) and sets the snap.</p>
<h3>Its tools</h3>
<ul>
<li><b>Spot tool</b>: drag a rectangle to make a hot spot; double-click a spot to edit its
style, text and action (<a href="topic:1004">links</a>); drag a spot to move it.</li>
<li><b>Line tool</b>: draws lines on the frame.</li>
<li><b>Delete tool</b>: click a spot to remove it.</li>
</ul>
<p><b>Snap</b> (1 to 25) makes corners fall on a grid of that many pixels, so spots line up.
<b>Ctrl+Z</b> takes back the last spot change (up to 50). The changes are kept only when you
save the object and the frame.</p>)html"},
    {302, "Loading an object", "load object single edit",
     R"html(<p><b>Object &gt; Load</b> on the single-edit card chooses an object of the search
list to edit; its foreground frame comes with it. Unsaved changes are offered for saving
first.</p>)html"},
    {303, "Clearing the edited object", "clear object single edit new",
     R"html(<p><b>Object &gt; Clear</b> on the single-edit card starts a new, empty object
(unsaved changes are offered for saving first).</p>)html"},
    {304, "Saving an object", "save object description new entry",
     R"html(<p><b>Object &gt; Save</b> stores the edited object with the description you type.
With <b>New entry</b> ticked it becomes a new object with the lowest free ID; otherwise it
replaces the object of its ID. Double quotes and accented characters cannot be used.</p>)html"},
    {306, "Loading a foreground", "load foreground frame overlay",
     R"html(<p><b>Foreground &gt; Load</b> chooses one of the dataset's foreground frames for
the edited object; its spots can then be changed.</p>)html"},
    {307, "Clearing the foreground", "clear foreground frame single edit",
     R"html(<p><b>Foreground &gt; Clear</b> on the single-edit card takes the foreground frame
off the edited object (unsaved frame changes are offered for saving first).</p>)html"},
    {308, "Saving a foreground", "save foreground frame name new entry",
     R"html(<p><b>Foreground &gt; Save</b> stores the frame under the name you type. With
<b>New entry</b> ticked it becomes a new frame for this object; otherwise it replaces the stored
frame, for every object that uses it.</p>)html"},
    {310, "Loading a background", "load background file single edit",
     R"html(<p><b>Background &gt; Load</b> on the single-edit card chooses the edited object's
background file. Its name is stored relative to the dataset's directory when it lies below
it.</p>)html"},
    {311, "Clearing the background", "clear background single edit",
     R"html(<p><b>Background &gt; Clear</b> takes the background file off the edited
object.</p>)html"},
    {312, "Editing the background", "edit background file program",
     R"html(<p><b>Background &gt; Edit</b> opens the background file in the program the
desktop has for it.</p>)html"},
    {313, "Editing attributes", "attributes pairs names values edit",
     R"html(<p><b>Attributes</b> lists the edited object's name = value pairs. Choose or type
a name and a value and press <b>Add to Pairs</b> (new names, values and pairs are made in the
dataset); select pairs and press <b>Remove</b> to take them off. <b>OK</b> gives the object
the listed pairs.</p>)html"},
    {314, "Adding a pair to many objects", "add attribute pair many objects edit",
     "<p><b>Edit &gt; Attributes &gt; Add</b> chooses objects of the search list (at most 500), "
     "then a name and a value, typed or picked; every chosen object that lacks the pair gets "
     "it. The confirmation says how many objects will change. The same from a script: "
     "<tt>kenmo-tool edit DATASET -o OUT --query Q --add NAME=VALUE</tt>.</p>"},
    {315, "Removing pairs from many objects", "remove attribute pair many objects edit",
     "<p><b>Edit &gt; Attributes &gt; Remove</b> takes the chosen values of a name from the "
     "chosen objects. A pair no object holds any more is spare until <b>Delete All "
     "Spares</b>.</p>"},
    {316, "Attribute as description", "description attribute use many objects",
     "<p><b>Use as Description</b> gives each chosen object the value of its pair of the chosen "
     "name as its description; objects without that name keep theirs.</p>"},
    {317, "The starter object", "starter object open first",
     "<p><b>Set Starter</b> chooses the object shown when the dataset is opened; <b>None</b> "
     "shows none.</p>"},
    {318, "Deleting spare attributes", "spare unused attributes delete",
     "<p><b>Delete All Spares</b> deletes every pair no object holds, then every name and value "
     "left without pairs.</p>"},
    {319, "Renaming and merging names", "rename merge name attribute edit",
     "<p><b>Edit Name</b> renames an attribute name everywhere. When the new name exists "
     "already the two are merged: pairs that become identical become one, and no object holds "
     "a pair twice. With <b>Update foregrounds</b> the hot-spot texts and queries follow. The "
     "dialog stays open for more renames. From a script: <tt>kenmo-tool rename DATASET -o OUT "
     "--name OLD NEW</tt>.</p>"},
    {320, "The background's type", "background type file kind",
     R"html(<p><b>Background &gt; Type</b> says what kind of file the background is, where its
extension does not tell.</p>)html"},
    {331, "Snap 1", "snap grid spot", R"html(<p>Spot corners fall on every pixel (no
snap). See <a href="topic:300">Single edit</a>.</p>)html"},
    {335, "Snap 5", "snap grid spot", R"html(<p>Spot corners fall on a 5-pixel grid. See <a
href="topic:300">Single edit</a>.</p>)html"},
    {340, "Snap 10", "snap grid spot", R"html(<p>Spot corners fall on a 10-pixel grid. See <a
href="topic:300">Single edit</a>.</p>)html"},
    {345, "Snap 15", "snap grid spot", R"html(<p>Spot corners fall on a 15-pixel grid. See <a
href="topic:300">Single edit</a>.</p>)html"},
    {350, "Snap 20", "snap grid spot", R"html(<p>Spot corners fall on a 20-pixel grid. See <a
href="topic:300">Single edit</a>.</p>)html"},
    {355, "Snap 25", "snap grid spot", R"html(<p>Spot corners fall on a 25-pixel grid. See <a
href="topic:300">Single edit</a>.</p>)html"},

    {321, "Giving many objects a foreground", "foreground load many objects",
     "<p><b>Foregrounds &gt; Load</b> gives the chosen objects a stored foreground frame.</p>"},
    {322, "Clearing foregrounds", "foreground clear many objects",
     "<p><b>Foregrounds &gt; Clear</b> takes the chosen objects' foregrounds away.</p>"},
    {323, "Giving many objects a background", "background load many objects file type",
     "<p><b>Backgrounds &gt; Load</b> gives the chosen objects a background file, stored "
     "relative to the dataset's folder when it lies inside it, with the file type you "
     "confirm.</p>"},
    {324, "Clearing backgrounds", "background clear many objects",
     "<p><b>Backgrounds &gt; Clear</b> takes the chosen objects' backgrounds away.</p>"},
    {326, "Renaming and merging values", "rename merge value combination edit",
     "<p><b>Edit Value</b> renames the chosen value of the chosen name only, or, with "
     "<b>Replace this value for ALL names</b>, under every name. A value that exists already "
     "is merged after a question. From a script: <tt>kenmo-tool rename DATASET -o OUT --value "
     "OLD NEW</tt> or <tt>--pair NAME VALUE NEW</tt>.</p>"},
    {327, "Primary and secondary names", "secondary primary names attributes",
     "<p><b>Secondary</b> sorts the attribute names into primary and secondary ones; lists that "
     "honour <b>Show Secondary Entries</b> leave the secondary ones out while it is off. With "
     "every name on one side no distinction is made.</p>"},
    {399, "Undoing an edit", "undo edit rename merge back ctrl+z",
     "<p><b>Edit &gt; Undo</b> (Ctrl+Z in the main and search windows) takes back the last edit "
     "of many objects, rename or merge as one step, with the search list as it was then. There "
     "is one step; it is forgotten when the dataset is saved or changed in another way.</p>"},

    // ---- Blackboard and options -------------------------------------------------------------
    {400, "The blackboard", "blackboard values pairs prompt",
     R"html(<p>The blackboard holds name = value pairs of your choice, kept between sessions
in KENMO.INI. Queries read it with <code>?</code> (<code>Material = ?Material</code>,
<code>??Material</code>, see <a href="topic:1002">the query language</a>) and prompts fill it
(see <a href="topic:1004">prompts</a>).</p>
<p><b>Blackboard..</b> in the main menu opens it. Choose a name under <b>Names</b> and a value
under <b>Values</b> (or type them; <b>List all values</b> lists every value of the dataset,
whatever its name) and press <b>Add to Pairs</b>; select pairs under <b>Pairs</b> and
press <b>Remove</b> to take them off. <b>OK</b> puts the listed pairs on the blackboard, and
the cards showing blackboard values are redrawn.</p>
<p>Example: put Supplier = Hartmann Werkzeug on the blackboard, then query
<code>??Supplier</code> to list that supplier's parts.</p>)html"},
    {401, "Case sensitive search", "case search option",
     R"html(<p>When checked, names and values in queries are matched with regard to case.</p>)html"},
    {402, "Showing backgrounds", "background option image size maximagepixels",
     R"html(<p>When checked, cards draw their objects' background files.</p>
<p>A raster image with more pixels than the <b>MaxImagePixels</b> setting allows (section
[Options] of KENMO.INI, default 268435456, that is 16384 x 16384) is not drawn: a box names its
size instead. Raise the setting to show larger images, at the cost of the memory they
need.</p>)html"},
    {403, "Showing foregrounds", "foreground option",
     R"html(<p>When checked, cards draw their foreground frames and text.</p>)html"},
    {404, "Secondary entries", "secondary option attributes",
     R"html(<p>When checked, secondary attribute names are listed too.</p>)html"},
    {405, "Confirming multiple edits", "confirm multiple edit option",
     R"html(<p>When checked, edits of many objects at once ask before they are made.</p>)html"},
    {406, "Text defaults", "text defaults font colour",
     R"html(<p>Sets the style, layout and colours new card text gets.</p>)html"},
    {407, "Image filters", "image filters png jpeg webp miscellaneous bitmap",
     "<p>When checked, cards draw miscellaneous bitmaps (file type 770): PNG, JPEG (baseline "
     "and progressive) and WebP pictures, with the same colour reduction (<b>MaxBits</b>, "
     "<b>Dither</b>) as other raster backgrounds. The file-type list and the Load Background "
     "File dialog then offer these types too. The option is the <b>UseISVBFilters</b> setting "
     "of KENMO.INI; when it is off such a background shows a message instead.</p>"
     "<p>Miscellaneous vector files (type 4353) are not drawn: a binary CGM file gives the "
     "message \"This CGM file cannot be drawn\".</p>"},

    // ---- Help ---------------------------------------------------------------------------------
    {500, "Help contents", "help contents", R"html(<p>Shows the contents of these pages.</p>)html"},
    {501, "Searching the help", "help search keyword",
     R"html(<p>Lists the pages about a keyword you type, such as query, LIKE or
blackboard.</p>)html"},
    {502, "How to use help", "help use f1",
     R"html(<p>F1 shows the contents; Shift+F1 and then a command shows the command's
page.</p>)html"},
    {503, "About KENMO", "about version",
     R"html(<p>Shows the version and the machine's figures.</p>)html"},

    // ---- Cards ----------------------------------------------------------------------------------
    {600, "Cards", "card window object background stack hot spot tab enter",
     R"html(<p>A card shows one object: its background, its foreground frame and a toolbar.
Double-click an entry of the <a href="topic:200">search window</a>, or press <b>Show
Object</b>, to show it; with <b>In a new card</b> checked it opens in a card of its own.</p>
<h3>The toolbar</h3>
<ul>
<li><a href="topic:601">Previous</a> and <a href="topic:602">Next</a> step through the search
list.</li>
<li><a href="topic:605">Backtrack</a> goes back along the links you followed; the card
remembers ten objects (the number in its status box).</li>
<li><a href="topic:608">Zoom in</a> and <a href="topic:609">zoom out</a> enlarge part of a
drawing.</li>
<li><a href="topic:614">Snapshot</a> copies the picture, <a href="topic:606">Details</a> lists
the object's data, <a href="topic:615">Launch</a> opens the background in its own program, <a
href="topic:616">Search</a> and <a href="topic:617">Menu</a> bring back the search window and
the menu object.</li>
</ul>
<p>The status box shows B when the object has a background file, F when it has a foreground
frame (a red square when the frame has spots to click) and S on the starter object.</p>
<h3>Hot spots</h3>
<p>Framed areas, buttons and red spots on the frame are <i>hot spots</i>: the pointer turns to
a hand over them and a click follows their <a href="topic:1004">link</a>. Without the mouse,
Tab and Shift+Tab move from one hot spot to the next and Enter follows the one marked. Scroll
large pictures with the scroll bars, the arrow keys, Page Up/Down and Home/End.</p>)html"},
    {601, "Previous object", "previous card step search list",
     R"html(<p>Shows the object before this one in the search window's list.</p>)html"},
    {602, "Next object", "next card step search list",
     R"html(<p>Shows the object after this one in the search window's list.</p>)html"},
    {605, "Backtrack", "backtrack back card stack",
     R"html(<p>Goes back to the object this card showed before it followed a link, and brings
back the search list that was current then.</p>)html"},
    {606, "Details", "details card object data",
     R"html(<p>Lists the card's object: its ID, description, files and attributes.</p>)html"},
    {607, "Closing a card", "close card", R"html(<p>Closes the card.</p>)html"},
    {608, "Zooming in", "zoom in enlarge plot",
     R"html(<p>Press the button, then drag a rectangle over the part of the drawing to
enlarge. Only plots and metafiles zoom.</p>)html"},
    {609, "Zooming out", "zoom out whole drawing",
     R"html(<p>Shows the whole drawing again.</p>)html"},
    {610, "The spot tool", "spot tool hot spot draw",
     R"html(<p>On the single-edit card: drag to make a hot spot, double-click one to edit it,
drag one to move it. See <a href="topic:300">Single edit</a>.</p>)html"},
    {611, "The delete tool", "delete tool spot",
     R"html(<p>On the single-edit card: click a hot spot to delete it (Ctrl+Z brings it
back).</p>)html"},
    {612, "The line tool", "line tool draw",
     R"html(<p>On the single-edit card: drag to draw a line on the frame.</p>)html"},
    {614, "Snapshot", "snapshot copy clipboard picture",
     R"html(<p>Copies the card's picture, as far as it is on the screen, to the
clipboard.</p>)html"},
    {615, "Launch", "launch open program application",
     R"html(<p>Opens the background file with the application the desktop associates with
it, or starts it when it is a program (after asking, the first time in a session).</p>)html"},
    {616, "Search window", "search window show",
     R"html(<p>Brings the search window to the front.</p>)html"},
    {617, "Menu object", "menu object home",
     R"html(<p>Goes to the dataset's menu object (Toolbar/MenuObject in KENMO.INI), resetting
the search list to every object.</p>)html"},
});

}  // namespace

// The span refers to the static table itself, so nothing is copied and it stays valid for the
// whole run. The order is part of what callers get: helpHtmlFiles writes its files and its command
// list in this order, with the contents first.
std::span<const HelpTopic> helpTopics() { return kTopics; }

// Always gives a page, so callers need no test for a missing one. The reference points into the
// static table and may be kept.
const HelpTopic& helpTopicFor(int context) {
  // The rows are grouped by subject and not sorted by number: 1000 to 1008 stand before 100, and
  // 331 to 355 before 321. A search by halves would therefore miss pages, so the rows are tried
  // one after another. If a number stood twice, the first row would win.
  for (const HelpTopic& t : kTopics) {
    if (t.context == context) return t;
  }
  // A number without a page, such as 700, leads to the contents, from where the reader can go on.
  return kTopics.front();
}

// Returns a string of its own, so a caller can add to it without changing the table, as
// helpHtmlFiles does with the contents page. Links are still in the topic: form here; whoever
// shows or saves the body has to resolve them.
std::string topicBodyHtml(const HelpTopic& topic) {
  std::string body(topic.body);
  // The messages page has only its introduction in the table. The list is added here so that it
  // follows the message texts and the advice without a second copy to maintain. It is built again
  // at each call for this page, and other pages do not pay for it.
  if (topic.context == kMessagesTopic) body += messageListHtml();
  return body;
}

}  // namespace kenmo::ui
