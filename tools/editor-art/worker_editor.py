"""The worker editor's art: characterEditorMC (the lobby window with the mirror,
the name plate, the tabs and the three sections of the controls card), its
panels, the stats panel with the week's calendar and the points bar, and the
on-screen keyboard editorKeyboardMC. Writes assets/workereditor.json.

    python3 tools/editor-art/worker_editor.py

Every position the game's code relies on is a constant here, named as the code
names it: the panels' children, the slider's track from x 8 to 170, the
thumbnail square centred on (39, 56) of a clothing panel, the rank digits at
y 72 centred on x 70 of the stats panel, the points bar 384 long under its mask.

Look at the pieces with
    build/tools/asset-sheet --dir assets characterEditorMC editorKeyboardMC workereditor_stats
and at the editor in play with
    SLUSH_SHOTS_DIR=DIR build/tests/game_tests --gtest_filter='Screens/WorkerEditorRun*'
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from generated_by import first_line  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "workereditor.json")

DISPLAY = "Archivo Black Regular"
SANS = "Liberation Sans"

# The controls card right of the lobby window, and the tabs over it.
CARD_X = 300
TABS_Y = 44
SECTION_Y = 78          # stats and clothes
MENU_Y = 48             # customize (the new-character screen moves it to 21)
CARD_W = 336

# The lobby window on the left, and the mirror in it.
WINDOW = [4, 46, 292, 328]
MIRROR_AT = (20, 20)
GLASS = [0, 45, 90, 67.5, 90, 297.5, 0, 275]   # in the mirror image's holder
HOLDER = (-118.75, 136, 1.75)                   # front preview holder: x, y, scale
MIRROR_HOLDER = (-70.2, 201, 1.3)


def text(box, size=12, color="ink", font=SANS, bold=True, align="center", value="", **extra):
    t = {"box": box, "font": font, "size": size, "color": color, "align": align, "text": value}
    if bold and font == SANS:
        t["bold"] = True
    t.update(extra)
    return t


def caption(box, value, size=12, color="caption", align="center"):
    return {"text": text(box, size, color, DISPLAY, align=align, value=value, letterSpacing=-0.5)}


def button(name, look, w, h, radius=8, about=None):
    """A button whose states are the look lightened and pressed in."""
    b = {"name": name, "kind": "button",
         "up": {"children": [{"symbol": look}]},
         "over": {"children": [{"symbol": look, "color": {"offset": [16, 16, 16, 0]}}]},
         "down": {"children": [{"symbol": look, "y": 1.5, "color": {"multiply": [0.92, 0.92, 0.92, 1]}}]},
         "hit": {"draw": [{"roundRect": [0, 0, w, h], "radius": radius, "fill": "ink"}]}}
    if about:
        b["about"] = about
    return b


def key_look(name, w, h, fill="cream", shade="#EBDDC4"):
    return {"name": name, "kind": "shape", "draw": [
        {"roundRect": [0, 0, w, h], "radius": 8, "fill": shade, "style": "outline"},
        {"roundRect": [2, 2, w - 4, h - 7], "radius": 7, "fill": fill},
        {"roundRect": [5, 4, w - 10, 5], "radius": 3, "style": "glint"}]}


def arrow_look(name, direction):
    w, h = 30, 22
    if direction > 0:
        tri = [11, 5, 21, 11, 11, 17]
    else:
        tri = [19, 5, 9, 11, 19, 17]
    return {"name": name, "kind": "shape", "draw": [
        {"roundRect": [0, 0, w, h], "radius": 8, "fill": "caramel", "style": "outline"},
        {"roundRect": [2, 2, w - 4, h - 6], "radius": 7, "fill": "butter"},
        {"poly": tri, "fill": "caption", "stroke": "caption", "width": 2}]}


def symbols():
    s = []

    # --- shared controls
    s.append(arrow_look("workereditor_arrow_prev_look", -1))
    s.append(arrow_look("workereditor_arrow_next_look", 1))
    s.append(button("workereditor_arrow_prev", "workereditor_arrow_prev_look", 30, 22, about="Steps a choice back."))
    s.append(button("workereditor_arrow_next", "workereditor_arrow_next_look", 30, 22, about="Steps a choice on."))
    s.append({"name": "workereditor_slider_knob_look", "kind": "shape", "draw": [
        {"ellipse": [0, 2, 10, 9], "style": "shadowfill"},
        {"circle": [0, 0, 9.5], "fill": "caramel", "style": "outline"},
        {"circle": [-0.5, -1, 7], "fill": "butter"},
        {"ellipse": [-3, -4, 3.5, 2], "style": "glint"}]})
    s.append({"name": "workereditor_slider_knob", "kind": "button",
              "about": "The knob of a slider; its origin is its centre on the track.",
              "up": "workereditor_slider_knob_look",
              "over": {"children": [{"symbol": "workereditor_slider_knob_look", "color": {"offset": [16, 16, 16, 0]}}]},
              "down": {"children": [{"symbol": "workereditor_slider_knob_look", "scale": 1.1}]},
              "hit": {"draw": [{"circle": [0, 0, 14], "fill": "ink"}]}})

    s.append({"name": "workereditor_slider_panel",
              "about": "A slider: label_txt and the knob `slider`, whose x runs from 8 to 170 along the track.",
              "draw": [{"roundRect": [0, 0, 180, 42], "radius": 10, "fill": "cream", "style": "outline", "width": 2},
                       {"roundRect": [4, 25, 170, 8], "radius": 4, "fill": "#EAD9BC", "style": "outline", "width": 2}],
              "children": [{"name": "label_txt", "text": text([6, 2, 168, 18], 12, value="Slider")},
                           {"name": "slider", "symbol": "workereditor_slider_knob", "x": 89, "y": 29}]})

    s.append({"name": "workereditor_cycle_panel",
              "about": "A cycle: label_txt, the buttons prev_btn and next_btn and the position amount_txt.",
              "draw": [{"roundRect": [0, 0, 146, 40], "radius": 10, "fill": "cream", "style": "outline", "width": 2}],
              "children": [{"name": "label_txt", "text": text([4, 1, 138, 18], 12, value="Choice")},
                           {"name": "prev_btn", "symbol": "workereditor_arrow_prev", "x": 6, "y": 16},
                           {"name": "amount_txt", "text": text([36, 18, 74, 20], 13, "caption", value="1/1")},
                           {"name": "next_btn", "symbol": "workereditor_arrow_next", "x": 110, "y": 16}]})

    s.append({"name": "workereditor_new_star", "about": "The small NEW star of a clothing panel or of the clothes tab.",
              "children": [{"symbol": "daycycle_news_star", "scale": 0.72}]})

    s.append({"name": "workereditor_clothing_panel",
              "about": "A clothing slot: label_txt, amount_txt, prev_btn, next_btn and newstar; the code adds the "
                       "thumbnail, 64 square centred on (39, 56).",
              "draw": [{"roundRect": [0, 0, 110, 96], "radius": 10, "fill": "cream", "style": "outline", "width": 2},
                       {"roundRect": [7, 24, 64, 64], "radius": 10, "fill": "white", "stroke": "ink",
                        "strokeAlpha": 0.3, "width": 2}],
              "children": [{"name": "label_txt", "text": text([5, 3, 70, 18], 12, align="left", value="Shirt")},
                           {"name": "amount_txt", "text": text([60, 5, 46, 16], 11, "caption", align="right",
                                                               value="1/1")},
                           {"name": "next_btn", "symbol": "workereditor_arrow_next", "x": 75, "y": 30},
                           {"name": "prev_btn", "symbol": "workereditor_arrow_prev", "x": 75, "y": 60},
                           {"name": "newstar", "symbol": "workereditor_new_star", "x": 100, "y": 6}]})

    # --- gender
    for g, label, fill in (("male", "Male", "sky"), ("female", "Female", "strawberry")):
        s.append({"name": "workereditor_gender_" + g, "frames": 2, "actions": {"1": ["stop"]},
                  "about": "The %s choice: frame 1 not chosen, frame 2 chosen." % g,
                  "children": [
                      {"span": 1, "draw": [{"roundRect": [0, 0, 80, 34], "radius": 10, "fill": "#EFE4D2",
                                            "style": "outline", "width": 2}]},
                      {"span": 2, "draw": [{"roundRect": [0, 0, 80, 34], "radius": 10, "fill": fill,
                                            "style": "outline"},
                                           {"roundRect": [4, 3, 72, 6], "radius": 3, "style": "glint"}]},
                      caption([0, 7, 80, 22], label, 13)]})
    s.append({"name": "workereditor_gender_panel", "about": "The gender choice: male_btn and female_btn.",
              "draw": [{"roundRect": [0, 0, 180, 44], "radius": 10, "fill": "cream", "style": "outline", "width": 2}],
              "children": [{"name": "male_btn", "symbol": "workereditor_gender_male", "x": 8, "y": 5},
                           {"name": "female_btn", "symbol": "workereditor_gender_female", "x": 92, "y": 5}]})

    # --- the name box of a new worker
    s.append({"name": "workereditor_noname_prompt", "frames": 44,
              "actions": {"1": ["stop"], "last": ["stop"]},
              "about": "Held at frame 1; played from frame 2 when Continue finds no name: a bubble asks for one.",
              "children": [{"span": [2, 43], "x": 125, "y": -6, "scale": 0.6, "tween": True,
                            "keys": [{"frame": 6, "scale": 1, "tween": True}, {"frame": 36, "scale": 1, "tween": True},
                                     {"frame": 43, "scale": 1, "alpha": 0}],
                            "symbol": {"draw": [
                                {"path": "M-80 -34 H80 Q88 -34 88 -26 V-8 Q88 0 80 0 H8 L0 8 L-8 0 H-80 "
                                         "Q-88 0 -88 -8 V-26 Q-88 -34 -80 -34 Z", "fill": "cherry",
                                 "style": "outline"}],
                                "children": [{"text": text([-86, -30, 172, 22], 14, "white",
                                                           value="Please type a name!")}]}}]})
    s.append(button("workereditor_changename_btn", "workereditor_keyboard_icon", 30, 30,
                    about="Opens the on-screen keyboard for the name box."))
    s.append({"name": "workereditor_keyboard_icon", "kind": "shape", "draw": [
        {"roundRect": [0, 0, 30, 30], "radius": 8, "fill": "caramel", "style": "outline"},
        {"roundRect": [2, 2, 26, 25], "radius": 7, "fill": "butter"},
        {"roundRect": [6, 9, 18, 12], "radius": 3, "fill": "cream", "stroke": "caption", "width": 1.5},
        {"line": [9, 13, 11, 13, 14, 13, 16, 13, 19, 13, 21, 13], "stroke": "caption", "width": 1.5},
        {"line": [11, 17, 19, 17], "stroke": "caption", "width": 2}]})
    s.append({"name": "workereditor_name_box",
              "about": "The new worker's name: the input field input_txt, changename_btn over the box (opens the "
                       "keyboard) and the blank-name prompt noname.",
              "draw": [{"roundRect": [0, 0, 250, 38], "radius": 10, "fill": "cream", "style": "outline"},
                       {"roundRect": [6, 5, 202, 28], "radius": 6, "fill": "white", "stroke": "ink",
                        "strokeAlpha": 0.35, "width": 2}],
              "children": [{"name": "input_txt", "text": text([6, 2, 202, 34], 24, input=True, value="You")},
                           {"name": "changename_btn", "symbol": "workereditor_changename_btn", "x": 214, "y": 4},
                           {"name": "noname", "symbol": "workereditor_noname_prompt"}]})

    # --- tabs
    tab_w, tab_gap = 108, 6
    names = [("stats", "STATS"), ("clothes", "CLOTHES"), ("customize", "CUSTOMIZE")]

    def tab_back(i, on):
        x = i * (tab_w + tab_gap)
        back = [{"path": "M%d 34 V10 Q%d 0 %d 0 H%d Q%d 0 %d 10 V34 Z" % (
            x, x, x + 10, x + tab_w - 10, x + tab_w, x + tab_w),
            "fill": "vanilla" if on else "#E8C9A0", "style": "outline", "width": 2}]
        if on:
            back.append({"roundRect": [x + 8, 4, tab_w - 16, 5], "radius": 3, "style": "glint"})
        return back

    # The customize tab's back in the background is a child of its own, so
    # that it goes with its button for the ready-made workers; its frame
    # draws it in front only when it is the open tab.
    frames = [sum((tab_back(i, i == active) for i in range(3) if i < 2 or i == active), [])
              for active in range(3)]
    tab_children = [{"name": "customize_tab", "symbol": {"draw": tab_back(2, False)}}]
    tab_children += [{"draw": d, "span": i + 1} for i, d in enumerate(frames)]
    for i, (n, label) in enumerate(names):
        look = "workereditor_tab_%s_caption" % n
        s.append({"name": look, "children": [
            {"draw": [{"rect": [0, 0, tab_w, 32], "fill": "white", "fillAlpha": 0.01}]},
            caption([0, 8, tab_w, 22], label, 13)]})
        s.append({"name": "workereditor_tab_%s_btn" % n, "kind": "button", "up": look,
                  "over": {"children": [{"symbol": look, "color": {"offset": [30, 30, 30, 0]}}]},
                  "down": {"children": [{"symbol": look, "y": 1}]},
                  "hit": {"draw": [{"rect": [0, 0, tab_w, 32], "fill": "ink"}]}})
        tab_children.append({"name": n + "_btn", "symbol": "workereditor_tab_%s_btn" % n, "x": i * (tab_w + tab_gap)})
    tab_children.append({"name": "newstar", "symbol": "workereditor_new_star", "x": 2 * tab_w + tab_gap - 12, "y": -5})
    s.append({"name": "workereditor_tabs", "frames": 3, "labels": {"stats": 1, "clothes": 2, "customize": 3},
              "actions": {"1": ["stop"], "2": ["stop"], "3": ["stop"]},
              "about": "The three section tabs; the frame labelled with a section shows its tab in front.",
              "children": tab_children})

    # --- stats
    s.append({"name": "workereditor_xpbar",
              "about": "The points bar: `bar` (its right end at its origin) slides right under `masker`, 384 long.",
              "children": [
                  {"draw": [{"roundRect": [0, 0, 384, 20], "radius": 10, "fill": "#EAD9BC"}]},
                  {"name": "bar", "symbol": {"draw": [
                      {"rect": [-408, 0, 408, 20], "fill": "leaf"},
                      {"rect": [-408, 3, 408, 5], "fill": "mint", "fillAlpha": 0.8}]}},
                  {"name": "masker", "symbol": {"draw": [{"roundRect": [0, 0, 384, 20], "radius": 10,
                                                          "fill": "ink"}]}},
                  {"draw": [{"roundRect": [0, 0, 384, 20], "radius": 10, "style": "outline", "width": 3}]}]})
    cell_w, cell_h = 40, 44
    s.append({"name": "workereditor_calendar_cell", "frames": 2, "actions": {"1": ["stop"]},
              "about": "A day of the week: circle, day (with day_txt), calx and payday; frame 2 is payday's look.",
              "children": [
                  {"span": 1, "draw": [
                      {"roundRect": [0, 0, cell_w, cell_h], "radius": 6, "fill": "white", "style": "outline",
                       "width": 2},
                      {"path": "M0 11 V6 Q0 0 6 0 H34 Q40 0 40 6 V11 Z", "fill": "strawberry"}]},
                  {"span": 2, "draw": [
                      {"roundRect": [0, 0, cell_w, cell_h], "radius": 6, "fill": "vanilla", "style": "outline",
                       "width": 2},
                      {"path": "M0 11 V6 Q0 0 6 0 H34 Q40 0 40 6 V11 Z", "fill": "gold"}]},
                  {"draw": [{"path": "M0 11 H40", "stroke": "ink", "width": 2}]},
                  {"name": "payday", "symbol": {"draw": [
                      {"circle": [20, 28, 11], "fill": "gold", "style": "outline", "width": 2},
                      {"circle": [20, 28, 7.5], "stroke": "caramel", "width": 1.5}],
                      "children": [{"text": text([10, 19, 20, 18], 12, "caption", DISPLAY, value="$")}]}},
                  {"name": "circle", "symbol": {"draw": [{"ellipse": [20, 28, 15, 13], "stroke": "cherry",
                                                          "width": 3}]}},
                  {"name": "day", "symbol": {"children": [
                      {"name": "day_txt", "text": text([0, 17, 40, 22], 14, "ink", DISPLAY, value="1")}]}},
                  {"name": "calx", "symbol": {"draw": [{"line": [9, 17, 31, 39], "stroke": "cherry", "width": 3.5},
                                                       {"line": [31, 17, 9, 39], "stroke": "cherry",
                                                        "width": 3.5}]}}]})

    stat_children = [
        {"draw": [{"roundRect": [-2, -4, CARD_W + 4, 300], "radius": 14, "fill": "vanilla", "style": "outline"},
                  # the rank medal
                  {"circle": [70, 98, 40], "fill": "gold", "style": "outline"},
                  {"circle": [70, 98, 33], "fill": "#FFE08A"},
                  {"path": "M50 132 L42 152 L56 147 L62 160 L68 137 Z", "fill": "cherry", "style": "outline",
                   "width": 2},
                  {"path": "M90 132 L98 152 L84 147 L78 160 L72 137 Z", "fill": "cherry", "style": "outline",
                   "width": 2},
                  {"circle": [70, 98, 40], "style": "outline"}]},
        caption([0, 30, 140, 22], "RANK", 15),
        {"name": "rank_txt", "text": text([40, 76, 60, 40], 30, "caption", DISPLAY, value="1")},
        {"name": "rank_title", "text": text([0, 160, 140, 20], 13, "caption", value="Rank title")},
    ]
    cards = [("Tips Today", "tipstoday_txt", 146, 4), ("Total Tips", "tipstotal_txt", 242, 4),
             ("Points Today", "pointstoday_txt", 146, 70), ("Total Points", "pointstotal_txt", 242, 70)]
    for label, name, x, y in cards:
        stat_children.append({"draw": [{"roundRect": [x, y, 90, 60], "radius": 10, "fill": "cream",
                                        "style": "outline", "width": 2}]})
        stat_children.append({"text": text([x, y + 6, 90, 16], 11, "caption", value=label)})
        stat_children.append({"name": name, "text": text([x, y + 26, 90, 24], 15, value="--")})
    stat_children += [
        {"draw": [{"roundRect": [146, 138, 186, 34], "radius": 10, "fill": "cream", "style": "outline",
                   "width": 2}]},
        {"text": text([150, 147, 90, 18], 11, "caption", align="left", value="Weekly Wage")},
        {"name": "wage_txt", "text": text([226, 144, 102, 22], 15, align="right", value="$100.00")},
        {"name": "xpbar", "symbol": "workereditor_xpbar", "x": 14, "y": 188, "scale": 0.8},
        {"name": "morepoints_txt", "text": text([6, 206, 324, 20], 12, html=True, value="0 more points")},
        {"text": text([8, 230, 120, 18], 12, "caption", DISPLAY, align="left", value="THIS WEEK")},
        {"name": "payday_txt", "text": text([130, 230, 200, 18], 12, "cherry", align="right", value="Payday")},
    ]
    for k in range(7):
        stat_children.append({"name": "day%d" % k, "symbol": "workereditor_calendar_cell", "x": 8 + k * 46, "y": 248})
    s.append({"name": "workereditor_stats", "about": "The stats section: rank, tips, points, wage, the points bar and "
                                               "the week's calendar (day0 to day6).", "children": stat_children})

    # --- clothes
    clothes = [{"draw": [{"roundRect": [-2, -4, CARD_W + 4, 300], "radius": 14, "fill": "vanilla",
                          "style": "outline"}]}]
    order = ["shirt", "jacket", "pants", "shoes", "hat", "acca", "accb", "accc", "accd"]
    for i, slot in enumerate(order):
        clothes.append({"name": slot + "_panel", "symbol": "workereditor_clothing_panel",
                        "x": 1 + (i % 3) * 112, "y": (i // 3) * 98})
    s.append({"name": "workereditor_clothes", "about": "The clothes section: a clothing panel per slot.",
              "children": clothes})

    # --- customize
    menu = [{"draw": [{"roundRect": [-2, 26, CARD_W + 4, 372], "radius": 14, "fill": "vanilla",
                       "style": "outline"}]}]
    sliders = ["eyeheight", "eyespacing", "mouthheight", "headforward", "headscale", "headheight"]
    for i, key in enumerate(sliders):
        menu.append({"name": key + "_panel", "symbol": "workereditor_slider_panel", "x": 2, "y": 30 + i * 46})
    cycles = ["skin", "haircolor", "eyetype", "eyedefault", "mouthdefault", "hair", "facialhair", "accd"]
    for i, key in enumerate(cycles):
        menu.append({"name": key + "_panel", "symbol": "workereditor_cycle_panel", "x": 188, "y": 30 + i * 42})
    menu.append({"name": "gender_panel", "symbol": "workereditor_gender_panel", "x": 2, "y": 312})
    menu.append({"name": "custom_input", "symbol": "workereditor_name_box", "x": -256, "y": 309})
    s.append({"name": "workereditor_customize", "about": "The customize section: six sliders, eight cycles, the gender "
                                                   "choice and the new worker's name box.", "children": menu})

    # --- the lobby window, the mirror and the name plate
    glass = GLASS
    s.append({"name": "workereditor_window_frame", "kind": "shape", "draw": [
        {"roundRect": WINDOW, "radius": 14, "stroke": "chocolate", "width": 6},
        {"roundRect": WINDOW, "radius": 14, "style": "outline"}]})
    mx, my = MIRROR_AT
    pts = [glass[i] + (mx if i % 2 == 0 else my) for i in range(8)]
    def grow(p, d):
        # the frame round the glass: d units out on every side
        return [p[0] - d, p[1] - d, p[2] + d, p[3] - d, p[4] + d, p[5] + d, p[6] - d, p[7] + d]
    outer = grow(pts, 8)
    s.append({"name": "workereditor_mirror_back", "kind": "shape", "draw": [
        {"poly": [outer[6] + 10, outer[7] + 6, outer[4] - 10, outer[5] + 6, outer[4] - 4, outer[5] + 18,
                  outer[6] + 4, outer[7] + 18], "fill": "fudge", "style": "outline"},
        {"poly": outer, "fill": "conedark", "style": "outline"},
        {"poly": grow(pts, 4), "fill": "cone"},
        {"poly": pts, "fill": "#D8EEF6", "style": "outline", "width": 2}]})
    s.append({"name": "workereditor_mirror_glare", "kind": "shape", "draw": [
        {"poly": [pts[0] + 8, pts[1] + 30, pts[0] + 22, pts[1] + 34, pts[0] + 14, pts[1] + 110, pts[0] + 6,
                  pts[1] + 106], "style": "glint", "fillAlpha": 0.35},
        {"poly": pts, "style": "outline", "width": 2}]})
    s.append({"name": "workereditor_mirror_mask", "kind": "shape", "draw": [{"poly": glass, "fill": "ink"}]})
    s.append({"name": "workereditor_name_plate", "kind": "shape", "draw": [
        {"roundRect": [120, 330, 170, 36], "radius": 10, "fill": "cream", "style": "outline"},
        {"roundRect": [124, 333, 162, 5], "radius": 3, "style": "glint"}]})
    s.append({"name": "workereditor_pencil", "kind": "shape", "draw": [
        {"rect": [0, 0, 170, 36], "fill": "white", "fillAlpha": 0.01},
        {"circle": [156, 18, 11], "fill": "butter", "style": "outline", "width": 2},
        {"path": "M151 23 L152 19 L159 12 L162 15 L155 22 Z", "fill": "caramel", "stroke": "caption", "width": 1.5}]})
    s.append({"name": "workereditor_namerollover_btn", "kind": "button",
              "about": "The rename control over the name: a pencil at its right end.",
              "up": "workereditor_pencil",
              "over": {"children": [{"symbol": "workereditor_pencil"},
                                    {"draw": [{"roundRect": [0, 0, 170, 36], "radius": 10, "fill": "white",
                                               "fillAlpha": 0.3}]}]},
              "hit": {"draw": [{"roundRect": [0, 0, 170, 36], "radius": 10, "fill": "ink"}]}})
    s.append({"name": "workereditor_fader", "frames": 10, "labels": {"quickfadeout": 2},
              "actions": {"1": ["stop"], "last": ["stop"]},
              "about": "Clear and stopped on frame 1; from quickfadeout it darkens the screen and stays dark.",
              "children": [{"span": [2, 10], "draw": [{"rect": [-160, -20, 960, 520], "fill": "ink"}],
                            "alpha": 0, "tween": True, "keys": [{"frame": 10, "alpha": 1}]}]})

    empty = "customer_part_holder"
    hx, hy, hs = HOLDER
    rx, ry, rs = MIRROR_HOLDER
    s.append({"name": "characterEditorMC",
              "about": "The worker editor: its own back room `bg` (shown on the new-character screen only), the lobby window (bgholder under bgmask) with the mirror "
                       "(mirrorbgholder, mirror_holder) and the front preview (holder), the name plate, and the "
                       "controls card with its tabs and the stats, clothes and customize sections.",
              "children": [
                  {"name": "bg", "symbol": "daycycle_panel_wall"},
                  {"name": "bgholder", "symbol": empty},
                  {"name": "bgmask", "symbol": {"draw": [{"roundRect": WINDOW, "radius": 14, "fill": "ink"}]}},
                  {"symbol": "workereditor_mirror_back"},
                  {"name": "mirrorbgmask", "symbol": "workereditor_mirror_mask", "x": mx, "y": my, "isMask": True},
                  {"name": "mirrorbgholder", "symbol": empty, "x": mx, "y": my, "mask": "mirrorbgmask"},
                  {"name": "mirrormask", "symbol": "workereditor_mirror_mask", "x": mx, "y": my, "isMask": True},
                  {"name": "mirror_holder", "symbol": empty, "x": rx, "y": ry, "scale": rs, "mask": "mirrormask"},
                  {"symbol": "workereditor_mirror_glare"},
                  {"draw": [{"ellipse": [205, 320, 44, 9], "style": "shadowfill"}]},
                  {"name": "holder", "symbol": empty, "x": hx, "y": hy, "scale": hs},
                  {"symbol": "workereditor_window_frame"},
                  {"symbol": "workereditor_name_plate"},
                  {"name": "name_txt", "text": text([124, 335, 146, 28], 17, "caption", DISPLAY, value="Name")},
                  {"name": "namerollover_btn", "symbol": "workereditor_namerollover_btn", "x": 120, "y": 330},
                  {"name": "stats", "symbol": "workereditor_stats", "x": CARD_X, "y": SECTION_Y},
                  {"name": "clothes", "symbol": "workereditor_clothes", "x": CARD_X, "y": SECTION_Y},
                  {"name": "menu", "symbol": "workereditor_customize", "x": CARD_X, "y": MENU_Y},
                  {"name": "tabs", "symbol": "workereditor_tabs", "x": CARD_X, "y": TABS_Y},
                  {"name": "changeNameMC", "symbol": {"children": [
                      {"name": "input_txt", "text": text([0, 0, 160, 24], 14, input=True, value="")}]},
                   "visible": False},
                  {"name": "fader", "symbol": "workereditor_fader"}]})

    # --- the keyboard
    s.append(key_look("workereditor_key_look", 42, 40))
    s.append(key_look("workereditor_key_wide_look", 90, 40, "#F3E6CF"))
    s.append(key_look("workereditor_key_space_look", 204, 40))
    s.append(key_look("workereditor_key_delete_look", 72, 40, "rosewater", "#E8A8A8"))
    s.append(key_look("workereditor_key_done_look", 72, 40, "mint", "#86CDB2"))
    s.append(button("workereditor_key", "workereditor_key_look", 42, 40))
    s.append(button("workereditor_key_wide", "workereditor_key_wide_look", 90, 40))
    s.append(button("workereditor_key_space", "workereditor_key_space_look", 204, 40))
    s.append(button("workereditor_key_delete", "workereditor_key_delete_look", 72, 40))
    s.append({"name": "workereditor_key_done_face", "children": [{"symbol": "workereditor_key_done_look"},
                                                           caption([0, 9, 72, 24], "Done", 15)]})
    s.append(button("workereditor_key_done", "workereditor_key_done_face", 72, 40))

    rows = ["1234567890", "qwertyuiop", "asdfghjkl'", "zxcvbnm-."]
    special = {"'": "apostrophe", "-": "dash", ".": "period"}
    keys, labels = [], []
    for r, row in enumerate(rows):
        x0 = 92 + (23 if len(row) == 9 else 0)
        y = 106 + r * 46
        for i, ch in enumerate(row):
            x = x0 + i * 46
            keys.append({"name": "k_" + special.get(ch, ch), "symbol": "workereditor_key", "x": x, "y": y})
            if ch.isalpha():
                labels.append({"span": 1, "text": text([x, y + 6, 42, 28], 18, "caption", DISPLAY, value=ch.upper())})
                labels.append({"span": 2, "text": text([x, y + 6, 42, 28], 18, "caption", DISPLAY, value=ch)})
            else:
                labels.append({"text": text([x, y + 6, 42, 28], 18, "caption", DISPLAY, value=ch)})
    y = 294
    for name, sym, x, w, label in (("shift", "workereditor_key_wide", 92, 90, "Shift"),
                                   ("space", "workereditor_key_space", 188, 204, "Space"),
                                   ("delete", "workereditor_key_delete", 398, 72, "Delete")):
        keys.append({"name": "k_" + name, "symbol": sym, "x": x, "y": y})
        labels.append({"text": text([x, y + 9, w, 24], 14, "caption", DISPLAY, value=label)})
    labels.append({"span": 1, "draw": [{"path": "M107 306 L114 299 L121 306 H117 V312 H111 V306 Z",
                                        "fill": "leaf", "style": "outline", "width": 1.5}]})
    s.append({"name": "workereditor_keyboard_labels", "frames": 2, "actions": {"1": ["stop"]},
              "about": "The keys' captions: capitals on frame 1, small letters on frame 2.", "children": labels})
    kb = [{"draw": [{"rect": [-160, -20, 960, 520], "fill": "ink", "fillAlpha": 0.45},
                    {"roundRect": [70, 52, 500, 294], "radius": 16, "fill": "chocolate", "style": "outline"},
                    {"roundRect": [76, 58, 488, 282], "radius": 12, "fill": "vanilla"},
                    {"roundRect": [88, 62, 464, 36], "radius": 10, "fill": "white", "style": "outline", "width": 2}]},
          {"name": "name_txt", "text": text([92, 64, 456, 32], 20, "ink", DISPLAY, value="")}]
    kb += keys
    kb.append({"name": "done_btn", "symbol": "workereditor_key_done", "x": 476, "y": y})
    kb.append({"name": "labels", "symbol": "workereditor_keyboard_labels"})
    s.append({"name": "editorKeyboardMC", "about": "The on-screen keyboard: a key button k_ + key for the 36 "
                                                   "letters and digits, dash, period, apostrophe, shift, space and "
                                                   "delete; done_btn; the captions `labels`; the text name_txt.",
              "children": kb})
    return s


def compact(v, indent=0, width=118):
    flat = json.dumps(v, ensure_ascii=False, separators=(", ", ": "))
    if len(flat) + indent <= width or not isinstance(v, (list, dict)) or not v:
        return flat
    pad = " " * (indent + 1)
    if isinstance(v, list):
        return "[\n" + ",\n".join(pad + compact(x, indent + 1, width) for x in v) + "\n" + " " * indent + "]"
    items = [pad + json.dumps(k) + ": " + compact(x, indent + 1 + len(json.dumps(k)) + 2, width).lstrip()
             for k, x in v.items()]
    return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"


def main():
    doc = {"about": "The worker editor and its on-screen keyboard.", "symbols": symbols()}
    with open(OUT, "w") as f:
        f.write(first_line())
        f.write("// The worker editor and its keyboard, written by tools/editor-art/worker_editor.py.\n")
        f.write(compact(doc) + "\n")
    print("wrote", os.path.normpath(OUT))


if __name__ == "__main__":
    main()
