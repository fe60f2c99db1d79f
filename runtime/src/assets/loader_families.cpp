// Families: a template of symbols expanded once per member.
#include <algorithm>
#include <cmath>

#include "assets/loader.h"

namespace rt::assets {

// Families produce symbols by substituting each member's parameter values into each template,
// merging the member's patch over the result and passing the expanded tree to buildSymbol.
// expandFamily first reads the parameters, then the members from a list or a table, and only then
// has expandMember work through them one at a time. An error in one member or template leaves the
// others to be expanded.
void Loader::mergePatch(JNode& base, const JNode& patch) {
  // Unless both sides are objects the patch replaces base whole, so arrays are swapped out and not
  // merged item by item.
  if (!base.isObject() || !patch.isObject()) {
    base = patch;
    return;
  }
  for (auto& [k, v] : patch.members) {
    // A null deletes the key: {"x": 1, "y": 2} patched with {"y": null, "z": 3} becomes {"x": 1,
    // "z": 3}.
    if (v.isNull()) {
      base.erase(k);
    } else if (JNode* existing = base.findMut(k); existing && existing->isObject() && v.isObject()) {
      mergePatch(*existing, v);
    } else {
      base.set(k, v);
    }
  }
}

// Booleans are stored as the numbers 1 and 0, so code that tests isNumber takes them for numbers;
// a list, an object or null is refused.
bool Loader::paramValue(const JNode& v, const Where& w, ExprValue& out) {
  if (v.isNumber())
    out = ExprValue{true, v.number, {}};
  else if (v.isString())
    out = ExprValue{false, 0, v.str};
  else if (v.isBool())
    out = ExprValue{true, v.boolean ? 1.0 : 0.0, {}, true};
  else {
    error(w, v.line, std::string("a parameter is a number, a string or true/false, not ") + v.typeName());
    return false;
  }
  return true;
}

// A family that fails one of the early checks adds no symbols and is not listed in out_.families.
// Once its members are being expanded it is listed, even if some of them fail.
void Loader::expandFamily(const JNode& f, const Where& w0) {
  Where w = w0;
  if (!f.isObject()) {
    error(w, f.line, "a family must be an object");
    return;
  }
  checkKeys(f, w, {"name", "about", "params", "key", "members", "table", "symbols"});
  AssetFamily fam;
  fam.file = w.file;
  const JNode* nm = f.find("name");
  if (!nm || !nm->isString() || nm->str.empty()) {
    error(w.at("name"), nm ? nm->line : f.line, "every family needs a name");
    return;
  }
  fam.name = nm->str;
  // Errors from here on carry the family name as their symbol, with field paths that start at the
  // family and not at the document.
  w.symbol = fam.name;
  w.field.clear();
  for (auto& other : out_.families)
    if (other.name == fam.name) {
      error(w.at("name"), nm->line, "family \"" + fam.name + "\" is already defined in " + other.file);
      return;
    }

  FamilyParams fp;
  if (!readFamilyParams(f, w, fp)) return;
  std::vector<JNode> members;
  std::vector<Where> memberWhere;
  if (!readFamilyMembers(f, w, members, memberWhere)) return;

  const JNode* templates = f.find("symbols");
  if (!templates || !templates->isArray() || templates->items.empty()) {
    error(w.at("symbols"), templates ? templates->line : f.line, "a family needs a list of template symbols");
    return;
  }
  // Each template gets an entry, a nameless one an empty string, so that rawNames[ti] and
  // templates.items[ti] stay in step. These are the names before substitution, and "override" and
  // "without" are matched against them.
  std::vector<std::string> rawNames;
  for (auto& t : templates->items) {
    const JNode* tn = t.isObject() ? t.find("name") : nullptr;
    rawNames.push_back(tn && tn->isString() ? tn->str : "");
  }

  std::set<std::string> ids;
  for (size_t mi = 0; mi < members.size(); ++mi)
    expandMember(members[mi], memberWhere[mi], w, fp, *templates, rawNames, fam, ids);
  out_.families.push_back(std::move(fam));
}

// Parameters, in declared order, with defaults (null: required), and the
// parameter that names each member.
bool Loader::readFamilyParams(const JNode& f, const Where& w, FamilyParams& fp) {
  if (const JNode* params = f.find("params")) {
    if (!params->isObject()) {
      error(w.at("params"), params->line, "must map parameter names to their defaults (null when required)");
      return false;
    }
    checkNoRepeats(*params, w.at("params"), "parameter");
    for (auto& [pname, def] : params->members) {
      fp.names.push_back(pname);
      if (def.isNull()) {
        fp.required.insert(pname);
      } else {
        ExprValue v;
        if (paramValue(def, w.at("params").at(pname), v)) fp.defaults[pname] = v;
      }
    }
  }
  if (fp.names.empty()) {
    error(w.at("params"), f.line, "a family needs at least one parameter");
    return false;
  }
  // The first declared parameter names the members unless "key" picks another. When "key" is
  // absent optString succeeds and leaves this value, which the search then finds. A "key" that is
  // not a string is reported and the first parameter stays in use.
  fp.key = fp.names[0];
  if (optString(f, "key", w, fp.key) && std::find(fp.names.begin(), fp.names.end(), fp.key) == fp.names.end()) {
    error(w.at("key"), f.find("key")->line, "\"" + fp.key + "\" is not one of the parameters");
    return false;
  }
  return true;
}

// Fills members and memberWhere in step, one place for each member. Table rows are turned into the
// same kind of object a member list holds, so the later steps deal with a single form.
bool Loader::readFamilyMembers(const JNode& f, const Where& w, std::vector<JNode>& members,
                               std::vector<Where>& memberWhere) {
  const JNode* ml = f.find("members");
  const JNode* table = f.find("table");
  // True when both are given as well as when neither is, so exactly one source is left below.
  if ((ml != nullptr) == (table != nullptr)) {
    error(w, f.line, "a family needs either \"members\" or a \"table\"");
    return false;
  }
  if (ml) {
    if (!ml->isArray()) {
      error(w.at("members"), ml->line, "must be a list of members");
      return false;
    }
    for (size_t i = 0; i < ml->items.size(); ++i) {
      members.push_back(ml->items[i]);
      memberWhere.push_back(w.at("members").index(i));
    }
    return true;
  }
  Where tw = w.at("table");
  if (!table->isObject()) {
    error(tw, table->line, "must be {\"columns\": [...], \"rows\": [[...], ...]}");
    return false;
  }
  checkKeys(*table, tw, {"columns", "rows"});
  const JNode* cols = table->find("columns");
  const JNode* rows = table->find("rows");
  if (!cols || !cols->isArray() || !rows || !rows->isArray()) {
    error(tw, table->line, "needs \"columns\" (parameter names) and \"rows\" (lists of values)");
    return false;
  }
  for (size_t r = 0; r < rows->items.size(); ++r) {
    const JNode& row = rows->items[r];
    Where rw = tw.at("rows").index(r);
    // A row of the wrong length is reported and left out, and the rows after it are still read.
    if (!row.isArray() || row.items.size() != cols->items.size()) {
      error(rw, row.line, "must hold one value per column (" + std::to_string(cols->items.size()) + ")");
      continue;
    }
    JNode m = JNode::makeObject(row.line);
    for (size_t c = 0; c < cols->items.size(); ++c) {
      if (!cols->items[c].isString()) {
        error(tw.at("columns").index(c), cols->items[c].line, "must be a parameter name");
        return false;
      }
      // Columns ["id", "w"] with the row ["a", 10] make {"id": "a", "w": 10}. keyLines grows along
      // with members because errors look up a key's line by the same index.
      m.members.emplace_back(cols->items[c].str, row.items[c]);
      m.keyLines.push_back(row.items[c].line);
    }
    members.push_back(std::move(m));
    memberWhere.push_back(rw);
  }
  return true;
}

// Lays the member's values over the family's defaults and goes on after an error, so that one pass
// reports all bad parameters. overrides and without are set only if the member has those keys, so
// the caller starts them at null; they point into m and are valid only as long as it is.
bool Loader::memberParams(const JNode& m, const Where& mw, const FamilyParams& fp, ParamMap& params,
                          const JNode*& overrides, const JNode*& without) {
  params = fp.defaults;
  bool ok = true;
  checkNoRepeats(m, mw, "parameter");
  for (size_t k = 0; k < m.members.size(); ++k) {
    const auto& [pk, pv] = m.members[k];
    // Both names are taken before the parameter lookup, so a member cannot give a value to a
    // parameter called "override" or "without".
    if (pk == "override") {
      overrides = &pv;
    } else if (pk == "without") {
      without = &pv;
    } else if (std::find(fp.names.begin(), fp.names.end(), pk) == fp.names.end()) {
      error(mw.at(pk), k < m.keyLines.size() ? m.keyLines[k] : pv.line,
            "not a parameter of this family" + suggestion(pk, fp.names));
      ok = false;
    } else {
      ExprValue v;
      if (paramValue(pv, mw.at(pk), v))
        params[pk] = v;
      else
        ok = false;
    }
  }
  // A null default puts nothing into fp.defaults, so a required name is normally present only if
  // the member supplied it.
  for (auto& r : fp.required)
    if (!params.count(r)) {
      error(mw, m.line, "member gives no value for the required parameter \"" + r + "\"");
      ok = false;
    }
  return ok;
}

// The templates a member leaves out.
std::set<std::string> Loader::skippedTemplates(const JNode* without, const Where& mw,
                                               const std::vector<std::string>& rawNames) {
  // Bad entries are reported and passed over, so the member is still expanded without the
  // templates that were named correctly.
  std::set<std::string> skip;
  if (!without) return skip;
  if (!without->isArray()) {
    error(mw.at("without"), without->line, "must list template names");
    return skip;
  }
  for (auto& s : without->items) {
    if (!s.isString() || std::find(rawNames.begin(), rawNames.end(), s.str) == rawNames.end()) {
      error(mw.at("without"), s.line,
            "\"" + (s.isString() ? s.str : std::string("?")) + "\" is not a template of this family" +
                (s.isString() ? suggestion(s.str, rawNames) : ""));
      continue;
    }
    skip.insert(s.str);
  }
  return skip;
}

// The patches a member applies; null when they are not an object.
const JNode* Loader::checkOverrides(const JNode* overrides, const Where& mw, const std::vector<std::string>& rawNames) {
  // Wrong entries are reported but stay in the returned object. An unknown name is never looked up
  // afterwards, and expandMember tests again that a patch is an object before using it.
  if (!overrides) return nullptr;
  if (!overrides->isObject()) {
    error(mw.at("override"), overrides->line, "must map template names to patches");
    return nullptr;
  }
  checkNoRepeats(*overrides, mw.at("override"), "template");
  for (size_t k = 0; k < overrides->members.size(); ++k) {
    const std::string& tname = overrides->members[k].first;
    if (std::find(rawNames.begin(), rawNames.end(), tname) == rawNames.end())
      error(mw.at("override").at(tname), overrides->keyLines[k],
            "not a template of this family" + suggestion(tname, rawNames));
    else if (!overrides->members[k].second.isObject())
      error(mw.at("override").at(tname), overrides->members[k].second.line, "a patch is an object");
  }
  return overrides;
}

void Loader::expandMember(const JNode& m, const Where& mw, const Where& w, const FamilyParams& fp,
                          const JNode& templates, const std::vector<std::string>& rawNames, AssetFamily& fam,
                          std::set<std::string>& ids) {
  if (!m.isObject()) {
    error(mw, m.line, "a member must be an object of parameter values");
    return;
  }
  ParamMap params;
  const JNode* overrides = nullptr;
  const JNode* without = nullptr;
  if (!memberParams(m, mw, fp, params, overrides, without)) return;
  const ExprValue& idv = params[fp.key];
  std::string id = idv.isNumber ? numberToString(idv.number) : idv.text;
  // Ids are compared as text, so a number and a string that print alike count as duplicates. The
  // second member is dropped whole.
  if (!ids.insert(id).second) {
    error(mw.at(fp.key), m.line, "two members with the id \"" + id + "\"");
    return;
  }
  // The two lists grow together, so entry i of fam.symbols holds the symbol names of member i, and
  // back() below is this member's list.
  fam.members.push_back(id);
  fam.symbols.emplace_back();
  Where symW = w;
  // All members share the template's lines, so the place alone would not tell which one failed;
  // error() appends this note to the message.
  symW.note = "(family " + fam.name + ", member " + id + ")";

  const std::set<std::string> skip = skippedTemplates(without, mw, rawNames);
  overrides = checkOverrides(overrides, mw, rawNames);
  for (size_t ti = 0; ti < templates.items.size(); ++ti) {
    const JNode& t = templates.items[ti];
    if (skip.count(rawNames[ti])) continue;
    JNode expanded;
    std::string err;
    int line = t.line;
    if (!substituteTree(t, params, out_.palette, expanded, &err, &line)) {
      error(symW.at("symbols").index(ti), line, err);
      continue;
    }
    if (overrides)
      if (const JNode* patch = overrides->find(rawNames[ti]); patch && patch->isObject()) {
        // The patch goes through the same substitution before the merge, so it can use the
        // member's parameters just as the template does.
        JNode p;
        if (!substituteTree(*patch, params, out_.palette, p, &err, &line)) {
          error(mw.at("override").at(rawNames[ti]), line, err);
          continue;
        }
        mergePatch(expanded, p);
      }
    // Read after the merge, so a name changed by the patch is the one listed. It is recorded
    // before buildSymbol runs, whatever comes of that call.
    const JNode* en = expanded.find("name");
    if (en && en->isString()) fam.symbols.back().push_back(en->str);
    buildSymbol(expanded, symW.at("symbols").index(ti));
  }
}

}  // namespace rt::assets
