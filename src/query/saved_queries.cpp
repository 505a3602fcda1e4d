/*
 * Turns query texts into a one-line quoted form and back, and keeps those forms in one INI
 * section, keyed by name. Saving escapes, checks the length and writes; loading reads and
 * unescapes, so the two conversions must change together. Carriage returns do not survive, as
 * saving drops them.
 */
#include "query/saved_queries.h"

namespace kenmo {
namespace {

constexpr std::size_t kKeyListBuffer = 32768;

}  // namespace

// The four characters a, double quote, b, newline become eight: two outer quotes, a, b and two
// escapes of two characters.
std::string savedQueryForm(std::string_view text) {
  std::string form = "\"";
  for (char c : text) {
    if (c == '"') form += "\\\"";
    else if (c == '\\') form += "\\\\";
    else if (c == '\n') form += "\\n";
    else if (c == '\r') continue;
    else form += c;
  }
  form += '"';
  return form;
}

std::optional<std::string> savedQueryText(std::string_view form) {
  // The file's reader takes the matching quotes away; a form read raw still has them.
  if (form.size() >= 2 && form.front() == '"' && form.back() == '"') form = form.substr(1, form.size() - 2);
  std::string text;
  for (std::size_t i = 0; i < form.size(); ++i) {
    char c = form[i];
    if (c != '\\') {
      text += c;
      continue;
    }
    // Steps onto the escaped character; a form ending in a lone backslash has none and is
    // rejected.
    if (++i == form.size()) return std::nullopt;
    switch (form[i]) {
      case '"': text += '"'; break;
      case '\\': text += '\\'; break;
      case 'n': text += '\n'; break;
      default: return std::nullopt;
    }
  }
  return text;
}

bool saveQuery(ProfileFile& ini, std::string_view name, std::string_view text, Host& host) {
  if (name.empty() || name.find_first_of("=[]\n") != std::string_view::npos) {
    host.reportText("Save Query", "A saved query needs a name without '=', '[', ']' or line breaks.");
    return false;
  }
  std::string form = savedQueryForm(text);
  // The limit applies to the escaped form: 450 double quotes grow to 902 characters and are
  // refused.
  if (form.size() > kMaxSavedQueryForm) {
    host.reportText("Save Query",
                    "This query is too long to be saved: with its quotes and escapes it takes " +
                        std::to_string(form.size()) + " characters, and KENMO.INI keeps " +
                        std::to_string(kMaxSavedQueryForm) + ".");
    return false;
  }
  if (!ini.writeString(kSavedQueriesSection, name, form)) {
    host.reportMessage(6);
    return false;
  }
  return true;
}

std::optional<std::string> savedQuery(const ProfileFile& ini, std::string_view name) {
  // An empty default could not tell an absent name from a saved empty text.
  constexpr std::string_view kMissing = "\x01";
  std::string form = ini.readString(kSavedQueriesSection, name, kMissing, kMaxSavedQueryForm + 1);
  if (form == kMissing) return std::nullopt;
  return savedQueryText(form);
}

std::vector<std::string> savedQueryNames(const ProfileFile& ini) {
  return ini.readKeys(kSavedQueriesSection, kKeyListBuffer).keys;
}

}  // namespace kenmo
