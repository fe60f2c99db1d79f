// Frame actions and the children they reach.
#include <algorithm>
#include <cmath>

#include "assets/loader.h"

namespace rt::assets {

// Turns a clip's written actions into FrameAction lists kept per frame, and checks the children
// they reach. readActions resolves a key to a frame and hands its entries to readAction, which
// picks a reader by the entry's first member. Jump targets are checked at once against the clip
// being built, so its labels and frame count must be set before. A child may show a symbol that is
// not known yet, so requireChild stores a copy of the check in later_, and checkChild then finds
// the clips by name through index_.
void Loader::requireChild(ChildCheck c) {
  later_.push_back([this, c] { checkChild(c); });
}

// Gives null both for an unknown name and for a symbol of another kind. The pointer leads into
// out_.symbols, so do not hold it while symbols are being added.
const ClipSymbol* Loader::clipOf(const std::string& name) {
  auto it = index_.find(name);
  if (it == index_.end() || out_.symbols[it->second].kind != SymbolKind::Clip) return nullptr;
  return &out_.symbols[it->second].clip();
}

// Walks the dotted path one placement at a time. For "door.lamp" it finds the placement door in
// the starting clip, moves to the clip that door shows and looks for lamp there. If the starting
// clip is unknown, it ends without adding an error.
void Loader::checkChild(const ChildCheck& c) {
  const ClipSymbol* clip = clipOf(c.clip);
  if (!clip) return;
  std::string_view rest = c.path;
  bool first = true;
  while (clip && !rest.empty()) {
    size_t dot = rest.find('.');
    std::string seg(rest.substr(0, dot));
    rest = dot == std::string_view::npos ? std::string_view() : rest.substr(dot + 1);
    const Placement* found = nullptr;
    // Only the first segment is held to the action's frame: with door placed on frames 5 to 9, an
    // action on frame 3 that names it is an error. Deeper segments match a placement on any frame,
    // since the frame their parent stands on is not known here. When several placements match, the
    // last one is followed.
    for (auto& p : clip->placements)
      if (p.instanceName == seg && (!first || (p.firstFrame <= c.frame && p.lastFrame >= c.frame))) found = &p;
    if (!found) {
      std::vector<std::string> names;
      for (auto& p : clip->placements)
        if (!p.instanceName.empty()) names.push_back(p.instanceName);
      error(c.where, c.line,
            "no child \"" + seg + "\"" + (first ? " on frame " + std::to_string(c.frame) : " in its parent") +
                suggestion(seg, names));
      return;
    }
    first = false;
    // Past a child that is not a clip (or is unknown) nothing more can be checked.
    clip = clipOf(found->symbol);
  }
  if (!clip) return;
  // An empty label and a childFrame of 0 ask for nothing beyond the child's existence.
  if (!c.label.empty()) {
    bool has = false;
    for (auto& l : clip->labels) has |= l.first == c.label;
    if (!has) error(c.where, c.line, "child \"" + c.path + "\" has no label \"" + c.label + "\"");
  }
  if (c.childFrame > clip->totalFrames)
    error(c.where, c.line, "child \"" + c.path + "\" has only " + std::to_string(clip->totalFrames) + " frames");
}

void Loader::readActions(const JNode& acts, const Where& w, const std::string& clipName, ClipSymbol& clip) {
  if (!acts.isObject()) {
    error(w, acts.line, "must map frames to lists of actions, like {\"1\": [\"stop\"]}");
    return;
  }
  for (size_t i = 0; i < acts.members.size(); ++i) {
    const auto& [key, list] = acts.members[i];
    int keyLine = acts.keyLines[i];
    Where fw = w.at(key);
    int frame = 0;
    JNode keyNode;
    char* end = nullptr;
    // A key that parses as a number to its very end becomes a number node, so "12" is frame 12,
    // while "walk" or "12b" stays a string for frameRef to resolve.
    double num = std::strtod(key.c_str(), &end);
    if (!key.empty() && end && *end == 0)
      keyNode = JNode::makeNumber(num, keyLine);
    else
      keyNode = JNode::makeString(key, keyLine);
    if (!frameRef(&keyNode, fw, clip, frame)) continue;
    // Different keys can land on one frame: with label "up" on frame 1, both "1" and "up" give 1.
    // The first list stays and the second is refused.
    if (clip.actions.count(frame)) {
      error(fw, keyLine, "frame " + std::to_string(frame) + " is given actions twice");
      continue;
    }
    std::vector<FrameAction> out;
    if (list.isArray()) {
      for (size_t j = 0; j < list.items.size(); ++j) readAction(list.items[j], fw.index(j), clipName, clip, frame, out);
    } else {
      readAction(list, fw, clipName, clip, frame, out);
    }
    // Stored even when some or all of the entries were refused, so the frame counts as taken for
    // later keys.
    clip.actions[frame] = std::move(out);
  }
}

void Loader::readAction(const JNode& a, const Where& w, const std::string& clipName, const ClipSymbol& clip, int frame,
                        std::vector<FrameAction>& out) {
  FrameAction fa;
  if (a.isString()) {
    if (a.str == "stop")
      fa.kind = FrameAction::Stop;
    else if (a.str == "play")
      fa.kind = FrameAction::Play;
    else {
      error(w, a.line,
            "unknown action \"" + a.str + "\"" + suggestion(a.str, std::vector<std::string>{"stop", "play"}));
      return;
    }
    out.push_back(fa);
    return;
  }
  if (!a.isObject() || a.members.empty()) {
    error(w, a.line, "an action is \"stop\", \"play\" or an object such as {\"gotoAndPlay\": \"walk\"}");
    return;
  }
  static const std::vector<std::string> verbs = {"stop",      "play",      "gotoAndPlay", "gotoAndStop", "set",
                                                 "playChild", "stopChild", "pose",        "randomFrame", "script"};
  // Written order matters, because only the first member is taken as the verb. {"set": {...},
  // "child": "door"} is a set action, while the same object with "child" first is refused as an
  // unknown action.
  const std::string& verb = a.members[0].first;
  const JNode& arg = a.members[0].second;
  if (std::find(verbs.begin(), verbs.end(), verb) == verbs.end()) {
    error(w.at(verb), a.keyLines[0], "unknown action" + suggestion(verb, verbs));
    return;
  }
  Where vw = w.at(verb);
  if (verb == "stop" || verb == "play") {
    checkKeys(a, w, {verb});
    fa.kind = verb == "stop" ? FrameAction::Stop : FrameAction::Play;
    out.push_back(fa);
  } else if (verb == "gotoAndPlay" || verb == "gotoAndStop") {
    checkKeys(a, w, {verb});
    fa.kind = verb == "gotoAndPlay" ? FrameAction::GotoAndPlay : FrameAction::GotoAndStop;
    if (actionTarget(arg, vw, clip, fa)) out.push_back(fa);
  } else if (verb == "set") {
    readSetAction(a, w, clipName, frame, out);
  } else if (verb == "playChild" || verb == "stopChild") {
    readChildAction(a, w, clipName, frame, out);
  } else if (verb == "pose") {
    readPoseAction(a, w, clipName, frame, out);
  } else if (verb == "randomFrame") {
    readRandomFrameAction(a, w, clip, out);
  } else if (verb == "script") {
    checkKeys(a, w, {"script"});
    if (!arg.isString() || arg.str.empty()) {
      error(vw, arg.line, "must name a registered frame script");
      return;
    }
    fa.kind = FrameAction::Script;
    fa.name = arg.str;
    out.push_back(fa);
  }
}

// A jump's target: a label of the clip, "last" or a frame number.
bool Loader::actionTarget(const JNode& t, const Where& tw, const ClipSymbol& clip, FrameAction& f) {
  if (t.isString()) {
    // A label is kept by name, so the frame number found here is dropped and the call serves only
    // to refuse a bad target. "last" is stored as a number instead, 40 in a clip of 40 frames.
    int dummy;
    if (!frameRef(&t, tw, clip, dummy)) return false;
    if (t.str == "last")
      f.frame = clip.totalFrames;
    else
      f.label = t.str;
    return true;
  }
  return frameRef(&t, tw, clip, f.frame);
}

bool Loader::actionChildPath(const JNode& a, const JNode* c, const Where& cw, std::string& path) {
  if (!c || !c->isString() || c->str.empty()) {
    error(cw, c ? c->line : a.line, "must name a child (or a dotted path of children)");
    return false;
  }
  path = c->str;
  return true;
}

// Yields one SetValue action for each sound name: {"set": {"a": 1, "b": [2]}, "child": "door"}
// gives an action for a on door and an error for b. Without a "child" member the action's child
// stays empty.
void Loader::readSetAction(const JNode& a, const Where& w, const std::string& clipName, int frame,
                           std::vector<FrameAction>& out) {
  const JNode& arg = a.members[0].second;
  Where vw = w.at("set");
  checkKeys(a, w, {"set", "child"});
  std::string child;
  if (const JNode* c = a.find("child")) {
    if (!actionChildPath(a, c, w.at("child"), child)) return;
    // Asks only that the child exists on this frame, with no label or frame required of it.
    requireChild({clipName, frame, child, "", 0, w.at("child"), c->line});
  }
  if (!arg.isObject() || arg.members.empty()) {
    error(vw, arg.line, "must be an object of names and values");
    return;
  }
  checkNoRepeats(arg, vw, "value");
  for (auto& [k, v] : arg.members) {
    if (!(v.isNumber() || v.isString() || v.isBool() || v.isNull())) {
      error(vw.at(k), v.line, "a named value is a number, a string, true/false or null");
      continue;
    }
    FrameAction s;
    s.kind = FrameAction::SetValue;
    s.child = child;
    s.name = k;
    s.value = v.toValue();
    out.push_back(s);
  }
}

void Loader::readChildAction(const JNode& a, const Where& w, const std::string& clipName, int frame,
                             std::vector<FrameAction>& out) {
  const std::string& verb = a.members[0].first;
  const JNode& arg = a.members[0].second;
  Where vw = w.at(verb);
  FrameAction fa;
  bool play = verb == "playChild";
  const char* where = play ? "from" : "at";
  // Each verb accepts its own position field only, so "at" on playChild is reported as an unknown
  // field.
  checkKeys(a, w, {verb, where});
  fa.kind = play ? FrameAction::PlayChild : FrameAction::StopChild;
  if (!actionChildPath(a, &arg, vw, fa.child)) return;
  const JNode* t = a.find(where);
  if (!t) {
    if (!play) {
      error(w.at(where), a.line, "stopChild needs the label or frame to stop at (\"at\")");
      return;
    }
    fa.frame = 1;
  } else if (t->isString()) {
    fa.label = t->str;
  } else if (t->isNumber() && t->number >= 1 && t->number == std::floor(t->number) && t->number <= kMaxFrames) {
    // The test above has already ruled out fractions and numbers outside 1 to kMaxFrames, so the
    // cast loses nothing: 3 passes, while 0 and 2.5 do not.
    fa.frame = static_cast<int>(t->number);
  } else {
    error(w.at(where), t->line, "must be a label or a frame number of the child");
    return;
  }
  requireChild({clipName, frame, fa.child, fa.label, fa.frame, vw, arg.line});
  out.push_back(fa);
}

void Loader::readPoseAction(const JNode& a, const Where& w, const std::string& clipName, int frame,
                            std::vector<FrameAction>& out) {
  const JNode& arg = a.members[0].second;
  Where vw = w.at("pose");
  checkKeys(a, w, {"pose"});
  if (!arg.isObject() || arg.members.empty()) {
    error(vw, arg.line, "must map slots to frames, like {\"mouth\": 1, \"eyes\": 2}");
    return;
  }
  checkNoRepeats(arg, vw, "slot");
  FrameAction fa;
  fa.kind = FrameAction::Pose;
  // All slots go into a single Pose action. A bad slot is reported and left out, and the others
  // are kept.
  for (size_t k = 0; k < arg.members.size(); ++k) {
    const auto& [slot, fn] = arg.members[k];
    if (!fn.isNumber() || fn.number < 1 || fn.number != std::floor(fn.number) || fn.number > kMaxFrames) {
      error(vw.at(slot), fn.line, "must be a frame number of the slot's part");
      continue;
    }
    fa.pose.push_back({slot, static_cast<int>(fn.number)});
    requireChild({clipName, frame, slot, "", 0, vw.at(slot), arg.keyLines[k]});
  }
  out.push_back(fa);
}

void Loader::readRandomFrameAction(const JNode& a, const Where& w, const ClipSymbol& clip,
                                   std::vector<FrameAction>& out) {
  const JNode& arg = a.members[0].second;
  Where vw = w.at("randomFrame");
  checkKeys(a, w, {"randomFrame", "play"});
  FrameAction fa;
  fa.kind = FrameAction::GotoRandomFrame;
  std::vector<double> v;
  if (!numbers(&arg, vw, 2, 2, v, "[base, count]: frame = base + ceil(random * count)")) return;
  // The base is one less than the first frame of the range: [4, 3] stands for frames 5 to 7 and
  // needs a clip of at least 7 frames. A base of 0 is therefore valid and starts the range at
  // frame 1.
  if (v[1] < 1 || v[0] < 0 || v[0] + v[1] > clip.totalFrames || v[0] != std::floor(v[0]) || v[1] != std::floor(v[1])) {
    error(vw, arg.line,
          "frames " + numberToString(v[0] + 1) + " to " + numberToString(v[0] + v[1]) + " are not all in 1 to " +
              std::to_string(clip.totalFrames));
    return;
  }
  fa.base = static_cast<int>(v[0]);
  fa.count = static_cast<int>(v[1]);
  optBool(a, "play", w, fa.play);
  out.push_back(fa);
}

}  // namespace rt::assets
