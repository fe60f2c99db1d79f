// The asset loader's working state, shared by its source files: one Loader
// reads a set of documents, checks every field and builds the symbols. Each
// file of the loader holds one concern (fields, styles, drawing, text,
// symbols, clips, placements, actions, families, the checks over the whole
// set); loader.cpp holds the entry points.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "assets/loader_internal.h"
#include "rt/assets.h"

namespace rt::assets {

// Where an error stands: file, symbol and dotted field.
struct Where {
  std::string file;
  std::string symbol;
  std::string field;
  std::string note;  // appended to messages: which family member made the symbol

  Where at(std::string_view f) const {
    Where w = *this;
    w.field = field.empty() ? std::string(f) : field + "." + std::string(f);
    return w;
  }
  Where index(size_t i) const {
    Where w = *this;
    w.field += "[" + std::to_string(i) + "]";
    return w;
  }
};

// " (did you mean "x"?)" for the closest candidate, or "" when none is close.
std::string suggestion(std::string_view wrong, const std::vector<std::string>& candidates);
std::string suggestion(std::string_view wrong, const std::set<std::string>& candidates);

extern const std::vector<std::string> kGeometryKeys;
extern const std::vector<std::string> kDrawKeys;
extern const std::vector<std::string> kTextKeys;
extern const std::vector<std::string> kTransformKeys;

// Outline weight of the style guide: a stroke without a width gets it.
inline constexpr double kDefaultStrokeWidth = 2.5;
inline constexpr int kMaxFrames = 100000;

bool validSymbolName(const std::string& n);
bool validInstanceName(const std::string& n);

class Loader {
 public:
  explicit Loader(const AssetLoadOptions& options) : options_(options) {
    for (auto& s : options.externalSymbols) external_.insert(s);
  }

  // Takes one file of the set: a document, the palette or a picture.
  void add(const EmbeddedFile& f);
  // Builds and checks every symbol of the documents added.
  AssetSet finish();

 private:
  struct Doc {
    std::string path;
    JNode root;
  };
  struct Preset {
    JNode node;
    std::string file;
    int line = 0;
  };
  struct Origin {
    std::string file;
    int line = 0;
  };
  // A child path ("a" or "a.b.c") that an action reaches on a frame.
  struct ChildCheck {
    std::string clip;
    int frame;
    std::string path;
    std::string label;   // a label the child must carry, if any
    int childFrame = 0;  // a frame the child must have, if any
    Where where;
    int line;
  };
  // Text fields name a font family that a font symbol provides.
  struct FontUse {
    std::string family;
    Where where;
    int line;
  };
  // A family's parameters, in declared order, with their defaults.
  struct FamilyParams {
    std::vector<std::string> names;
    ParamMap defaults;
    std::set<std::string> required;
    std::string key;
  };

  // ------------------------------------------------------------ fields (loader_fields.cpp)
  void error(const Where& w, int line, std::string msg);
  // Unknown and repeated fields.
  void checkKeys(const JNode& obj, const Where& w, const std::vector<std::string>& allowed);
  // Objects whose keys are names (labels, props, presets, ...).
  void checkNoRepeats(const JNode& obj, const Where& w, const char* what);
  // Free-form trees (recipes, named values): no key twice at any depth.
  void checkTreeRepeats(const JNode& n, const Where& w);
  bool number(const JNode* n, const Where& w, double& out);
  bool optNumber(const JNode& obj, const char* key, const Where& w, double& out, double lo = -1e12, double hi = 1e12);
  bool optBool(const JNode& obj, const char* key, const Where& w, bool& out);
  bool optString(const JNode& obj, const char* key, const Where& w, std::string& out);
  bool color(const JNode* n, const Where& w, uint32_t& rgb);
  // A colour or "none" (empty optional).
  bool optPaint(const JNode& obj, const char* key, const Where& w, std::optional<uint32_t>& out);
  bool numbers(const JNode* n, const Where& w, size_t minCount, size_t maxCount, std::vector<double>& out,
               const char* shape);
  // A frame: a number, a label of the clip, or "last".
  bool frameRef(const JNode* n, const Where& w, const ClipSymbol& clip, int& frame);

  // ------------------------------------------------------------ documents (loader_documents.cpp)
  void readDocHeader(Doc& d);
  void readDocSymbols(Doc& d);

  // ------------------------------------------------------------ styles (loader_styles.cpp)
  // The item with its presets ("style": name or [names]) merged underneath.
  bool withStyles(const JNode& item, const Where& w, JNode& merged, int depth = 0);

  // ------------------------------------------------------------ drawing (loader_draw.cpp)
  void readDraw(const JNode& list, const Where& w, Graphics& g);
  // One item of a draw list, appended to `g` when it is sound.
  void readDrawItem(const JNode& raw, const Where& iw, Graphics& g);
  // The caps and joints of a stroke; false (with an error) on a bad name.
  bool readStrokeEnds(const JNode& item, const Where& iw, CapsStyle& caps, JointStyle& joints);
  // The item's one geometry added to `piece`; false when it is bad.
  bool drawGeometry(const JNode& item, const Where& iw, const std::string& gk, Graphics& piece);

  // ------------------------------------------------------------ text (loader_text.cpp)
  void readText(const JNode& raw, const Where& w, TextSymbol& t, const std::vector<std::string>& extraKeys);

  // ------------------------------------------------------------ symbols (loader_symbols.cpp)
  // Registers a name; a second definition is an error.
  bool claimName(const std::string& name, const Where& w, int line);
  void addSymbol(SymbolDef def);
  // A symbol reference: a name (checked once every symbol is known) or an
  // inline definition, which becomes an anonymous symbol.
  std::string symbolRef(const JNode& n, const Where& w, const std::string& anonName);
  void requireSymbol(const std::string& name, const Where& w, int line);
  // Builds a symbol from its definition. `anonName` names an inline one.
  void buildSymbol(const JNode& n, const Where& w0, const std::string& anonName = "");
  // The body of a symbol of the given kind; false for an unknown kind.
  bool buildBody(const std::string& kind, const JNode& n, const Where& w, bool named, SymbolDef& def);
  static std::vector<std::string> withName(std::vector<std::string> keys, bool named);
  ButtonSymbol buildButton(const JNode& n, const Where& w, const std::string& name);
  SoundSymbol buildSound(const JNode& n, const Where& w, bool named);
  FontSymbol buildFont(const JNode& n, const Where& w, bool named);

  // ------------------------------------------------------------ bitmaps (loader_bitmaps.cpp)
  BitmapSymbol buildBitmap(const JNode& n, const Where& w, bool named);
  static bool decodePng(std::string_view bytes, BitmapSymbol& out, std::string* error);

  // ------------------------------------------------------------ clips (loader_clips.cpp)
  // Frames a clip needs when it does not say: the last frame any label,
  // action, span or key names.
  static int inferFrames(const JNode& n);
  ClipSymbol buildClip(const JNode& n, const Where& w, const std::string& name, bool named);
  // Transform fields of a placement or key, over the values in `k`.
  void readTransform(const JNode& n, const Where& w, Keyframe& k);

  // ------------------------------------------------------------ placements (loader_placements.cpp)
  void readPlacements(const JNode& list, const Where& w, const std::string& clipName, ClipSymbol& clip);
  // What a placement shows: a named or inline symbol, a draw list or a text.
  void readPlacementContent(const JNode& pn, const Where& pw, const std::string& anon, Placement& p);
  void readSpan(const JNode& pn, const Where& pw, const ClipSymbol& clip, Placement& p);
  void readKeys(const JNode& pn, const Where& pw, const ClipSymbol& clip, Placement& p);
  // Two children of one name on one frame.
  void checkSameNames(const JNode& list, const Where& w, const ClipSymbol& clip);
  // Masks name a sibling whose span covers theirs.
  void resolveMasks(const std::vector<std::pair<const JNode*, Where>>& maskRefs, ClipSymbol& clip);

  // ------------------------------------------------------------ actions (loader_actions.cpp)
  void requireChild(ChildCheck c);
  const ClipSymbol* clipOf(const std::string& name);
  void checkChild(const ChildCheck& c);
  void readActions(const JNode& acts, const Where& w, const std::string& clipName, ClipSymbol& clip);
  void readAction(const JNode& a, const Where& w, const std::string& clipName, const ClipSymbol& clip, int frame,
                  std::vector<FrameAction>& out);
  // The verbs that take an argument object, one reader each.
  bool actionTarget(const JNode& t, const Where& tw, const ClipSymbol& clip, FrameAction& f);
  bool actionChildPath(const JNode& a, const JNode* c, const Where& cw, std::string& path);
  void readSetAction(const JNode& a, const Where& w, const std::string& clipName, int frame,
                     std::vector<FrameAction>& out);
  void readChildAction(const JNode& a, const Where& w, const std::string& clipName, int frame,
                       std::vector<FrameAction>& out);
  void readPoseAction(const JNode& a, const Where& w, const std::string& clipName, int frame,
                      std::vector<FrameAction>& out);
  void readRandomFrameAction(const JNode& a, const Where& w, const ClipSymbol& clip, std::vector<FrameAction>& out);

  // ------------------------------------------------------------ families (loader_families.cpp)
  static void mergePatch(JNode& base, const JNode& patch);
  bool paramValue(const JNode& v, const Where& w, ExprValue& out);
  void expandFamily(const JNode& f, const Where& w0);
  bool readFamilyParams(const JNode& f, const Where& w, FamilyParams& params);
  // The members as objects of parameter values, from a list or a table.
  bool readFamilyMembers(const JNode& f, const Where& w, std::vector<JNode>& members, std::vector<Where>& where);
  // One member's parameters over the defaults; false when a value is bad.
  bool memberParams(const JNode& m, const Where& mw, const FamilyParams& fp, ParamMap& params, const JNode*& overrides,
                    const JNode*& without);
  void expandMember(const JNode& m, const Where& mw, const Where& w, const FamilyParams& fp, const JNode& templates,
                    const std::vector<std::string>& rawNames, AssetFamily& fam, std::set<std::string>& ids);
  std::set<std::string> skippedTemplates(const JNode* without, const Where& mw,
                                         const std::vector<std::string>& rawNames);
  const JNode* checkOverrides(const JNode* overrides, const Where& mw, const std::vector<std::string>& rawNames);

  // ------------------------------------------------------------ whole set (loader_graph.cpp)
  // The symbols a symbol places, with the field that names each.
  static std::vector<std::pair<std::string, std::string>> refsOf(const SymbolDef& d);
  // A symbol that contains itself would build forever. Also orders the
  // symbols so that every symbol comes after the ones it places.
  void checkCyclesAndOrder();
  void checkFonts();

  const AssetLoadOptions& options_;
  std::set<std::string, std::less<>> external_;
  std::vector<Doc> docs_;
  std::map<std::string, std::string_view, std::less<>> blobs_;
  std::map<std::string, Preset, std::less<>> presets_;
  std::unordered_map<std::string, size_t> index_;
  std::map<std::string, Origin, std::less<>> origins_;
  std::vector<std::function<void()>> later_;
  std::set<std::string> fontFamilies_;
  std::vector<FontUse> fontUses_;
  AssetSet out_;
};

}  // namespace rt::assets
