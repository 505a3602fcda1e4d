/*
 * Builds the file dialog's filter string from fixed pieces picked by number. One switch chooses
 * between the short list and the three-part long one, and the other adds the extra plot types to
 * either.
 */
#include "render/background_filters.h"

namespace kenmo {

std::string_view backgroundFilterText(int number) {
  switch (number) {
    case 804:
      // Each piece ends with '|', so pieces can be joined directly without breaking the
      // description and pattern pairs. The views point at string literals and stay valid for the
      // whole run.
      return "All files|*.*|ASCII text|*.TXT|CompuServe GIF|*.gif|HPGL plot|*.hp* *.plt|"
             "Program|*.exe|Truevision Targa|*.tga|TIFF|*.tif|Windows bitmap|*.bmp *.dib|"
             "Windows metafile|*.wmf|Windows Write|*.wri|WordPerfect document|*.doc|"
             "Zsoft PCX|*.pcx|";
    case 805:
      return "All files|*.*|Adobe Illustrator|*.ai|ASCII text|*.txt|"
             "AutoShade rendering (RND)|*.rnd|CGM Metafile|*.bin *.cgm *.ctm|"
             "CompuServe GIF|*.gif|DXF (AutoCad exchg.)|*.dxf|Encapsulated Postscript|*.eps|"
             "Harvard Graphics chart|*.cht *ch3|";
    case 810:
      return "Harvard Graph. symbol|*.sym *.sy3|HPGL plot|*.hp* *.plt|JPEG|*.jpg *.jpeg|"
             "Kodak Photo CD|*.pcd|Lotus 123 PIC|*.pic|Macintosh PICT|*.pct|"
             "Micrografx Draw|*.drw|PNG|*.png|Program|*.exe|Truevision Targa|*.tga|TIFF|*.tif|"
             "Windows bitmap|*.bmp *.dib|Windows metafile|*.wmf|";
    case 811:
      return "WebP|*.webp|Windows Write|*.wri|WordPerfect document|*.doc|"
             "WordPerfect graphics|*.wpg|Zsoft PCX|*.pcx|";
    case 808:
      return "ANSYS plots|*.p33|Autotrol S7k plots|*.ok *.pd|";
    default:
      return {};
  }
}

std::string backgroundFilterList(const TypeSwitches& switches) {
  std::string list;
  if (switches.useIsvbFilters == 0) {
    list = backgroundFilterText(804);
  } else {
    list = backgroundFilterText(805);
    list += backgroundFilterText(810);
    list += backgroundFilterText(811);
  }
  // Independent of the choice above: with only this switch set, the result is 804 followed by 808.
  if (switches.undocumented != 0) list += backgroundFilterText(808);
  return list;
}

}  // namespace kenmo
