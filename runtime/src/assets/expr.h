// Family parameters: "{name}" and "{expression}" inside template strings.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "assets/json_doc.h"

namespace rt::assets {

struct ExprValue {
  bool isNumber = true;
  double number = 0;
  std::string text;
  bool isBool = false;  // a boolean parameter (numbers 0/1 in arithmetic)
};

using ParamMap = std::map<std::string, ExprValue, std::less<>>;
using Palette = std::map<std::string, uint32_t, std::less<>>;

// Evaluates one expression: numbers, 'quoted text', parameter names,
// + - * / % and parentheses, and the functions min, max, round, floor, ceil,
// abs, shade(colour, amount) and mix(colour, colour, t). False with *error.
bool evalExpr(std::string_view expr, const ParamMap& params, const Palette& palette, ExprValue& out,
              std::string* error);

// Replaces every "{...}" of a string; "{{" and "}}" stand for braces. A
// string that is exactly one "{...}" takes the expression's own type.
bool substitute(const std::string& in, int line, const ParamMap& params, const Palette& palette, JNode& out,
                std::string* error);

// Substitutes throughout a tree, in object keys as well as values.
bool substituteTree(const JNode& in, const ParamMap& params, const Palette& palette, JNode& out, std::string* error,
                    int* errorLine);

std::string formatColor(uint32_t rgb);

}  // namespace rt::assets
