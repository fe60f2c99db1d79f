/*
 * Exercises the runtime's geometry, script value, event and main-queue types with small fixed
 * inputs and exact expected results. Tables of cases stream the input into the failure message so
 * a broken row can be identified. Event and queue tests append to a log string, which makes call
 * order itself the thing compared. Each test builds its own objects, except that the queue is a
 * process-wide instance and must be empty when its test starts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "rt/events.h"
#include "rt/geom.h"
#include "rt/main_queue.h"
#include "rt/value.h"

using namespace rt;

TEST(Geom, MatrixConcatAppliesLeftThenRight) {
  // Scale runs first: 1*2+10 = 12 and 1*3+20 = 23. The opposite order would give 22 and 63.
  Matrix m = Matrix::scaling(2, 3).then(Matrix::translation(10, 20));
  Point p = m.transformPoint({1, 1});
  EXPECT_DOUBLE_EQ(p.x, 12);
  EXPECT_DOUBLE_EQ(p.y, 23);
  Matrix inv = m.inverted();
  Point q = inv.transformPoint(p);
  EXPECT_NEAR(q.x, 1, 1e-12);
  EXPECT_NEAR(q.y, 1, 1e-12);
}

TEST(Geom, NormalizeDegrees) {
  // Results lie in (-180, 180], so -180 maps to 180 while 359 wraps to -1.
  struct Case {
    double in, out;
  } cases[] = {{190, -170}, {180, 180}, {-180, 180}, {540, 180}, {-190, 170}, {0, 0}, {359, -1}};
  for (auto c : cases) EXPECT_DOUBLE_EQ(normalizeDegrees(c.in), c.out) << c.in;
}

TEST(Geom, ColorTransformTintAndConcat) {
  ColorTransform t = ColorTransform::tint(0xFF8000);
  EXPECT_EQ(t.apply(0xFFFFFFFF), 0xFFFF8000u);
  ColorTransform black(0, 0, 0, 1);
  EXPECT_EQ(t.then(black).apply(0x80FFFFFF), 0x80000000u);
  ColorTransform off(1, 1, 1, 1, 10, 0, 0, 0);
  // The first four arguments multiply and the last four add, red first. Halving before the offset
  // would give 100/2 + 10 = 60 instead.
  ColorTransform half(0.5, 1, 1, 1);
  // offset first, then halve: (100 + 10) / 2 = 55
  EXPECT_EQ((off.then(half).apply(0xFF640000) >> 16) & 0xFF, 55u);
}

// Containers are truthy even when empty, and a string is falsy only when empty, so "0" counts as
// true.
TEST(Value, TruthTable) {
  struct Case {
    Value v;
    bool truthy;
  } cases[] = {{Value(), false},
               {Value::null(), false},
               {Value(false), false},
               {Value(0), false},
               {Value(std::nan("")), false},
               {Value(""), false},
               {Value(true), true},
               {Value(-1), true},
               {Value("0"), true},
               {Value::array(), true},
               {Value::object(), true}};
  for (auto& c : cases) EXPECT_EQ(c.v.truthy(), c.truthy) << c.v.toJson();
}

TEST(Value, NumbersPrintLikeScript) {
  // The sum needs 17 significant digits to survive a round trip, and small exponents carry no zero
  // padding: 1.5e-7, not 1.5e-07.
  struct Case {
    double d;
    const char* s;
  } cases[] = {{3, "3"},          {0.5, "0.5"}, {-2, "-2"}, {1e21, "1e+21"}, {0.1 + 0.2, "0.30000000000000004"},
               {1.5e-7, "1.5e-7"}};
  for (auto c : cases) EXPECT_EQ(numberToString(c.d), c.s);
  EXPECT_EQ(Value(" 42 ").asNumber(), 42);
  EXPECT_TRUE(std::isnan(Value("4x").asNumber()));
}

TEST(Value, ObjectsArraysCopyDeeplyAndRoundTripJson) {
  Value o = Value::object({{"list", Value::array({1, 2, "x"})}, {"n", 0xC580FF}});
  Value copy = o;
  copy["list"].push(3);
  EXPECT_EQ(o.get("list").size(), 3u);
  EXPECT_EQ(copy.get("list").size(), 4u);
  EXPECT_TRUE(o.hasOwn("n"));
  EXPECT_FALSE(o.hasOwn("missing"));
  EXPECT_TRUE(o.get("missing").isUndefined());
  std::string err;
  Value back = Value::fromJson(o.toJson(), &err);
  EXPECT_EQ(back, o) << err;
  EXPECT_TRUE(Value::fromJson("{\"a\": [1,", &err).isUndefined());
  EXPECT_FALSE(err.empty());
  // The brackets balance, so only the default depth limit can reject this input.
  std::string deep(200, '[');
  EXPECT_TRUE(Value::fromJson(deep + std::string(200, ']'), &err).isUndefined());
}

TEST(Value, JsonReadsNestingKindsRepeatedKeysAndLimits) {
  std::string err;
  Value v = Value::fromJson(
      R"({"a": [{}, {"b": [1, 2.5, true, null, "x"]}, []], "k": 1, "k": 2, "big": 18446744073709551615})", &err);
  // Stops the test on failure, because the lookups below index into arrays that a failed read
  // would not supply.
  ASSERT_TRUE(v.isObject()) << err;
  EXPECT_EQ(v.get("a").size(), 3u);
  EXPECT_EQ(v.get("a").getArray()[1].get("b").getArray()[1].getNumber(), 2.5);
  EXPECT_TRUE(v.get("a").getArray()[1].get("b").getArray()[2].getBool());
  EXPECT_TRUE(v.get("a").getArray()[1].get("b").getArray()[3].isNull());
  EXPECT_EQ(v.get("a").getArray()[1].get("b").getArray()[4].getString(), "x");
  EXPECT_EQ(v.get("k").getNumber(), 2);  // the last of a repeated key
  // This is 2^64 - 1, which a double cannot hold exactly; both sides round to 2^64.
  EXPECT_EQ(v.get("big").getNumber(), 18446744073709551615.0);
  // Exactly at the depth limit reads; one deeper does not.
  EXPECT_TRUE(Value::fromJson("[[[]]]", &err, 3).isArray());
  EXPECT_TRUE(Value::fromJson("[[[[]]]]", &err, 3).isUndefined());
  EXPECT_NE(err.find("deeper"), std::string::npos);
  for (const char* bad : {"", "[1,]", "{\"a\" 1}", "[1] [2]", "nul"}) {
    // Cleared each time so that a message left by the previous input cannot satisfy the check.
    err.clear();
    EXPECT_TRUE(Value::fromJson(bad, &err).isUndefined()) << bad;
    EXPECT_FALSE(err.empty()) << bad;
  }
  // Many small objects in one list (a long save list) come back whole.
  std::string many = "[";
  for (int i = 0; i < 20000; ++i) many += i ? ",{}" : "{}";
  many += "]";
  EXPECT_EQ(Value::fromJson(many, &err).size(), 20000u);
}

TEST(Events, BubblingAndBothStopForms) {
  // The parent link is a plain pointer that owns nothing, so the shared pointers in the test must
  // outlive every dispatch.
  struct Node : EventDispatcher {
    Node* parent = nullptr;
    EventDispatcher* eventParent() const override { return parent; }
  };
  auto root = std::make_shared<Node>(), mid = std::make_shared<Node>(), leaf = std::make_shared<Node>();
  mid->parent = root.get();
  leaf->parent = mid.get();
  std::string log;
  leaf->listen("x", [&](Event& e) { log += "leaf" + std::to_string(int(e.phase)) + " "; });
  mid->listen("x", [&](Event& e) {
    log += "mid1 ";
    // The log is well under 100 characters here, so propagation stops: mid's second listener still
    // runs, but root's does not.
    if (e.type == "x" && log.size() < 100) e.stopPropagation();
  });
  mid->listen("x", [&](Event&) { log += "mid2 "; });
  root->listen("x", [&](Event&) { log += "root "; });
  Event e("x", true);
  leaf->dispatch(e);
  EXPECT_EQ(log, "leaf2 mid1 mid2 ");
  log.clear();
  auto h = mid->listen("y", [&](Event& ev) {
    log += "a ";
    // Unlike stopPropagation, this also silences later listeners on the same node, so neither "b"
    // nor "root" is logged.
    ev.stopImmediatePropagation();
  });
  mid->listen("y", [&](Event&) { log += "b "; });
  root->listen("y", [&](Event&) { log += "root "; });
  Event y("y", true);
  leaf->dispatch(y);
  EXPECT_EQ(log, "a ");
  log.clear();
  h.remove();
  EXPECT_FALSE(h.active());
  Event y2("y", false);
  mid->dispatch(y2);
  EXPECT_EQ(log, "b ");
}

TEST(Events, ListenerRemovedDuringDispatchIsSkippedAndAddedWaits) {
  auto d = std::make_shared<EventDispatcher>();
  std::string log;
  // Declared ahead and captured by reference, because the first listener is registered before this
  // handle is assigned.
  ListenerHandle second;
  d->listen("t", [&](Event&) {
    log += "1";
    second.remove();
    d->listen("t", [&](Event&) { log += "3"; });
  });
  second = d->listen("t", [&](Event&) { log += "2"; });
  d->dispatch("t");
  EXPECT_EQ(log, "1");
  // Logs "1", then "3" from the listener added last time; the one added during this pass waits
  // again. The handle is also removed a second time, which must do no harm.
  d->dispatch("t");
  EXPECT_EQ(log, "113");
}

TEST(Events, DispatcherMayBeDestroyedInsideItsOwnHandler) {
  auto holder = std::make_shared<EventDispatcher>();
  std::weak_ptr<EventDispatcher> weak = holder;
  int calls = 0;
  holder->listen("die", [&](Event& e) {
    holder.reset();  // last outside reference gone while running
    ++calls;
    EXPECT_NE(e.currentTarget, nullptr);
  });
  // The temporary from lock() owns the dispatcher until this statement ends, so it outlives the
  // reset in the handler. Expiry afterwards shows that dispatch kept no owner.
  weak.lock()->dispatch("die");
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(weak.expired());
}

TEST(Events, CloneAndToString) {
  Event e("clickContinue", true);
  auto c = e.clone();
  EXPECT_EQ(c->type, "clickContinue");
  EXPECT_TRUE(c->bubbles);
  EXPECT_EQ(e.toString(), "[Event type=\"clickContinue\" bubbles=true cancelable=false eventPhase=0]");
}

TEST(MainQueue, DrainsInOrderAndDefersNewWork) {
  std::string log;
  auto& q = MainQueue::instance();
  q.post([&] {
    log += "a";
    // Posted while draining, so it waits for the next drain; the first returns 2, not 3. The
    // second drain also matters because this task refers to the local log and must not outlive it.
    q.post([&] { log += "c"; });
  });
  q.post([&] { log += "b"; });
  EXPECT_EQ(q.drain(), 2u);
  EXPECT_EQ(log, "ab");
  EXPECT_EQ(q.drain(), 1u);
  EXPECT_EQ(log, "abc");
}
