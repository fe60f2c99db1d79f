"""Writes assets/lobby/editor.json: the lobby editor lobbyEditorMC and its
parts. The clip stands at the visible left edge; the children the game
anchors to the 640-unit design screen are drawn in design coordinates here
(the game moves them right by minus the left edge).

Left-edge children: the backdrop holder, the cell overlay `grid`, the
furniture layers, the put-away tray and its button, the remove panel, the
mute pair, the help button, the info bubble `furnihud` and the theme-match
starburst `matchstar`. Design-screen children: the inventory tray (tabs,
page buttons and the 22-frame panel strip of twelve panels), its open and
close buttons, the bottom bar with the points and freshness bars, the trim
and countertop colour buttons with their swatches, the colour popup with its
swatch picture, and the tips pages. The back button stands at the visible
right edge."""

from common import button, circle, display_text, ellipse, line, outline, path, poly, rect, rrect, text, write

# The swatch picture: columns of colours from light to deep, edge to edge,
# so that every pixel inside it is a colour a player can pick.
SWATCH_COLUMNS = [
    # light, middle, deep, darkest
    ("#FFFFFF", "#E3DEDA", "#A39A92", "#5A524C"),
    ("#FFC9C9", "#F7A1B5", "#E0607A", "#972121"),
    ("#FFC8A2", "#FF9F5A", "#E86A2C", "#8A3A12"),
    ("#FFE9B8", "#FFD36E", "#F2C14E", "#C48A45"),
    ("#F4F7B0", "#E5EA5A", "#B9C22A", "#6E7410"),
    ("#C5E29A", "#8FD16E", "#6DBE6A", "#2F7A38"),
    ("#A8E6CF", "#5FD1B0", "#1FA58A", "#10614F"),
    ("#BFEFF0", "#7FD6E6", "#3CA9C6", "#1F5F7A"),
    ("#A7D8F0", "#7CB0F0", "#5C73C8", "#2E3570"),
    ("#C9B6E4", "#B08CF0", "#C580FF", "#5A2A8E"),
    ("#F3C6F0", "#E58AE0", "#B63FFF", "#7B4B94"),
    ("#E6B677", "#B07A4A", "#6B3E2E", "#000000"),
]
SW = 30  # one swatch
SWATCH_W, SWATCH_H = SW * len(SWATCH_COLUMNS), SW * 4

# The panel strip: twelve panels, six to a row.
PANEL_W, PANEL_H = 92, 122
PANEL_X0, PANEL_Y0, PANEL_GAP = 29, 160, 6
STRIP_OUT = 420  # how far a page slides out


def tex(box, value, size=12, **more):
    return text(box, value, size=size, **more)


def swatches():
    draw = []
    for c, column in enumerate(SWATCH_COLUMNS):
        for r, colour in enumerate(column):
            draw.append(rect(c * SW, r * SW, SW, SW, fill=colour))
    return {"name": "colorswatches",
            "about": "The colour picture of the lobby editor's colour popup, %d by %d, at its own origin: every "
                     "pixel is a colour the trim or the countertop can take." % (SWATCH_W, SWATCH_H),
            "draw": draw}


def color_panel():
    return {
        "name": "lobbyeditor_colorpanel",
        "about": "The colour popup: the swatch picture at the origin, a frame around it and the pointer that the "
                 "game moves under the trim (x 332) or the countertop (x 165) button.",
        "draw": [
            rrect(-12, -34, SWATCH_W + 24, SWATCH_H + 46, 14, style="shadowfill"),
            rrect(-14, -36, SWATCH_W + 28, SWATCH_H + 48, 14, fill="cream", stroke="berry", width=2.5),
        ],
        "children": [
            {"text": display_text([0, -30, SWATCH_W, 20], "PICK A COLOUR", size=13, color="berry")},
            {"symbol": "colorswatches"},
            {"draw": [rect(0, 0, SWATCH_W, SWATCH_H, stroke="ink", width=2)]},
            {"name": "pointer", "x": 332, "y": SWATCH_H + 12, "symbol": {"draw": [
                path("M-12 -1 L12 -1 L0 14 Z", fill="cream"),
                path("M-12 0 L0 14 L12 0", stroke="berry", width=2.5)]}},
        ],
    }


def grid_overlay():
    draw = []
    wall_w, wall_h = 32 * 16, 32 * 7
    draw.append(rrect(117, 13, wall_w, wall_h, 4, fill="white", fillAlpha=0.18))
    for c in range(17):
        draw.append(line([117 + 32 * c, 13, 117 + 32 * c, 13 + wall_h], stroke="white", width=2, strokeAlpha=0.8))
    for r in range(8):
        draw.append(line([117, 13 + 32 * r, 117 + wall_w, 13 + 32 * r], stroke="white", width=2, strokeAlpha=0.8))
    for fx, fy in [(140, 290), (121, 358), (102, 425)]:
        draw.append(rect(fx, fy - 32, 32 * 16, 32, fill="white", fillAlpha=0.22))
        for c in range(17):
            draw.append(line([fx + 32 * c, fy - 32, fx + 32 * c, fy], stroke="white", width=2, strokeAlpha=0.8))
        draw.append(line([fx, fy, fx + 32 * 16, fy], stroke="white", width=2, strokeAlpha=0.75))
        draw.append(line([fx, fy - 32, fx + 32 * 16, fy - 32], stroke="white", width=1.5, strokeAlpha=0.55))
    return {"name": "lobbyeditor_grid", "about": "The cells of the wall grid and the three floor rows, shown while a "
                                                 "piece is held.", "draw": draw}


def pill_look(name, caption, w, h=30, skin="butter", shade="caramel", color="caption", size=12, about=""):
    return {
        "name": name,
        "about": about or ("A pill button look: " + caption),
        "draw": [
            rrect(1.5, 3, w, h, 12, style="shadowfill"),
            rrect(0, 0, w, h, 12, fill=shade),
            rrect(0, 0, w, h - 3, 12, fill=skin),
            rrect(5, 3, w - 10, 6, 3, fill="white", fillAlpha=0.4),
            rrect(0, 0, w, h, 12, **outline()),
        ],
        "children": [{"text": display_text([0, (h - 3) / 2 - size * 0.62, w, size + 6], caption, size=size,
                                           color=color)}],
    }


def pill(name, caption, w, h=30, **kw):
    return [pill_look(name + "_look", caption, w, h, **kw),
            button(name, name + "_look", {"draw": [rrect(0, 0, w, h, 12, fill="white")]})]


def round_look(name, face, about, skin="butter", shade="caramel"):
    return {
        "name": name,
        "about": about,
        "draw": [
            circle(15, 17, 14, style="shadowfill"),
            circle(14, 14, 14, fill=shade),
            circle(14, 13, 13, fill=skin),
            ellipse(10, 7, 6, 3, style="glint"),
            circle(14, 14, 14, **outline()),
        ] + face,
    }


def round_btn(name, face, about, **kw):
    return [round_look(name + "_look", face, about, **kw),
            button(name, name + "_look", {"draw": [circle(14, 14, 15, fill="white")]})]


def arrow_btn(name, pointing):
    s = 1 if pointing == "right" else -1
    face = [path("M%d 6 L%d 14 L%d 22 Z" % (14 - 4 * s, 14 + 6 * s, 14 - 4 * s), fill="fudge", stroke="fudge",
                 width=2)]
    return round_btn(name, face, "A round page button pointing " + pointing + ".")


SPEAKER = [path("M6.5 11 H10 L15 6.5 V21.5 L10 17 H6.5 Z", fill="fudge", stroke="fudge", width=1.5)]
MUTE_FACE = SPEAKER + [path("M17.5 10.5 Q20 14 17.5 17.5 M20 8 Q24.5 14 20 20", stroke="fudge", width=2)]
UNMUTE_FACE = SPEAKER + [path("M17.5 10.5 L23 17.5 M23 10.5 L17.5 17.5", stroke="cherry", width=2.5)]


def put_away():
    tray = {
        "name": "lobbyeditor_putaway_tray",
        "about": "The put-away tray at the left edge, 91 wide from its origin: drop a piece here to put it back.",
        "draw": [
            path("M0 96 H74 Q91 96 91 113 V331 Q91 348 74 348 H0 Z", fill="chocolate", **outline()),
            path("M0 106 H70 Q81 106 81 117 V327 Q81 338 70 338 H0 Z", fill="fudge"),
            path("M0 106 H70 Q81 106 81 117 V140 H0 Z", fill="white", fillAlpha=0.08),
        ],
        "children": [
            {"symbol": {"draw": [
                # a box with a lid
                rrect(12, 196, 56, 40, 6, fill="cone", **outline()),
                rrect(8, 186, 64, 14, 5, fill="vanilla", **outline()),
                path("M40 168 V150 M30 160 L40 150 L50 160", stroke="cream", width=4),
            ]}},
            {"text": display_text([0, 246, 82, 40], "PUT\nAWAY", size=13, color="cream", multiline=True,
                                  leading=-2)},
        ],
    }
    look = {"name": "lobbyeditor_putaway_look", "about": "The put-away button: the tray's face.",
            "draw": [rrect(4, 110, 74, 224, 10, fill="white", fillAlpha=0.001)]}
    return [tray, look, button("lobbyeditor_putaway_btn", "lobbyeditor_putaway_look",
                               {"draw": [rect(0, 100, 88, 244, fill="white")]})]


def remove_panel():
    parts = pill("lobbyeditor_removeall_btn", "REMOVE ALL", 96, 28, skin="rosewater", shade="raspberry",
                 color="redcaption", size=11)
    parts += pill("lobbyeditor_removefurni_btn", "FURNITURE", 96, 28, skin="rosewater", shade="raspberry",
                  color="redcaption", size=11)
    parts += pill("lobbyeditor_removeposters_btn", "POSTERS", 96, 28, skin="rosewater", shade="raspberry",
                  color="redcaption", size=11)
    parts.append({
        "name": "lobbyeditor_removepanel",
        "about": "The remove panel at the left edge: REMOVE ALL when raised (y 400), its two choices FURNITURE and "
                 "POSTERS when expanded (y 331); lowered at 436 it hides behind the bottom bar.",
        "children": [
            {"name": "removefurni_btn", "symbol": "lobbyeditor_removefurni_btn", "x": 8, "y": 2},
            {"name": "removeposters_btn", "symbol": "lobbyeditor_removeposters_btn", "x": 8, "y": 36},
            {"name": "removeall_btn", "symbol": "lobbyeditor_removeall_btn", "x": 8, "y": 2},
        ],
    })
    return parts


def bar(name, start, fill, shade, about):
    # 103 long from `start`: at x 83 (points) or 441 (freshness) it fills its
    # mask completely, at -20 or 338 it lies left of it
    return {"name": name, "about": about, "draw": [
        rect(start, 0, 103, 12, fill=fill), rect(start, 8, 103, 4, fill=shade),
        rect(start, 2, 103, 2.5, fill="white", fillAlpha=0.45)]}


def bottom_bar():
    return [
        {"name": "lobbyeditor_hudbar", "about": "The bottom bar under the editor's buttons, across every screen width.",
         "draw": [
             path("M-140 438 Q-120 430 -100 438 Q-80 446 -60 438 Q-40 430 -20 438 Q0 446 20 438 Q40 430 60 438 Q80 446 "
                  "100 438 Q120 430 140 438 Q160 446 180 438 Q200 430 220 438 Q240 446 260 438 Q280 430 300 438 Q320 446 "
                  "340 438 Q360 430 380 438 Q400 446 420 438 Q440 430 460 438 Q480 446 500 438 Q520 430 540 438 Q560 "
                  "446 580 438 Q600 430 620 438 Q640 446 660 438 Q680 430 700 438 Q720 446 740 438 Q760 430 780 438 "
                  "V490 H-140 Z", fill="chocolate", **outline()),
             line([-140, 452, 780, 452], stroke="white", width=2, strokeAlpha=0.12),
         ]},
        {"name": "lobbyeditor_invshadow", "about": "The soft shadow above the bottom bar.",
         "draw": [rect(-140, 428, 920, 10, fill="ink", fillAlpha=0.12)]},
        {"name": "lobbyeditor_plate", "about": "A plate under a bar and its label.",
         "draw": [rrect(0, 0, 128, 38, 10, fill="fudge", stroke="ink", width=2)]},
        {"name": "lobbyeditor_barbg", "about": "The groove a bar slides in, 103 by 12.",
         "draw": [rrect(-2, -2, 107, 16, 6, fill="ink", fillAlpha=0.55), rrect(-2, -2, 107, 16, 6, stroke="cream",
                                                                              width=2)]},
        {"name": "lobbyeditor_barmask", "about": "The mask of a bar: 103 by 12.",
         "draw": [rect(0, 0, 103, 12, fill="white")]},
        bar("lobbyeditor_pointbar", -67, "gold", "caramel", "The lobby points bar."),
        bar("lobbyeditor_freshbar", 2, "mint", "leaf", "The lobby freshness bar."),
    ]


def colour_buttons():
    parts = []
    for name, caption in [("trim", "TRIM"), ("top", "COUNTER")]:
        parts.append({"name": "lobbyeditor_%s_look" % name, "about": "The %s colour button." % caption.lower(),
                      "draw": [
                          rrect(1.5, 3, 58, 38, 12, style="shadowfill"),
                          rrect(0, 0, 58, 38, 12, fill="caramel"),
                          rrect(0, 0, 58, 35, 12, fill="butter"),
                          rrect(5, 3, 48, 6, 3, fill="white", fillAlpha=0.4),
                          rrect(0, 0, 58, 38, 12, **outline()),
                      ],
                      "children": [{"text": display_text([0, 22, 58, 14], caption, size=10, color="caption")}]})
        parts.append(button("lobbyeditor_%s_btn" % name, "lobbyeditor_%s_look" % name,
                            {"draw": [rrect(0, 0, 58, 38, 12, fill="white")]}))
    parts.append({"name": "lobbyeditor_swatch", "about": "A white drop the game tints with the chosen colour.",
                  "draw": [rrect(0, 0, 36, 16, 7, fill="white"), rrect(0, 0, 36, 16, 7, stroke="ink", width=2),
                           ellipse(10, 5, 6, 2.5, style="glint")]})
    return parts


def tabs():
    parts = []
    names = [("furni", "FURNITURE"), ("poster", "POSTERS"), ("wallpaper", "WALLPAPER"), ("flooring", "FLOORING")]
    for i, (mode, caption) in enumerate(names):
        parts.append({"name": "lobbyeditor_tab_%s_look" % mode, "about": "The %s tab." % caption.lower(),
                      "draw": [rrect(0, 0, 118, 34, 10, fill="white", fillAlpha=0.001)],
                      "children": [{"text": display_text([0, 7, 118, 18], caption, size=12, color="cream")}]})
        parts.append(button("lobbyeditor_tab_%s_btn" % mode, "lobbyeditor_tab_%s_look" % mode,
                            {"draw": [rrect(0, 0, 118, 30, 10, fill="white")]}))
    frames = []
    for i, (mode, _) in enumerate(names):
        x = 40 + i * 124
        frames.append({"span": i + 1, "draw": [
            path("M%d 150 V126 Q%d 116 %d 116 H%d Q%d 116 %d 126 V150 Z" % (x, x, x + 10, x + 108, x + 118, x + 118),
                 fill="strawberry", **outline()),
            rect(x + 1.5, 146, 115, 8, fill="strawberry")]})
    parts.append({"name": "lobbyeditor_tabbg", "about": "The raised tab behind the chosen tab's caption: one frame per "
                                                        "tab, labelled inv_ and the tab's mode.",
                  "frames": 4, "labels": {"inv_" + m: i + 1 for i, (m, _) in enumerate(names)},
                  "actions": {"1": ["stop"]}, "children": frames})
    return parts


def panel():
    w, h = PANEL_W, PANEL_H
    return [
        {"name": "lobbyeditor_panel_tally", "about": "The copies in stock: a small badge with amount_txt.",
         "draw": [circle(0, 0, 11, fill="blueberry", **outline(width=2))],
         "children": [{"name": "amount_txt", "text": display_text([-11, -7, 22, 14], "2", size=10, color="white")}]},
        {"name": "lobbyeditor_minibar", "about": "A mini freshness bar: bar (x -107 empty to -31 full) in its masker "
                                                 "of 76 units.",
         "children": [
             {"draw": [rrect(-2, -2, 80, 10, 4, fill="ink", fillAlpha=0.35)]},
             {"name": "bar", "x": -31, "symbol": {"draw": [rect(31, 0, 76, 6, fill="mint"),
                                                           rect(31, 4, 76, 2, fill="leaf")]}},
             {"name": "masker", "symbol": {"draw": [rect(0, 0, 76, 6, fill="white")]}},
         ]},
        {"name": "lobbyeditor_checkmark", "about": "The check mark of the wallpaper or flooring that is up.",
         "draw": [circle(0, 0, 11, fill="leaf", **outline(width=2)), path("M-5 0 L-1 5 L6 -5", stroke="white",
                                                                         width=3)]},
        {"name": "lobbyeditor_panel_look", "about": "One inventory panel: the thumbnail holder thumb (73 by 60 from "
                                                    "(%d, 24)), its title, theme badge, stock, freshness and points." % ((w - 73) / 2),
         "draw": [
             rrect(1.5, 3, w, h, 10, style="shadowfill"),
             rrect(0, 0, w, h, 10, fill="cream"),
             rrect(4, 26, w - 8, 64, 8, fill="vanilla"),
             rrect(0, 0, w, h, 10, stroke="berry", width=2.5),
         ],
         "children": [
             {"name": "hilite", "draw": [rrect(-3, -3, w + 6, h + 6, 12, stroke="gold", width=4)]},
             {"name": "title_txt", "text": tex([2, 1, w - 4, 28], "Title", size=10, bold=True, color="ink", wrap=True,
                                               multiline=True, leading=-3)},
             {"name": "thumb", "symbol": "lobbyeditor_holder",
              "x": (w - 73) / 2, "y": 28},
             {"name": "theme", "symbol": "lobby_theme_icon", "x": 16, "y": 105, "scale": 0.75},
             {"name": "freshbar", "symbol": "lobbyeditor_minibar", "x": 32, "y": 96, "scaleX": 0.75},
             {"name": "points_txt", "text": tex([30, 104, 60, 16], "", size=10, bold=True, color="grape", html=True)},
             {"name": "tally", "symbol": "lobbyeditor_panel_tally", "x": w - 10, "y": 34},
             {"name": "checkmark", "symbol": "lobbyeditor_checkmark", "x": w - 10, "y": 34},
             {"name": "warning", "symbol": {"draw": [rrect(6, 40, w - 12, 26, 8, fill="cherry", **outline(width=2))],
                                            "children": [{"text": display_text([6, 45, w - 12, 16], "NO ROOM!",
                                                                               size=11, color="white")}]}},
         ]},
    ]


def strip():
    kids = []
    for i in range(12):
        col, row = i % 6, i // 6
        x = PANEL_X0 + col * (PANEL_W + PANEL_GAP)
        y = PANEL_Y0 + row * (PANEL_H + 8)
        # 1-6 slide in from the right, 7-11 out to the left; 12-17 in from
        # the left, 18-22 out to the right
        kids.append({"name": "panel%d" % (i + 1), "symbol": "lobbyeditor_panel_look", "x": x + STRIP_OUT, "y": y,
                     "alpha": 0, "tween": True, "keys": [
                         {"frame": 6, "x": x, "alpha": 1},
                         {"frame": 7, "x": x, "alpha": 1, "tween": True},
                         {"frame": 11, "x": x - STRIP_OUT, "alpha": 0},
                         {"frame": 12, "x": x - STRIP_OUT, "alpha": 0, "tween": True},
                         {"frame": 17, "x": x, "alpha": 1},
                         {"frame": 18, "x": x, "alpha": 1, "tween": True},
                         {"frame": 22, "x": x + STRIP_OUT, "alpha": 0}]})
    return {"name": "lobbyeditor_panels",
            "about": "The panel strip: twelve panels; rests on 6 and 17, nextset (7) slides the page out to the left "
                     "and refills on 11, prevset (18) out to the right and refills on 22.",
            "frames": 22, "labels": {"nextset": 7, "prevset": 18}, "children": kids}


def inventory():
    tab_shapes = []
    for i in range(4):
        x = 40 + i * 124
        tab_shapes.append(path("M%d 150 V128 Q%d 120 %d 120 H%d Q%d 120 %d 128 V150 Z" % (
            x + 2, x + 2, x + 12, x + 106, x + 116, x + 116), fill="fudge", **outline()))
    kids = [
        {"symbol": {"draw": tab_shapes + [
            rrect(6, 146, 628, 284, 16, style="shadowfill"),
            path("M4 150 Q4 140 14 140 H626 Q636 140 636 150 V440 H4 Z", fill="chocolate", **outline()),
            rrect(14, 152, 612, 270, 12, fill="fudge"),
        ]}},
        {"name": "tabbg", "symbol": "lobbyeditor_tabbg"},
    ]
    for i, mode in enumerate(["furni", "poster", "wallpaper", "flooring"]):
        kids.append({"name": mode + "_btn", "symbol": "lobbyeditor_tab_%s_btn" % mode, "x": 40 + i * 124, "y": 118})
    kids += [
        {"name": "effect_txt", "text": tex([520, 122, 110, 16], "", size=10, bold=True, color="cream")},
        {"name": "panels", "symbol": "lobbyeditor_panels"},
        # the page buttons stand over the strip's ends
        {"name": "prev_btn", "symbol": "lobbyeditor_prev_btn", "x": 0, "y": 270},
        {"name": "next_btn", "symbol": "lobbyeditor_next_btn", "x": 612, "y": 270},
    ]
    return {"name": "lobbyeditor_inventory", "about": "The inventory tray as it stands open (the game slides it from "
                                                     "y 480): four tabs, the panel strip and its page buttons.",
            "children": kids}


def inventory_tab(name, caption, arrow_up):
    a = "M0 -4 L6 4 L-6 4 Z" if arrow_up else "M0 4 L6 -4 L-6 -4 Z"
    look = {"name": name + "_look", "about": "The inventory tab on the bottom bar: " + caption,
            "draw": [
                path("M0 62 V14 Q0 0 14 0 H90 Q104 0 104 14 V62 Z", fill="caramel", **outline()),
                path("M4 62 V15 Q4 4 15 4 H89 Q100 4 100 15 V58 H4 Z", fill="butter"),
                rrect(10, 7, 84, 6, 3, fill="white", fillAlpha=0.4),
            ],
            "children": [
                {"text": display_text([0, 15, 104, 18], caption, size=12, color="caption")},
                {"x": 52, "y": 40, "symbol": {"draw": [path(a, fill="caption", stroke="caption", width=2)]}},
            ]}
    return [look, button(name, name + "_look", {"draw": [rect(0, 0, 104, 50, fill="white")]})]


def bubble():
    return {
        "name": "lobbyeditor_furnihud",
        "about": "The info bubble over a held piece, 200 by 96 from its top-left corner: name, bonus, points, theme "
                 "and freshness.",
        "draw": [
            rrect(2, 4, 200, 96, 14, style="shadowfill"),
            rrect(0, 0, 200, 96, 14, fill="cream", stroke="berry", width=2.5),
            path("M90 94 L100 108 L110 94", fill="cream"),
            path("M90 96 L100 108 L110 96", stroke="berry", width=2.5),
        ],
        "children": [
            {"name": "name_txt", "text": display_text([10, 6, 180, 20], "", size=13, color="berry")},
            {"name": "effect_txt", "text": tex([10, 30, 180, 18], "", size=12, color="ink", html=True)},
            {"name": "theme", "symbol": "lobby_theme_icon", "x": 26, "y": 70},
            {"name": "points_txt", "text": tex([44, 52, 146, 18], "", size=12, color="grape", html=True,
                                               align="left")},
            {"name": "freshbar", "symbol": "lobbyeditor_minibar", "x": 48, "y": 76, "scaleX": 1.8},
        ],
    }


def starburst():
    rays = []
    import math
    n = 12
    pts = []
    for i in range(2 * n):
        a = math.pi * i / n
        rad = 44 if i % 2 == 0 else 28
        pts += [rad * math.cos(a), rad * math.sin(a)]
    inside = {"name": "lobbyeditor_matchstar_inside", "about": "The number of matching pieces.",
              "children": [{"name": "num_txt", "text": display_text([-30, -2, 60, 26], "2", size=20, color="white")},
                           {"draw": [rrect(-34, 21, 68, 15, 7, fill="cream", stroke="berry", width=2)]},
                           {"text": display_text([-40, 22, 80, 14], "MATCHING!", size=10, color="berry")}]}
    art = {"draw": [poly(pts, fill="gold", **outline()), circle(0, 0, 24, fill="bubblegum", **outline(width=2)),
                    ellipse(-8, -10, 8, 4, style="glint")]}
    kids = [
        {"symbol": art, "span": [2, 30], "scale": 0.2, "tween": True,
         "keys": [{"frame": 6, "scale": 1.15, "tween": True}, {"frame": 9, "scale": 1},
                  {"frame": 24, "scale": 1, "alpha": 1, "tween": True}, {"frame": 30, "scale": 0.9, "alpha": 0}]},
        {"name": "theme", "symbol": "lobby_theme_icon", "span": [2, 30], "y": -12, "scale": 0.2, "tween": True,
         "keys": [{"frame": 6, "scale": 0.9, "tween": True}, {"frame": 9, "scale": 0.8},
                  {"frame": 24, "scale": 0.8, "alpha": 1, "tween": True}, {"frame": 30, "alpha": 0}]},
        {"name": "inside", "symbol": "lobbyeditor_matchstar_inside", "span": [2, 30], "y": 2, "alpha": 0,
         "tween": True, "keys": [{"frame": 6, "alpha": 1}, {"frame": 24, "alpha": 1, "tween": True},
                                 {"frame": 30, "alpha": 0}]},
    ]
    return [inside, {"name": "lobbyeditor_matchstar",
                     "about": "The theme-match starburst centred on its origin: empty on frame 1, pops at show (2) "
                              "and fades by 30, with the theme badge and the number of matching pieces.",
                     "frames": 31, "labels": {"show": 2}, "actions": {"1": ["stop"], "31": ["stop"]},
                     "children": kids}]


TIPS = [
    ("DECORATING", "Open the inventory to put up what you bought: posters hang on the wall, furniture stands on the "
                   "floor. Press a piece in the lobby and drag it where it should go, then let go. Drop it on the "
                   "PUT AWAY tray to put it back in the inventory."),
    ("LOBBY POINTS", "Every piece earns lobby points. Pieces of the same theme (the badge on each panel) earn more "
                     "together, and a fuller, fresher lobby lets customers wait longer."),
    ("FRESHNESS", "Pieces grow old the longer they stand in the lobby. Move things around and put up new pieces to "
                  "keep the lobby fresh."),
    ("COLOURS", "Use the TRIM and COUNTER buttons to paint the wall trim and the countertop any colour you like."),
]


def tips():
    frames = []
    for i, (title, body) in enumerate(TIPS):
        frames.append({"span": i + 1, "children": [
            {"text": display_text([20, 16, 380, 26], title, size=20, color="berry")},
            {"text": tex([30, 56, 360, 150], body, size=15, color="ink", wrap=True, multiline=True, align="left")},
            {"text": tex([20, 214, 380, 16], "Page %d of %d" % (i + 1, len(TIPS)), size=11, bold=True,
                         color="caption")},
        ]})
    close_look = round_look("lobbyeditor_tips_close_look",
                            [path("M9 9 L19 19 M19 9 L9 19", stroke="white", width=3.5)], "The tips' close button.",
                            skin="cherry", shade="raspberry")
    return [close_look, button("lobbyeditor_tips_close_btn", "lobbyeditor_tips_close_look",
                               {"draw": [circle(14, 14, 16, fill="white")]}),
            {"name": "lobbyeditor_tips",
             "about": "The tips pages, one frame a page, 420 by 250 from (110, 90).",
             "frames": len(TIPS), "actions": {"1": ["stop"]},
             "draw": [rrect(113, 95, 420, 250, 16, style="shadowfill"),
                      rrect(110, 90, 420, 250, 16, fill="cream", stroke="berry", width=2.5)],
             "children": [{"symbol": {"children": f["children"]}, "span": f["span"], "x": 110, "y": 90}
                          for f in frames] + [
                 {"name": "close_btn", "symbol": "lobbyeditor_tips_close_btn", "x": 508, "y": 76},
                 {"name": "prev_btn", "symbol": "lobbyeditor_prev_btn", "x": 126, "y": 296},
                 {"name": "next_btn", "symbol": "lobbyeditor_next_btn", "x": 486, "y": 296},
             ]}]


def editor():
    kids = [
        # anchored to the visible left edge
        {"name": "backdrop_holder", "symbol": "lobbyeditor_holder"},
        {"name": "grid", "symbol": "lobbyeditor_grid", "visible": False},
        {"name": "wall_layer", "symbol": "lobbyeditor_holder"},
        {"name": "floor0_layer", "symbol": "lobbyeditor_holder"},
        {"name": "floor1_layer", "symbol": "lobbyeditor_holder"},
        {"name": "floor2_layer", "symbol": "lobbyeditor_holder"},
        {"name": "putaway_tray", "symbol": "lobbyeditor_putaway_tray", "x": -91},
        {"name": "putaway_btn", "symbol": "lobbyeditor_putaway_btn", "x": -91},
        {"name": "removepanel", "symbol": "lobbyeditor_removepanel", "y": 436},
        # the design screen
        {"name": "inventory", "symbol": "lobbyeditor_inventory", "y": 480},
        {"name": "invshadow", "symbol": "lobbyeditor_invshadow"},
        {"name": "hudbar", "symbol": "lobbyeditor_hudbar"},
        {"name": "point_plate", "symbol": "lobbyeditor_plate", "x": 4, "y": 440},
        {"name": "points_txt", "text": tex([6, 442, 124, 16], "", size=12, color="cream", html=True)},
        {"name": "pointbg", "symbol": "lobbyeditor_barbg", "x": 16, "y": 460},
        {"name": "pointbar", "symbol": "lobbyeditor_pointbar", "x": -20, "y": 460},
        {"name": "pointmask", "symbol": "lobbyeditor_barmask", "x": 16, "y": 460},
        {"name": "fresh_plate", "symbol": "lobbyeditor_plate", "x": 434, "y": 440, "scaleX": 0.9},
        {"name": "fresh_label", "text": display_text([434, 442, 115, 16], "FRESHNESS", size=11, color="cream")},
        {"name": "freshbg", "symbol": "lobbyeditor_barbg", "x": 440, "y": 460},
        {"name": "freshbar", "symbol": "lobbyeditor_freshbar", "x": 338, "y": 460},
        {"name": "freshmask", "symbol": "lobbyeditor_barmask", "x": 440, "y": 460},
        {"name": "top_btn", "symbol": "lobbyeditor_top_btn", "x": 204, "y": 438},
        {"name": "top_swatch", "symbol": "lobbyeditor_swatch", "x": 215, "y": 443},
        {"name": "trim_btn", "symbol": "lobbyeditor_trim_btn", "x": 371, "y": 438},
        {"name": "trim_swatch", "symbol": "lobbyeditor_swatch", "x": 382, "y": 443},
        {"name": "inventory_open_btn", "symbol": "lobbyeditor_inventory_open_btn", "x": 265, "y": 420},
        {"name": "inventory_close_btn", "symbol": "lobbyeditor_inventory_close_btn", "x": 265, "y": 420,
         "visible": False},
        {"name": "colorpanel", "symbol": "lobbyeditor_colorpanel", "x": 68, "y": 270, "visible": False},
        # the left edge again: the bubble and the starburst over the lobby
        {"name": "furnihud", "symbol": "lobbyeditor_furnihud", "x": -1000, "alpha": 0},
        {"name": "matchstar", "symbol": "lobbyeditor_matchstar"},
        {"name": "moving_layer", "symbol": "lobbyeditor_holder"},
        {"name": "help_btn", "symbol": "lobbyeditor_help_btn", "x": 8, "y": 8},
        {"name": "mute_btn", "symbol": "lobbyeditor_mute_btn", "x": 8, "y": 44},
        {"name": "unmute_btn", "symbol": "lobbyeditor_unmute_btn", "x": 8, "y": 44},
        # the design screen: the tips over everything
        {"name": "trainingtips", "symbol": "lobbyeditor_tips", "visible": False},
        {"name": "backtogame_btn", "symbol": "lobbyeditor_back_btn", "x": 568, "y": 438},
        {"name": "fader", "symbol": {"draw": [rect(-140, -20, 920, 520, fill="ink", fillAlpha=0.001)]},
         "visible": False},
    ]
    return {"name": "lobbyEditorMC",
            "about": "The lobby editor at the visible left edge: the lobby with its layers and the cell overlay, the "
                     "put-away tray, the remove panel, the bottom bar with the points, freshness and colour buttons, "
                     "the inventory tray, the colour popup, the info bubble, the starburst, help, mute, tips and the "
                     "back button.",
            "actions": {"1": ["stop"]}, "children": kids}


def main():
    symbols = [{"name": "lobbyeditor_holder", "about": "An empty holder the game fills."}, swatches(), color_panel(),
               grid_overlay()]
    symbols += put_away()
    symbols += remove_panel()
    symbols += bottom_bar()
    symbols += colour_buttons()
    symbols += arrow_btn("lobbyeditor_prev_btn", "left")
    symbols += arrow_btn("lobbyeditor_next_btn", "right")
    symbols += tabs()
    symbols += panel()
    symbols.append(strip())
    symbols.append(inventory())
    symbols += inventory_tab("lobbyeditor_inventory_open_btn", "INVENTORY", True)
    symbols += inventory_tab("lobbyeditor_inventory_close_btn", "CLOSE", False)
    symbols.append(bubble())
    symbols += starburst()
    symbols += tips()
    help_parts = round_btn("lobbyeditor_help_btn", [], "The help button: a question mark.")
    help_parts[0]["children"] = [{"text": display_text([0, 4, 28, 20], "?", size=17, color="caption")}]
    symbols += help_parts
    symbols += round_btn("lobbyeditor_mute_btn", MUTE_FACE, "The sound is on: press to mute it.")
    symbols += round_btn("lobbyeditor_unmute_btn", UNMUTE_FACE, "The sound is off: press to turn it on.")
    symbols += pill("lobbyeditor_back_btn", "DONE", 64, 34, skin="mint", shade="leaf", color="caption", size=14)
    symbols.append(editor())
    write("lobby/editor.json", "The lobby editor.", symbols, __doc__.split("\n\n")[0])


if __name__ == "__main__":
    main()
