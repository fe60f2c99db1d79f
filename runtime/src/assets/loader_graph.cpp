// Checks over the whole set: fonts named by text, symbols placed inside
// themselves, and the order symbols are registered in.
#include <algorithm>
#include <cmath>

#include "assets/loader.h"

namespace rt::assets {

// The symbols a symbol places, with the field that names each.
std::vector<std::pair<std::string, std::string>> Loader::refsOf(const SymbolDef& d) {
  std::vector<std::pair<std::string, std::string>> r;
  if (auto* c = std::get_if<ClipSymbol>(&d.body))
    for (size_t i = 0; i < c->placements.size(); ++i)
      if (!c->placements[i].symbol.empty())
        r.emplace_back(c->placements[i].symbol, "children[" + std::to_string(i) + "].symbol");
  if (auto* b = std::get_if<ButtonSymbol>(&d.body)) {
    const std::pair<const std::string*, const char*> states[] = {
        {&b->up, "up"}, {&b->over, "over"}, {&b->down, "down"}, {&b->hit, "hit"}};
    for (auto& [s, f] : states)
      if (!s->empty()) r.emplace_back(*s, f);
  }
  return r;
}

// A symbol that contains itself would build forever. Also orders the
// symbols so that every symbol comes after the ones it places.
void Loader::checkCyclesAndOrder() {
  const size_t n = out_.symbols.size();
  std::vector<int> state(n, 0);  // 0 new, 1 on the stack, 2 done
  std::vector<size_t> order;
  order.reserve(n);
  std::vector<std::string> stack;
  std::function<void(size_t)> visit = [&](size_t i) {
    state[i] = 1;
    stack.push_back(out_.symbols[i].name);
    for (auto& [r, field] : refsOf(out_.symbols[i])) {
      auto it = index_.find(r);
      if (it == index_.end()) continue;
      if (state[it->second] == 1) {
        std::string loop;
        auto from = std::find(stack.begin(), stack.end(), r);
        for (auto s = from; s != stack.end(); ++s) loop += *s + " -> ";
        loop += r;
        const SymbolDef& d = out_.symbols[i];
        auto o = origins_.find(d.name);
        error(Where{d.sourceFile, d.name, field, ""}, o != origins_.end() ? o->second.line : 0,
              "symbol is placed inside itself (" + loop + ")");
        continue;
      }
      if (state[it->second] == 0) visit(it->second);
    }
    stack.pop_back();
    state[i] = 2;
    order.push_back(i);
  };
  for (size_t i = 0; i < n; ++i)
    if (state[i] == 0) visit(i);
  std::vector<SymbolDef> sorted;
  sorted.reserve(n);
  for (size_t i : order) sorted.push_back(std::move(out_.symbols[i]));
  out_.symbols = std::move(sorted);
}

void Loader::checkFonts() {
  if (fontFamilies_.empty()) return;  // a partial set without fonts
  for (auto& u : fontUses_)
    if (!fontFamilies_.count(u.family))
      error(u.where, u.line,
            "no font symbol provides the family \"" + u.family + "\"" +
                suggestion(u.family, std::vector<std::string>(fontFamilies_.begin(), fontFamilies_.end())));
}

}  // namespace rt::assets
