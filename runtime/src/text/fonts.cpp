/*
 * Loads registered font files into a private fontconfig set and builds on it the pango font map
 * and context that text layouts share. Adding a face loads a renaming rule, then the file, then
 * tells pango that its set changed and raises a generation number by which layouts notice that
 * they are stale. Requested families are resolved against the registered faces, with one fallback
 * family for the rest. Lookups among the system's fonts use a separate configuration and never
 * touch the private set.
 */
#include <fontconfig/fontconfig.h>
#include <pango/pangofc-font.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cctype>

#include "rt/log.h"
#include "rt/text.h"
#include "text/font_set.h"
#include "text/utf8.h"

namespace rt {

namespace {

// A fontconfig rule applied when the file is scanned: the face takes the
// family and style it was registered under, whatever the file calls itself.
std::string renameRule(const FontRegistry::Impl::Face& f) {
  // Path and family are escaped because a character such as "&" in either would break the XML.
  return "<?xml version=\"1.0\"?><fontconfig><match target=\"scan\"><test name=\"file\"><string>" +
         escapeMarkup(f.file) + "</string></test><edit name=\"family\" mode=\"assign_replace\"><string>" +
         escapeMarkup(f.family) + "</string></edit><edit name=\"weight\" mode=\"assign\"><int>" +
         std::to_string(f.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR) +
         "</int></edit><edit name=\"slant\" mode=\"assign\"><int>" +
         std::to_string(f.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN) + "</int></edit></match></fontconfig>";
}

}  // namespace

// Users are released before what they use: the context, then the font map, then the configuration
// under both.
FontRegistry::Impl::~Impl() {
  if (context) g_object_unref(context);
  if (fontMap) g_object_unref(fontMap);
  if (config) FcConfigDestroy(config);
}

void FontRegistry::Impl::init() {
  // A newly created configuration holds no fonts, so the map finds only faces brought in through
  // add, not those installed on the system.
  config = FcConfigCreate();
  // The FreeType backend is asked for by name because the PANGO_FC_FONT_MAP casts need a
  // fontconfig-based map.
  fontMap = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
  pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap), config);
  context = pango_font_map_create_context(fontMap);
  cairo_font_options_t* opts = cairo_font_options_create();
  cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(opts, CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(context, opts);
  cairo_font_options_destroy(opts);
  // At 72 dots per inch one point equals one unit, so sizes in points and absolute sizes agree.
  pango_cairo_context_set_resolution(context, 72);
  pango_context_set_round_glyph_positions(context, FALSE);
}

// The rule has to be loaded before the file, since it acts while the file is scanned; loaded
// afterwards, the face would keep the family name stored in the file. A face is recorded only when
// both steps succeed, so hasFamily and families report loaded faces only.
bool FontRegistry::Impl::add(const Face& face) {
  std::string rule = renameRule(face);
  if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(rule.c_str()), FcFalse)) {
    logError("text: could not set up the font family \"" + face.family + "\" for " + face.file);
    return false;
  }
  if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(face.file.c_str()))) {
    logError("text: font file " + face.file + " for \"" + face.family +
             "\" is missing or unreadable; that family will be drawn in " + SANS_FAMILY);
    return false;
  }
  faces.push_back(face);
  // Pango caches font lookups, so both map and context are told of the change; the new generation
  // then makes Layout::update rebuild text measured with the earlier set.
  pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(fontMap));
  pango_context_changed(context);
  ++generation;
  return true;
}

FontRegistry::FontRegistry() : impl_(std::make_unique<Impl>()) {
  impl_->init();
}
FontRegistry::~FontRegistry() = default;

FontRegistry& FontRegistry::instance() {
  // Kept for the whole run: pango and fontconfig hold on to it until exit.
  static FontRegistry* registry = new FontRegistry();
  return *registry;
}

FontRegistry::Impl& FontRegistry::impl() {
  return *impl_;
}

bool FontRegistry::addFont(const std::string& family, const std::string& file, bool bold, bool italic) {
  if (family.empty()) {
    logError("text: a font file was registered without a family name: " + file);
    return false;
  }
  return impl_->add({family, file, bold, italic});
}

bool FontRegistry::hasFamily(std::string_view family) const {
  return std::any_of(impl_->faces.begin(), impl_->faces.end(),
                     [&](const Impl::Face& f) { return text::equalsIgnoreCase(f.family, family); });
}

// A family with several styles has one face for each, so repeated names are skipped; the order is
// that of registration.
std::vector<std::string> FontRegistry::families() const {
  std::vector<std::string> out;
  for (const auto& f : impl_->faces)
    if (std::find(out.begin(), out.end(), f.family) == out.end()) out.push_back(f.family);
  return out;
}

// Gives back the registered spelling, so "arial" finds a face added as "Arial" and returns
// "Arial". An unknown name is logged only the first time, when the insert into the warned set
// succeeds.
std::string FontRegistry::resolveFamily(std::string_view family) {
  for (const auto& f : impl_->faces)
    if (text::equalsIgnoreCase(f.family, family)) return f.family;
  if (impl_->warned.insert(std::string(family)).second)
    logWarn("text: font \"" + std::string(family) + "\" is not in the game's font set; drawing it in " + SANS_FAMILY);
  return SANS_FAMILY;
}

// Loads the font through the same map and context as the layouts, so the answer is the file that
// text in this style is drawn from. The result is empty when no font loads or its pattern names no
// file.
std::string FontRegistry::fileFor(std::string_view family, bool bold, bool italic) {
  std::string resolved = resolveFamily(family);
  PangoFontDescription* desc = pango_font_description_new();
  pango_font_description_set_family(desc, resolved.c_str());
  pango_font_description_set_weight(desc, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(desc, italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  pango_font_description_set_absolute_size(desc, 12 * PANGO_SCALE);
  PangoFont* font = pango_font_map_load_font(impl_->fontMap, impl_->context, desc);
  pango_font_description_free(desc);
  std::string file;
  if (font && PANGO_IS_FC_FONT(font)) {
    // The path belongs to the font's pattern, so it is copied before the font is released.
    FcChar8* path = nullptr;
    if (FcPatternGetString(pango_fc_font_get_pattern(PANGO_FC_FONT(font)), FC_FILE, 0, &path) == FcResultMatch)
      file = reinterpret_cast<const char*>(path);
  }
  if (font) g_object_unref(font);
  return file;
}

uint64_t FontRegistry::generation() const {
  return impl_->generation;
}

SystemFonts::SystemFonts() : config_(FcInitLoadConfigAndFonts()) {
  if (!config_) logError("text: the system's font configuration cannot be read");
}

SystemFonts::~SystemFonts() {
  if (config_) FcConfigDestroy(config_);
}

// Loads the whole system configuration for a single lookup; for several lookups, keep one
// SystemFonts and call find on it.
std::string findSystemFontFile(std::string_view family, bool bold, bool italic) {
  return SystemFonts().find(family, bold, italic);
}

// Works in two passes: a listing of faces that match family, weight and slant, then a best match
// that is accepted only if it passes the checks below. An empty string means that neither gave a
// file.
std::string SystemFonts::find(std::string_view family, bool bold, bool italic) const {
  FcConfig* system = config_;
  if (!system) return {};
  const std::string name(family);
  const int weight = bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR;
  const int slant = italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN;
  FcPattern* want = FcPatternCreate();
  FcPatternAddString(want, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
  FcPatternAddInteger(want, FC_WEIGHT, weight);
  FcPatternAddInteger(want, FC_SLANT, slant);
  // Listed patterns carry only the fields named here, so FC_FILE must be among them for the path
  // to be readable.
  FcObjectSet* fields = FcObjectSetBuild(FC_FAMILY, FC_WEIGHT, FC_SLANT, FC_FILE, nullptr);
  FcFontSet* listed = FcFontList(system, want, fields);
  std::string file;
  // Among the faces that carry the family name, the one closest to the asked
  // style: a family whose only face is heavier ("Roboto Black") still counts
  // as regular when nothing else carries the name.
  if (listed) {
    for (int i = 0; i < listed->nfont && file.empty(); ++i) {
      FcChar8* path = nullptr;
      if (FcPatternGetString(listed->fonts[i], FC_FILE, 0, &path) == FcResultMatch)
        file = reinterpret_cast<const char*>(path);
    }
    FcFontSetDestroy(listed);
  }
  if (file.empty()) {
    FcPattern* byName = FcPatternCreate();
    FcPatternAddString(byName, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcPatternAddInteger(byName, FC_SLANT, slant);
    // Substitution can add other family names, and a match returns the nearest face even when
    // nothing fits, so the result is tested against the requested name and slant.
    FcConfigSubstitute(system, byName, FcMatchPattern);
    FcDefaultSubstitute(byName);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(system, byName, &result);
    if (match) {
      bool named = false;
      FcChar8* got = nullptr;
      // One face can carry several family names, for example in different languages; a match on
      // one of them is enough.
      for (int k = 0; FcPatternGetString(match, FC_FAMILY, k, &got) == FcResultMatch; ++k)
        named = named || text::equalsIgnoreCase(reinterpret_cast<const char*>(got), family);
      int gotSlant = FC_SLANT_ROMAN;
      FcPatternGetInteger(match, FC_SLANT, 0, &gotSlant);
      int gotWeight = FC_WEIGHT_REGULAR;
      FcPatternGetInteger(match, FC_WEIGHT, 0, &gotWeight);
      FcChar8* path = nullptr;
      // A regular request takes whatever weight was found, while a bold one needs at least
      // FC_WEIGHT_BOLD.
      if (named && gotSlant == slant && (!bold || gotWeight >= FC_WEIGHT_BOLD) &&
          FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
        file = reinterpret_cast<const char*>(path);
      FcPatternDestroy(match);
    }
    FcPatternDestroy(byName);
  }
  FcObjectSetDestroy(fields);
  FcPatternDestroy(want);
  return file;
}

namespace text {

// The registry owns this context, so callers must not unref it. The first call creates the
// registry.
PangoContext* pangoContext() {
  return FontRegistry::instance().impl().context;
}

// These settings repeat those given to the context in init; keep the two alike, or glyphs are
// drawn under other rules than they were measured with. Built once and kept until exit.
const cairo_font_options_t* paintFontOptions() {
  static cairo_font_options_t* opts = [] {
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
    return o;
  }();
  return opts;
}

}  // namespace text
}  // namespace rt
