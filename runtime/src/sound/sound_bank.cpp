/*
 * Keeps named sound recipes, turns each into samples when it is first asked for, and hands out the
 * cached sound after that. Recipes are validated before they are stored, whichever way they come
 * in. One mutex guards the entries and the loop rate, but synthesis runs outside it: an entry's
 * making flag holds back other threads that want the same sound, and its generation tells whether
 * a finished sound still fits. Worker threads fill the cache through get() as well.
 */
#include <algorithm>
#include <atomic>
#include <thread>

#include "rt/log.h"
#include "rt/sound.h"
#include "rt/symbols.h"
#include "rt/synth.h"
#include "sound/resample.h"

namespace rt {

SoundBank& SoundBank::instance() {
  static SoundBank bank;
  return bank;
}

// Returns an empty string on success, or the error it has also logged; a rejected recipe leaves an
// existing entry as it was.
std::string SoundBank::addRecipe(const std::string& name, Value recipe) {
  std::string error = name.empty() ? std::string("name: must not be empty") : validateSoundRecipe(recipe);
  if (!error.empty()) {
    logError("sound \"" + name + "\": " + error);
    return error;
  }
  std::lock_guard<std::mutex> lock(mutex_);
  Entry& e = entries_[name];
  e.recipe = std::move(recipe);
  e.sound.reset();
  // The new number makes a get() still working on the old recipe keep its result out of the cache,
  // while threads waiting for that result wake up and make the new one.
  e.generation = nextGeneration_++;
  e.making = false;  // a making of the old recipe is not this one's
  made_.notify_all();
  return {};
}

SoundBank::LoadResult SoundBank::loadSymbolFile(const Value& doc, const std::string& fileName) {
  LoadResult result;
  auto report = [&](const std::string& msg) {
    std::string line = fileName + ": " + msg;
    logError(line);
    result.errors.push_back(std::move(line));
  };
  const Value& symbols = doc.get("symbols");
  if (!symbols.isArray()) {
    report("symbols: must be a list of symbols");
    return result;
  }
  for (size_t i = 0; i < symbols.size(); i++) {
    const Value& sym = symbols.at(i);
    std::string where = "symbols[" + std::to_string(i) + "]";
    if (!sym.isObject()) {
      report(where + ": must be an object");
      continue;
    }
    if (sym.get("kind").stringOr("") != "sound") continue;  // other kinds belong to the asset loader
    const Value& name = sym.get("name");
    if (!name.isString() || name.getString().empty()) {
      report(where + ".name: must be a non-empty string");
      continue;
    }
    where += " \"" + name.getString() + "\"";
    std::string unknown;
    for (const auto& k : sym.keys())
      if (k != "name" && k != "kind" && k != "recipe" && k != "about" && unknown.empty()) unknown = k;
    if (!unknown.empty()) {
      report(where + ": " + unknown + ": unknown field");
      continue;
    }
    if (!sym.hasOwn("recipe")) {
      report(where + ": recipe: missing");
      continue;
    }
    // Checked here although addRecipe() checks again, so that the message names the file and the
    // symbol.
    if (std::string err = validateSoundRecipe(sym.get("recipe")); !err.empty()) {
      report(where + ": recipe." + err);
      continue;
    }
    // Only valid recipes get here, so a broken entry leaves an earlier sound in place; a name
    // given twice in one file keeps the last.
    if (has(name.getString())) logWarn(fileName + ": " + where + ": replaces an earlier sound of that name");
    addRecipe(name.getString(), sym.get("recipe"));
    result.added++;
  }
  return result;
}

int SoundBank::addSymbols(const std::vector<SymbolDef>& symbols, std::vector<std::string>* errors) {
  int added = 0;
  for (const SymbolDef& def : symbols) {
    if (def.kind != SymbolKind::Sound) continue;
    const auto* sound = std::get_if<SoundSymbol>(&def.body);
    if (!sound) continue;
    if (std::string err = validateSoundRecipe(sound->recipe); !err.empty()) {
      std::string line = def.sourceFile + ": " + def.name + ": recipe." + err;
      logError(line);
      if (errors) errors->push_back(std::move(line));
      continue;
    }
    addRecipe(def.name, sound->recipe);
    added++;
  }
  return added;
}

bool SoundBank::has(std::string_view name) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return entries_.count(std::string(name)) > 0;
}

// When synthesis fails the entry stays without a sound and null is returned, so waiting and later
// callers try again in turn.
SoundPtr SoundBank::get(std::string_view name) {
  std::string key(name);
  Value recipe;
  uint64_t generation;
  int loopRate;
  {
    std::unique_lock<std::mutex> lock(mutex_);
    auto it = entries_.find(key);
    // Another thread making this very sound: its result is this one's.
    while (it != entries_.end() && !it->second.sound && it->second.making) {
      // Waiting releases the lock, so the entry may have been removed meanwhile and must be looked
      // up again.
      made_.wait(lock);
      it = entries_.find(key);
    }
    if (it == entries_.end()) return nullptr;
    if (it->second.sound) return it->second.sound;
    recipe = it->second.recipe;
    generation = it->second.generation;
    loopRate = loopRate_;
    it->second.making = true;
  }
  // Synthesised outside the lock, so several sounds can be made at once.
  SoundPtr sound = make(key, recipe, loopRate);
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = entries_.find(key);
  // Say the recipe was taken at generation 4 and addRecipe() has since made it 5: this caller
  // still gets its sound, but the entry and its making flag belong to the newer recipe and stay
  // untouched.
  if (it == entries_.end() || it->second.generation != generation) {
    made_.notify_all();
    return sound;  // replaced meanwhile
  }
  it->second.making = false;
  if (!it->second.sound) it->second.sound = sound;
  made_.notify_all();
  return it->second.sound;
}

SoundPtr SoundBank::make(const std::string& name, const Value& recipe, int loopRate) {
  SynthResult r = synthesizeSound(recipe);
  if (!r.ok) {
    logError("sound \"" + name + "\": " + r.error);
    return nullptr;
  }
  // The stream mixer takes one sample per output frame, so a 22050 Hz loop has to be brought to a
  // 44100 Hz loop rate here. One-shots keep their own rate, and a loop rate of 0 turns the
  // conversion off.
  if (r.loop && loopRate > 0 && r.sampleRate != loopRate) {
    r.samples = synth::resampleLinear(r.samples, r.sampleRate, loopRate, true);
    r.sampleRate = loopRate;
  }
  return std::make_shared<const Sound>(name, std::move(r.samples), r.sampleRate, r.loop);
}

Value SoundBank::recipe(std::string_view name) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = entries_.find(std::string(name));
  return it == entries_.end() ? Value() : it->second.recipe;
}

std::vector<std::string> SoundBank::names() const {
  std::vector<std::string> out;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& [k, e] : entries_) out.push_back(k);
  }
  std::sort(out.begin(), out.end());
  return out;
}

void SoundBank::preload(const std::vector<std::string>& names, int threads) {
  if (names.empty()) return;
  // hardware_concurrency() may return 0, hence the floor of 1. With 16 cores and 5 names, 16 is
  // held to 8 and then cut to 5 threads.
  int n = threads > 0 ? threads : static_cast<int>(std::max(1u, std::min(std::thread::hardware_concurrency(), 8u)));
  n = std::min<int>(n, static_cast<int>(names.size()));
  if (n <= 1) {
    for (const auto& name : names) get(name);
    return;
  }
  std::atomic<size_t> next{0};
  std::vector<std::thread> pool;
  for (int t = 0; t < n; t++)
    pool.emplace_back([&] {
      for (size_t i; (i = next++) < names.size();) get(names[i]);
    });
  for (auto& th : pool) th.join();
}

void SoundBank::prepare(std::vector<std::string> names, int threads) {
  if (names.empty()) return;
  // The list and the counter are shared with the workers because this call returns before they
  // finish, unlike preload(), which joins its own.
  auto list = std::make_shared<const std::vector<std::string>>(std::move(names));
  auto next = std::make_shared<std::atomic<size_t>>(0);
  const int n = std::clamp(threads, 1, static_cast<int>(list->size()));
  for (int t = 0; t < n; t++)
    preparing_.emplace_back([this, list, next] {
      for (size_t i; (i = (*next)++) < list->size();) get((*list)[i]);
    });
}

void SoundBank::finishPreparing() {
  for (auto& th : preparing_)
    if (th.joinable()) th.join();
  preparing_.clear();
}

// The workers use this bank, and destroying a std::thread that is still joinable ends the program.
SoundBank::~SoundBank() {
  finishPreparing();
}

size_t SoundBank::cachedBytes() const {
  std::lock_guard<std::mutex> lock(mutex_);
  size_t total = 0;
  for (const auto& [k, e] : entries_)
    if (e.sound) total += e.sound->byteSize();
  return total;
}

void SoundBank::setLoopRate(int rate) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (rate == loopRate_) return;
  loopRate_ = std::max(0, rate);
  // Whether a sound still being made is a loop is not known yet, so those in progress are
  // discarded too; cached one-shots stay.
  for (auto& [k, e] : entries_)
    if ((e.sound && e.sound->isLoop()) || e.making) {
      e.sound.reset();
      e.generation = nextGeneration_++;
      e.making = false;  // made at the old rate: dropped when done
    }
  made_.notify_all();
}

int SoundBank::loopRate() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return loopRate_;
}

void SoundBank::dropCache() {
  // Joined before locking: the workers need mutex_ inside get(), and joining them while holding it
  // would deadlock.
  finishPreparing();
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto& [k, e] : entries_) e.sound.reset();
}

void SoundBank::clear() {
  finishPreparing();
  std::lock_guard<std::mutex> lock(mutex_);
  entries_.clear();
}

}  // namespace rt
