/*
 * Evaluates the small expressions written inside template strings and puts the results into JNode
 * trees. substituteTree walks a tree and hands its strings and keys to substitute, which cuts out
 * the parts in braces and passes each to evalExpr, which runs an ExprParser over it. The parser is
 * a recursive descent that computes while it reads: expr, term and factor are the three levels of
 * precedence and share one position and one nesting depth. A failure returns false up the whole
 * chain; substitute adds the expression to the message and substituteTree adds the line.
 */
#include "assets/expr.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "rt/assets.h"

namespace rt::assets {

std::string formatColor(uint32_t rgb) {
  // Room for exactly '#', six digits and the ending zero; the mask below keeps a set top byte from
  // producing more digits.
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%06X", rgb & 0xFFFFFF);
  return buf;
}

namespace {

// Serves one expression: position, depth and message are not reset between runs. It holds a view
// and references, so the text, the parameters and the palette must outlive it.
class ExprParser {
 public:
  ExprParser(std::string_view s, const ParamMap& p, const Palette& pal) : s_(s), params_(p), palette_(pal) {}

  bool run(ExprValue& out, std::string* error) {
    // expr stops without an error at the first character it cannot use, so the end of the text is
    // checked here: "1 2" reads 1 and then fails with "unexpected '2'".
    bool ok = expr(out) && (space(), pos_ == s_.size() || fail("unexpected '" + std::string(1, s_[pos_]) + "'"));
    if (!ok && error) *error = message_;
    return ok;
  }

 private:
  bool fail(std::string m) {
    if (message_.empty()) message_ = std::move(m);
    return false;
  }
  void space() {
    while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
  }
  bool eat(char c) {
    space();
    if (pos_ < s_.size() && s_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  static std::string text(const ExprValue& v) {
    if (!v.isNumber) return v.text;
    if (v.isBool) return v.number != 0 ? "true" : "false";
    return numberToString(v.number);
  }
  bool needNumber(const ExprValue& v, const char* op) {
    if (v.isNumber) return true;
    return fail(std::string("'") + op + "' needs numbers, got text \"" + v.text + "\"");
  }

  // Lowest precedence, worked from left to right with the running result in out. '+' joins as text
  // as soon as either side is text, so 1 + 2 + 'px' gives "3px" but 'px' + 1 + 2 gives "px12".
  bool expr(ExprValue& out) {
    if (!term(out)) return false;
    while (true) {
      space();
      if (pos_ >= s_.size()) return true;
      char op = s_[pos_];
      if (op != '+' && op != '-') return true;
      ++pos_;
      ExprValue rhs;
      if (!term(rhs)) return false;
      if (op == '+' && (!out.isNumber || !rhs.isNumber)) {
        out = ExprValue{false, 0, text(out) + text(rhs)};
        continue;
      }
      // A '+' with text on either side was handled above, so these checks can fail only for '-',
      // hence the fixed operator name.
      if (!needNumber(out, "-") || !needNumber(rhs, "-")) return false;
      out.number = op == '+' ? out.number + rhs.number : out.number - rhs.number;
      out.isBool = false;
    }
  }

  bool term(ExprValue& out) {
    if (!factor(out)) return false;
    while (true) {
      space();
      if (pos_ >= s_.size()) return true;
      char op = s_[pos_];
      if (op != '*' && op != '/' && op != '%') return true;
      ++pos_;
      ExprValue rhs;
      if (!factor(rhs)) return false;
      char ops[2] = {op, 0};
      if (!needNumber(out, ops) || !needNumber(rhs, ops)) return false;
      // Tested before the division because doubles would carry on with infinity or NaN instead of
      // stopping.
      if ((op == '/' || op == '%') && rhs.number == 0) return fail("division by zero");
      if (op == '*')
        out.number *= rhs.number;
      else if (op == '/')
        out.number /= rhs.number;
      else
        out.number = std::fmod(out.number, rhs.number);
      // Arithmetic turns a boolean into a plain number: true * 1 is written as 1, while true alone
      // stays "true".
      out.isBool = false;
    }
  }

  bool color(const ExprValue& v, uint32_t& rgb) {
    if (!v.isNumber && parseAssetColor(v.text, palette_, rgb)) return true;
    return fail("\"" + text(v) + "\" is not a colour");
  }

  // Entered with the '(' already consumed. The arguments are evaluated before the name is looked
  // at, so an error inside one is reported ahead of an unknown function.
  bool call(const std::string& fn, ExprValue& out) {
    if (++depth_ > kMaxDepth) return fail("expression nested too deeply");
    std::vector<ExprValue> args;
    if (!eat(')')) {
      while (true) {
        ExprValue a;
        if (!expr(a)) return false;
        args.push_back(a);
        if (eat(')')) break;
        if (!eat(',')) return fail("expected ',' or ')' in " + fn + "()");
      }
    }
    // The error returns above skip this decrement, which does no harm since a failure ends the
    // whole parse.
    --depth_;
    auto arity = [&](size_t n) {
      if (args.size() == n) return true;
      return fail(fn + "() takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s"));
    };
    auto allNumbers = [&] {
      for (auto& a : args)
        if (!needNumber(a, fn.c_str())) return false;
      return true;
    };
    out = ExprValue{};
    if (fn == "min" || fn == "max") {
      if (args.empty()) return fail(fn + "() needs arguments");
      if (!allNumbers()) return false;
      out.number = args[0].number;
      for (auto& a : args) out.number = fn == "min" ? std::min(out.number, a.number) : std::max(out.number, a.number);
      return true;
    }
    if (fn == "round" || fn == "floor" || fn == "ceil" || fn == "abs") {
      if (!arity(1) || !allNumbers()) return false;
      double v = args[0].number;
      // Halves go towards positive infinity: 2.5 becomes 3 and -2.5 becomes -2, where std::round
      // would give -3.
      out.number = fn == "round"   ? std::floor(v + 0.5)
                   : fn == "floor" ? std::floor(v)
                   : fn == "ceil"  ? std::ceil(v)
                                   : std::fabs(v);
      return true;
    }
    if (fn == "shade") {
      // shade(colour, amount): amount > 0 lightens towards white, < 0 darkens towards black.
      if (!arity(2)) return false;
      uint32_t c;
      if (!color(args[0], c) || !needNumber(args[1], "shade")) return false;
      double t = std::clamp(args[1].number, -1.0, 1.0);
      uint32_t res = 0;
      // Works on red, green and blue in turn, moving each by the share t of its distance to 255,
      // or to 0 when t is negative. For #204060 and 0.5 the channels 32, 64 and 96 become 143.5,
      // 159.5 and 175.5, rounded to #90A0B0; with -0.5 the result is #102030.
      for (int sh = 16; sh >= 0; sh -= 8) {
        double ch = (c >> sh) & 0xFF;
        ch = t >= 0 ? ch + (255 - ch) * t : ch * (1 + t);
        res |= static_cast<uint32_t>(std::lround(std::clamp(ch, 0.0, 255.0))) << sh;
      }
      out = ExprValue{false, 0, formatColor(res)};
      return true;
    }
    if (fn == "mix") {
      if (!arity(3)) return false;
      uint32_t a, b;
      if (!color(args[0], a) || !color(args[1], b) || !needNumber(args[2], "mix")) return false;
      double t = std::clamp(args[2].number, 0.0, 1.0);
      uint32_t res = 0;
      for (int sh = 16; sh >= 0; sh -= 8) {
        double ca = (a >> sh) & 0xFF, cb = (b >> sh) & 0xFF;
        // A t of 0 gives the first colour and 1 the second. Since t is clamped, the channel stays
        // between ca and cb and needs no clamp of its own: black and white at 0.25 give 63.75,
        // rounded to 64, so #404040.
        res |= static_cast<uint32_t>(std::lround(ca + (cb - ca) * t)) << sh;
      }
      out = ExprValue{false, 0, formatColor(res)};
      return true;
    }
    return fail("unknown function " + fn + "()");
  }

  // Reads one operand. A minus sign applies to the next factor alone, so it binds tighter than the
  // operators of term and expr.
  bool factor(ExprValue& out) {
    space();
    if (pos_ >= s_.size()) return fail("expression ends too soon");
    char c = s_[pos_];
    if (c == '-') {
      ++pos_;
      if (++depth_ > kMaxDepth) return fail("expression nested too deeply");
      if (!factor(out)) return false;
      --depth_;
      if (!needNumber(out, "-")) return false;
      out.number = -out.number;
      out.isBool = false;
      return true;
    }
    if (c == '(') {
      ++pos_;
      if (++depth_ > kMaxDepth) return fail("expression nested too deeply");
      if (!expr(out)) return false;
      --depth_;
      if (!eat(')')) return fail("missing ')'");
      return true;
    }
    if (c == '\'') {
      // Quoted text has no escapes: it runs to the next quote and so cannot contain one.
      size_t end = s_.find('\'', pos_ + 1);
      if (end == std::string_view::npos) return fail("unterminated 'text'");
      out = ExprValue{false, 0, std::string(s_.substr(pos_ + 1, end - pos_ - 1))};
      pos_ = end + 1;
      return true;
    }
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
      const char* begin = s_.data() + pos_;
      // strtod needs a terminated string, which a view does not promise, so the rest is copied.
      // The count of characters it took moves the position on; for a lone "." that is zero, hence
      // "bad number".
      std::string buf(s_.substr(pos_));
      char* endp = nullptr;
      double v = std::strtod(buf.c_str(), &endp);
      size_t used = static_cast<size_t>(endp - buf.c_str());
      if (used == 0) return fail("bad number");
      (void)begin;
      pos_ += used;
      out = ExprValue{true, v, {}};
      return true;
    }
    if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
      size_t start = pos_;
      while (pos_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '_')) ++pos_;
      std::string name(s_.substr(start, pos_ - start));
      // A name followed by '(', even after spaces, is a call, so a parameter may share its name
      // with a function.
      if (eat('(')) return call(name, out);
      auto it = params_.find(name);
      if (it == params_.end()) return fail("unknown parameter '" + name + "'");
      out = it->second;
      return true;
    }
    return fail(std::string("unexpected '") + c + "'");
  }

  // Bounds the recursion. Calls, parentheses and minus signs all count towards it: 64 open levels
  // pass and the 65th fails.
  static constexpr int kMaxDepth = 64;
  std::string_view s_;
  size_t pos_ = 0;
  int depth_ = 0;
  const ParamMap& params_;
  const Palette& palette_;
  std::string message_;
};

}  // namespace

bool evalExpr(std::string_view expr, const ParamMap& params, const Palette& palette, ExprValue& out,
              std::string* error) {
  ExprParser p(expr, params, palette);
  return p.run(out, error);
}

bool substitute(const std::string& in, int line, const ParamMap& params, const Palette& palette, JNode& out,
                std::string* error) {
  // A lone '}' must not take this shortcut, because the loop below has to report it as unmatched.
  if (in.find('{') == std::string::npos && in.find('}') == std::string::npos) {
    out = JNode::makeString(in, line);
    return true;
  }
  std::string result;
  size_t i = 0;
  int pieces = 0;
  bool onlyExpr = true;
  ExprValue single;
  while (i < in.size()) {
    char c = in[i];
    if (c == '{' && i + 1 < in.size() && in[i + 1] == '{') {
      result += '{';
      i += 2;
      onlyExpr = false;
      continue;
    }
    if (c == '}' && i + 1 < in.size() && in[i + 1] == '}') {
      result += '}';
      i += 2;
      onlyExpr = false;
      continue;
    }
    if (c == '}') {
      if (error) *error = "unmatched '}' in \"" + in + "\"";
      return false;
    }
    if (c != '{') {
      result += c;
      ++i;
      onlyExpr = false;
      continue;
    }
    // The expression ends at the first '}', even one inside quoted text. "{{{w}}}" therefore reads
    // as an escaped brace, the expression w and another escaped brace; with w = 12 it gives
    // "{12}".
    size_t end = in.find('}', i + 1);
    if (end == std::string::npos) {
      if (error) *error = "unmatched '{' in \"" + in + "\"";
      return false;
    }
    ExprValue v;
    std::string err;
    if (!evalExpr(std::string_view(in).substr(i + 1, end - i - 1), params, palette, v, &err)) {
      if (error) *error = "in \"{" + in.substr(i + 1, end - i - 1) + "}\": " + err;
      return false;
    }
    ++pieces;
    single = v;
    if (!v.isNumber)
      result += v.text;
    else if (v.isBool)
      result += v.number != 0 ? "true" : "false";
    else
      result += numberToString(v.number);
    i = end + 1;
  }
  // Any other character, escaped brace or second expression makes the result a string. With w =
  // 12, "{w}" becomes the number 12, while "{w}px" becomes "12px" and "{w}{w}" becomes "1212".
  if (onlyExpr && pieces == 1) {
    if (single.isBool)
      out = JNode::makeBool(single.number != 0, line);
    else if (single.isNumber)
      out = JNode::makeNumber(single.number, line);
    else
      out = JNode::makeString(single.text, line);
    return true;
  }
  out = JNode::makeString(result, line);
  return true;
}

// out must not be the node passed as in, because arrays and objects overwrite it before their
// children are read. After a failure it may hold a partly built tree.
bool substituteTree(const JNode& in, const ParamMap& params, const Palette& palette, JNode& out, std::string* error,
                    int* errorLine) {
  switch (in.type) {
    case JNode::String:
      if (!substitute(in.str, in.line, params, palette, out, error)) {
        if (errorLine) *errorLine = in.line;
        return false;
      }
      return true;
    case JNode::Array: {
      out = JNode::makeArray(in.line);
      for (auto& item : in.items) {
        JNode n;
        if (!substituteTree(item, params, palette, n, error, errorLine)) return false;
        out.items.push_back(std::move(n));
      }
      return true;
    }
    case JNode::Object: {
      out = JNode::makeObject(in.line);
      for (size_t k = 0; k < in.members.size(); ++k) {
        const auto& [key, value] = in.members[k];
        int keyLine = k < in.keyLines.size() ? in.keyLines[k] : value.line;
        JNode keyNode;
        if (!substitute(key, keyLine, params, palette, keyNode, error)) {
          if (errorLine) *errorLine = keyLine;
          return false;
        }
        // A key that is exactly one expression can come back as a boolean or a number, but member
        // names are strings, so it is turned into text here.
        std::string newKey = keyNode.isString() ? keyNode.str
                             : keyNode.isBool() ? (keyNode.boolean ? "true" : "false")
                                                : numberToString(keyNode.number);
        JNode n;
        if (!substituteTree(value, params, palette, n, error, errorLine)) return false;
        // Keys that differ in the template can become equal: "{a}" and "{b}" clash when both
        // parameters are 1. The line reported is that of the later key.
        if (out.find(newKey)) {
          if (error) *error = "key \"" + newKey + "\" appears twice after substitution";
          if (errorLine) *errorLine = keyLine;
          return false;
        }
        out.members.emplace_back(std::move(newKey), std::move(n));
        out.keyLines.push_back(keyLine);
      }
      return true;
    }
    // Null, booleans and numbers hold no text to substitute and are copied with their lines.
    default:
      out = in;
      return true;
  }
}

}  // namespace rt::assets
