/*
 * Keeps the step labels no longer than the search depth: noting a step trims first, then appends
 * the label with the current object count until both match.
 */
#include "query/search_steps.h"

#include <string>

namespace kenmo {

void trimSearchSteps(QueryContext& ctx) {
  const auto depth = static_cast<std::size_t>(ctx.dataset.searchDepth > 0 ? ctx.dataset.searchDepth : 0);
  if (ctx.steps.size() > depth) ctx.steps.resize(depth);
}

void noteSearchStep(QueryContext& ctx, std::string_view label) {
  trimSearchSteps(ctx);
  const Dataset& ds = ctx.dataset;
  while (ctx.steps.size() < static_cast<std::size_t>(ds.searchDepth > 0 ? ds.searchDepth : 0))
    ctx.steps.push_back({std::string(label), ds.searchCount});
}

}  // namespace kenmo
