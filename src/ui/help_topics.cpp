#include "ui/help_topics.h"

#include <array>

namespace kenmo::ui {
namespace {

constexpr std::array kTopics = std::to_array<HelpTopic>({
    {0, "Contents", "contents index help",
     "<p>KENMO opens a dataset of objects, lets you search it with queries, shows objects as "
     "cards and edits them. Choose a topic:</p>"},
    {100, "Opening a dataset", "open file dataset duv",
     "<p><b>File &gt; Open</b> (Ctrl+O) chooses a dataset file (.duv, or a .cdf table to import). "
     "A modified dataset is offered for saving first.</p>"},
    {101, "Appending a dataset", "append merge file",
     "<p><b>File &gt; Append</b> adds the objects of another dataset to the open one.</p>"},
    {102, "Clearing the dataset", "clear close empty",
     "<p><b>File &gt; Clear</b> closes the dataset and leaves the program empty.</p>"},
    {103, "Restarting", "restart reset search",
     "<p><b>File &gt; Restart</b> closes every card, resets the search list to the whole dataset "
     "and opens the starter object.</p>"},
    {104, "Saving", "save write file",
     "<p><b>File &gt; Save</b> (Ctrl+S) writes the dataset; the previous file is kept with the "
     "extension .bak.</p>"},
    {105, "Saving under another name", "save as write file",
     "<p><b>File &gt; Save As</b> writes the dataset to a file you choose.</p>"},
    {106, "Printing an object list", "print printer list",
     "<p><b>File &gt; Print</b> (Ctrl+P) prints the objects of the search list or the dataset.</p>"},
    {107, "Printer set-up", "print setup printer", "<p>Chooses the printer and its settings.</p>"},
    {108, "Exporting an object list", "export text layout",
     "<p><b>File &gt; Export</b> (Ctrl+E) writes an object list to a text file in one of four "
     "layouts.</p>"},
    {109, "Summary information", "summary statistics figures",
     "<p>Shows the dataset's figures: objects, names, values, pairs and list nodes.</p>"},
    {110, "Leaving the program", "exit quit close",
     "<p><b>File &gt; Exit</b> closes KENMO, offering to save a modified dataset and changed "
     "options.</p>"},
    {200, "The search window", "search query list",
     "<p>The search window lists the objects found; queries and filters narrow the list, Undo "
     "and Reset bring earlier lists back.</p>"},
    {300, "Single edit", "edit object single card",
     "<p>Opens the single-edit card, where one object, its foreground and its background are "
     "edited.</p>"},
    {302, "Loading an object", "load object single edit",
     "<p><b>Object &gt; Load</b> on the single-edit card chooses an object of the search list "
     "to edit; its foreground frame comes with it. Unsaved changes are offered for saving "
     "first.</p>"},
    {304, "Saving an object", "save object description new entry",
     "<p><b>Object &gt; Save</b> stores the edited object with the description you type. With "
     "<b>New entry</b> ticked it becomes a new object with the lowest free ID; otherwise it "
     "replaces the object of its ID. Double quotes and accented characters cannot be used.</p>"},
    {306, "Loading a foreground", "load foreground frame overlay",
     "<p><b>Foreground &gt; Load</b> chooses one of the dataset's foreground frames for the "
     "edited object; its spots can then be changed.</p>"},
    {308, "Saving a foreground", "save foreground frame name new entry",
     "<p><b>Foreground &gt; Save</b> stores the frame under the name you type. With <b>New "
     "entry</b> ticked it becomes a new frame for this object; otherwise it replaces the stored "
     "frame, for every object that uses it.</p>"},
    {313, "Editing attributes", "attributes pairs names values edit",
     "<p><b>Attributes</b> lists the edited object's name = value pairs. Choose or type a name "
     "and a value and press <b>Add to Pairs</b> (new names, values and pairs are made in the "
     "dataset); select pairs and press <b>Remove</b> to take them off. <b>OK</b> gives the "
     "object the listed pairs.</p>"},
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
    {400, "The blackboard", "blackboard values",
     "<p>The blackboard holds name = value pairs that queries and card texts can use.</p>"},
    {401, "Case sensitive search", "case search option",
     "<p>When checked, names and values are matched with regard to case.</p>"},
    {402, "Showing backgrounds", "background option image size maximagepixels",
     "<p>When checked, cards draw their objects' background files.</p>"
     "<p>A raster image with more pixels than the <b>MaxImagePixels</b> setting allows (section "
     "[Options] of KENMO.INI, default 268435456, that is 16384 x 16384) is not drawn: a box "
     "names its size instead. Raise the setting to show larger images, at the cost of the "
     "memory they need.</p>"},
    {403, "Showing foregrounds", "foreground option",
     "<p>When checked, cards draw their foreground frames and text.</p>"},
    {404, "Secondary entries", "secondary option attributes",
     "<p>When checked, secondary attribute names are shown too.</p>"},
    {405, "Confirming multiple edits", "confirm multiple edit option",
     "<p>When checked, edits of many objects at once ask before they are made.</p>"},
    {406, "Text defaults", "text defaults font colour",
     "<p>Sets the style, layout and colours of card text.</p>"},
    {503, "About KENMO", "about version", "<p>Shows the version and the machine's figures.</p>"},
    {600, "Cards", "card window object background stack",
     "<p>A card shows one object: its background file, its foreground frame and a toolbar. "
     "Double-click an entry of the search window, or press <b>Show Object</b>, to show it; with "
     "<b>In a new card</b> checked it opens in a card of its own. Each card remembers the last "
     "ten objects it showed (the number in its status box), so Backtrack can go back. The status "
     "box shows B when the object has a background file, F when it has a foreground frame (with "
     "a red square when the frame has spots to click) and S on the starter object. Scroll large "
     "pictures with the scroll bars or the arrow, Page and Home/End keys.</p>"},
    {601, "Previous object", "previous card step search list",
     "<p>Shows the object before this one in the search window's list.</p>"},
    {602, "Next object", "next card step search list",
     "<p>Shows the object after this one in the search window's list.</p>"},
    {605, "Backtrack", "backtrack back card stack",
     "<p>Goes back to the object this card showed before it followed a link, and brings back "
     "the search list that was current then.</p>"},
    {606, "Details", "details card object data",
     "<p>Lists the card's object: its ID, description, files and attributes.</p>"},
    {607, "Closing a card", "close card", "<p>Closes the card.</p>"},
    {608, "Zooming in", "zoom in enlarge plot",
     "<p>Press the button, then drag a rectangle over the part of the drawing to enlarge. Only "
     "plots and metafiles zoom.</p>"},
    {609, "Zooming out", "zoom out whole drawing", "<p>Shows the whole drawing again.</p>"},
    {614, "Snapshot", "snapshot copy clipboard picture",
     "<p>Copies the card's picture, as far as it is on the screen, to the clipboard.</p>"},
    {615, "Launch", "launch open program application",
     "<p>Opens the background file with the application the desktop associates with it, or "
     "starts it when it is a program (after asking, the first time in a session).</p>"},
    {616, "Search window", "search window show", "<p>Brings the search window to the front.</p>"},
    {617, "Menu object", "menu object home",
     "<p>Goes to the dataset's menu object (Toolbar/MenuObject in KENMO.INI), resetting the "
     "search list to every object.</p>"},
});

}  // namespace

std::span<const HelpTopic> helpTopics() { return kTopics; }

const HelpTopic& helpTopicFor(int context) {
  for (const HelpTopic& t : kTopics) {
    if (t.context == context) return t;
  }
  return kTopics.front();
}

}  // namespace kenmo::ui
