// The pickers the query and search operations show through the program's windows: the Values
// picker of a blackboard condition and the Name picker.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kenmo {

class QueryPrompts {
 public:
  enum class Outcome { Confirmed, None, Cancelled };
  struct ValuesChoice {
    Outcome outcome = Outcome::Cancelled;
    std::vector<std::size_t> chosen;  // positions in `entries`, in selection order
  };

  virtual ~QueryPrompts() = default;

  // "Values of <name>": `entries` are list-box entries of the name's values. Confirmed with
  // nothing chosen counts as cancelled.
  virtual ValuesChoice pickValues(std::string_view name,
                                  const std::vector<std::string>& entries) = 0;
  // "Attribute Names": the position of the chosen entry, or -1 for none.
  virtual int pickName(const std::vector<std::string>& entries) = 0;
};

}  // namespace kenmo
