/*
 * Collects the query options into a separate copy, two from the options record and three from the
 * profile file, with any nonzero number meaning on; later changes to either source do not reach
 * it.
 */
#include "query/query_context.h"

#include "shell/settings.h"

namespace kenmo {

QueryOptions queryOptions(const Options& options, const ProfileFile& ini) {
  QueryOptions q;
  q.caseSensitive = options.caseSensitive != 0;
  q.showSecondaries = options.showSecondaries != 0;
  q.truncateEntriesWarning = readIntSetting(ini, kOptionsSection, "TruncateEntriesWarning") != 0;
  q.truncateValuesWarning = readIntSetting(ini, kOptionsSection, "TruncateValuesWarning") != 0;
  q.blackboardSavePrompt = readIntSetting(ini, kOptionsSection, "BlackboardSavePrompt") != 0;
  return q;
}

}  // namespace kenmo
