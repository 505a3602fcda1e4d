// The program's numbered messages: texts, titles and the lines kenmo-tool prints.
//
// Texts are Windows-1252 bytes, exactly as the program shows them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kenmo {

inline constexpr std::string_view kProgramName = "KENMO";
inline constexpr std::string_view kErrorTitle = "KENMO : Error";
inline constexpr std::string_view kWarningTitle = "KENMO : Warning";
inline constexpr std::string_view kPromptTitle = "KENMO : Prompt";
inline constexpr int kSearchListLimit = 500;  // shown in message 92

// The stored text of `number`, or nothing when the table has none (composites included).
std::optional<std::string_view> storedMessageText(int number);

// True when `number` has a text of its own (stored or composite), not the "Unrecognised error
// number" fallback.
bool hasMessageText(int number);

// The text ReportMessage shows: composite texts for 92, 104, 105 and 5401, the stored text, or
// "Unrecognised error number: %d".
std::string messageText(int number);

// True for the warning class (31..100); everything else, negatives included, is an error.
bool isWarningMessage(int number);

// "KENMO : Warning" for warnings, "KENMO : Error" otherwise.
std::string_view messageTitle(int number);

// One line as the command-line tool reports a message:
// "KENMO : Error (25): Invalid dataset file." (a line feed in the text becomes a space).
std::string messageLine(int number);

}  // namespace kenmo
