"""Writes the shop's art under assets/shop/:

  shop.json      shopScreenMC: the shop's back wall, the tips sign, the five
                 tabs over the tray (tabbg, a frame per tab), the page arrows
                 and the sliding strip `panels` with its six offer panels
                 (title, picture window, description, points card, price, buy
                 button, need-more-tips sign, confirmation, sold cover and
                 fireworks);
  upgrades.json  shop_panel_thumb: a picture of each station upgrade, one
                 frame labelled by each upgrade tag, drawn in the 73 by 70
                 box of a panel's picture window.

Screen coordinates are the 640 by 480 design screen; the back wall reaches
from -150 to 790 for wide screens. The menu library's bottom panel covers
the screen below y 379.

    python3 tools/shop-art/shop.py"""
import math, os, sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "figure-art"))
from common import ASSETS, write  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "orders-art"))
from shapes import C, E, F, O, P, R, RR, S, f  # noqa: E402

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ASSETS, "shop")

DISPLAY = "Archivo Black Regular"
BODY = "Liberation Sans"

# The five tabs, left to right: mode, caption, icon symbol.
TABS = [("upgrades", "Upgrades"), ("furniture", "Furniture"), ("poster", "Posters"),
        ("wallfloor", "Walls & Floors"), ("clothing", "Clothing")]
TAB_X0, TAB_W, TAB_GAP, TAB_Y, TAB_H = 160, 92, 2, 5, 44
TRAY = (6, 51, 628, 367)  # x, y, w, h: behind the panels, the selected tab joins it

PANEL_W, PANEL_H = 188, 174
PANEL_X = [28, 226, 424]
PANEL_Y = [57, 237]

# The strip's x offsets frame by frame (1 to 22): in from the right and rest
# on 6, out to the left from "nextset" (7) to 11; in from the left and rest
# on 17, out to the right from "prevset" (18) to 22.
STRIP_X = [900, 420, 160, 40, -6, 0,
           0, -40, -180, -450, -900,
           -900, -420, -160, -40, 6, 0,
           0, 40, 180, 450, 900]


def text(box, size, color="ink", font=BODY, bold=True, align="left", value="", **kw):
    t = {"box": [f(v) for v in box], "font": font, "size": size, "color": color, "align": align, "text": value}
    if bold and font == BODY:
        t["bold"] = True
    t.update(kw)
    return t


def button(about, look, hit, over_offset=18):
    """A button from one look: lighter when over, pressed down a little."""
    return {"kind": "button", "about": about,
            "up": {"children": [{"symbol": look}]},
            "over": {"children": [{"symbol": look, "color": {"offset": [over_offset, over_offset, over_offset, 0]}}]},
            "down": {"children": [{"symbol": look, "y": 1.5, "color": {"multiply": [0.92, 0.92, 0.92, 1]}}]},
            "hit": {"draw": [hit]}}


def pill(w, h, skin, shade, light, caption, caption_color, size=12, r=10):
    """A small pill button skin: body, shade band, highlight, caption."""
    return {"draw": [
        F(RR(0, 2, w, h, r), "ink", fillAlpha=0.25),
        O(RR(0, 0, w, h, r), skin),
        F(RR(3, h * 0.55, w - 6, h * 0.38, r * 0.6), shade, fillAlpha=0.55),
        F(RR(5, 3, w - 10, h * 0.28, r * 0.5), light, fillAlpha=0.85),
    ], "children": [{"text": text([0, h / 2 - size * 0.72, w, size * 1.5], size, caption_color, DISPLAY,
                                  align="center", value=caption, letterSpacing=-0.3)}]}


# --- the back wall and the tips sign -------------------------------------------------

def back_wall():
    draw = [F(R(-150, 0, 940, 480), "#FFF0E0")]
    for x in range(-150, 790, 40):
        draw.append(F(R(x, 0, 20, 480), "mint", fillAlpha=0.22))
    # A chocolate header with a melting edge behind the tabs.
    d = "M-150 0 H790 V40"
    x = 790
    while x > -150:
        d += f" Q{x - 10} 52 {x - 20} 40 Q{x - 30} 30 {x - 40} 40"
        x -= 40
    d += " V0 Z"
    draw.append(F(P(d), "chocolate"))
    draw.append(S(P("M-150 40 H790"), "fudge", width=2, strokeAlpha=0.0))
    # Drips of sprinkles on the chocolate.
    colours = ["strawberry", "mint", "butter", "sky", "lavender", "white"]
    for i, x in enumerate(range(-140, 790, 37)):
        y = 10 + (i * 13) % 22
        a = (i * 47) % 180
        dx, dy = 4 * math.cos(math.radians(a)), 4 * math.sin(math.radians(a))
        draw.append(S(P(f"M{f(x - dx)} {f(y - dy)} L{f(x + dx)} {f(y + dy)}"), colours[i % len(colours)], width=3,
                      caps="round"))
    return {"name": "shop_backwall", "kind": "shape",
            "about": "The shop's back wall: mint stripes under a chocolate header with a melting edge and sprinkles.",
            "draw": draw}


def tips_sign():
    return {"name": "shop_tips_sign", "kind": "shape",
            "about": "The sign that shows the banked tips: a cream card with a gold coin.",
            "draw": [
                F(RR(8, 10, 144, 42, 12), "ink", fillAlpha=0.25),
                O(RR(6, 7, 144, 42, 12), "cream"),
                F(RR(10, 10, 136, 10, 6), "white", fillAlpha=0.6),
                O(C(27, 28, 13), "gold"),
                F(C(27, 28, 8.5), "caramel", fillAlpha=0.45),
                S(P("M27 20.5 V35.5 M31 23.5 Q27 21 23.5 23.5 Q22 26.5 27 28 Q32 29.5 30.5 32.5 Q27 35 23 32.5"),
                  "ink", width=2),
                F(E(22, 22, 3.5, 2.2), "white", fillAlpha=0.8),
            ]}


# --- the tabs ------------------------------------------------------------------------

def tab_icon(mode):
    """A 28 by 22 picture of what a tab sells, centred on (0, 0)."""
    if mode == "upgrades":  # a blender booster: a red dome with a lightning bolt on its base
        bolt = "M2 -10 L-5 0 H0 L-3 7 L6 -3 H1 L4 -10 Z"
        return [O(RR(-12, 3, 24, 8, 3), "stonelight"),
                O(P("M-11 4 Q-11 -12 0 -12 Q11 -12 11 4 Z"), "cherry"),
                F(P("M-7 0 Q-7 -8 -1 -9 Q-5 -5 -5 1 Z"), "white", fillAlpha=0.55),
                F(P(bolt), "gold"), S(P(bolt), "ink", width=1.5)]
    if mode == "furniture":  # a round café table with a chair
        return [O(RR(3, -11, 6, 13, 3), "mint"), S(P("M4 2 V11 M12 2 V11"), "ink", width=2.2),
                O(RR(2, -1, 12, 4, 2), "mint"),
                S(P("M-6 -3 V10 M-11 11 H-1"), "ink", width=2.5), O(E(-6, -4, 9, 3), "strawberry")]
    if mode == "poster":  # a framed picture with a mountain
        return [O(RR(-12, -10, 24, 20, 3), "cone"), F(R(-9, -7, 18, 14), "sky"),
                F(P("M-9 7 L-3 -1 L1 3 L4 0 L9 7 Z"), "leaf"), F(C(5, -3, 2), "gold")]
    if mode == "wallfloor":  # a wallpaper roll over floor tiles
        return [F(R(-13, 3, 26, 8), "cone"), S(P("M-13 3 H13 M-4 3 V11 M5 3 V11"), "ink", width=1.5, strokeAlpha=0.6),
                O(RR(-12, -11, 17, 13, 3), "lavender"), O(E(8, -4.5, 5, 6.5), "lavender"), F(E(8, -4.5, 2, 3), "grape", fillAlpha=0.6),
                S(P("M-8 -8 V-1 M-3 -8 V-1 M2 -8 V-1"), "white", width=2, strokeAlpha=0.8)]
    # clothing: a t-shirt
    return [O(P("M-5 -10 Q0 -6 5 -10 L13 -5 L9 1 L6 -1 V10 H-6 V-1 L-9 1 L-13 -5 Z"), "bubblegum"),
            S(P("M-5 -10 Q0 -6 5 -10"), "ink", width=1.5, strokeAlpha=0.6), F(C(0, 2, 2.5), "white", fillAlpha=0.8)]


def tab_shape(x, w, top, bottom, r=10):
    return P(f"M{x} {bottom} V{top + r} Q{x} {top} {x + r} {top} H{x + w - r} Q{x + w} {top} {x + w} {top + r} V{bottom} Z")


def tabbg():
    """The tray behind the panels and the five tabs; one frame per tab, the
    selected one cream and joined to the tray, the others butter."""
    tx, ty, tw, th = TRAY
    tray = [F(RR(tx + 2, ty + 3, tw, th, 14), "ink", fillAlpha=0.2), O(RR(tx, ty, tw, th, 14), "cream"),
            F(RR(tx + 6, ty + 6, tw - 12, th - 12, 10), "vanilla", fillAlpha=0.35)]
    frames = []
    for sel, _ in TABS:
        draw = []
        for i, (mode, _) in enumerate(TABS):
            x = TAB_X0 + i * (TAB_W + TAB_GAP)
            if mode == sel:
                continue
            draw += [O(tab_shape(x, TAB_W, TAB_Y + 2, ty + 2), "butter"),
                     F(RR(x + 3, ty - 6, TAB_W - 6, 5, 2.5), "caramel", fillAlpha=0.45)]
        draw += tray
        i = [m for m, _ in TABS].index(sel)
        x = TAB_X0 + i * (TAB_W + TAB_GAP)
        draw += [O(tab_shape(x - 2, TAB_W + 4, TAB_Y - 2, ty + 8), "cream"),
                 F(R(x, ty - 1, TAB_W, 12), "cream"),
                 F(RR(x + 6, TAB_Y + 1, TAB_W - 12, 6, 3), "white", fillAlpha=0.8)]
        frames.append(draw)
    children = [{"draw": d, "span": k + 1} for k, d in enumerate(frames)]
    return {"name": "shop_tabbg", "about": "The tray and the tabs, a frame labelled by each tab's mode.",
            "frames": len(TABS), "labels": {m: k + 1 for k, (m, _) in enumerate(TABS)},
            "actions": {"1": ["stop"]}, "children": children}


def tab_buttons():
    """Each tab button is its icon and caption over a clear hit area: the tab
    shapes themselves are tabbg's."""
    out = []
    for mode, caption in TABS:
        look = f"shop_tab_{mode}_look"
        size = 10 if len(caption) > 10 else 11.5
        out.append({"name": look, "about": f"The {caption} tab's icon and caption.",
                    "children": [{"draw": tab_icon(mode), "x": TAB_W / 2, "y": 17, "scale": 0.82},
                                 {"text": text([0, 28, TAB_W, 15], size, "caption", DISPLAY, align="center",
                                               value=caption, letterSpacing=-0.4)}]})
        b = button(f"The {caption} tab.", look, RR(0, 0, TAB_W, TAB_H, 8), over_offset=12)
        b["name"] = f"shop_tab_{mode}_btn"
        b["hit"] = {"draw": [F(RR(0, 0, TAB_W, TAB_H, 8), "ink")]}
        out.append(b)
    return out


# --- the page arrows --------------------------------------------------------------------

def arrow(direction):
    s = 1 if direction == "next" else -1
    look = {"name": f"shop_{direction}_look", "kind": "shape",
            "draw": [F(C(0, 2, 15), "ink", fillAlpha=0.25), O(C(0, 0, 15), "butter"),
                     F(P("M-11 4 Q0 14 11 4 Q0 10 -11 4 Z"), "caramel", fillAlpha=0.5),
                     F(E(-5, -7, 6, 3.5), "white", fillAlpha=0.7),
                     O(P(f"M{-4 * s} -8 L{6 * s} 0 L{-4 * s} 8 Z"), "caption", joints="round")]}
    b = button(f"The {'next' if s > 0 else 'previous'} page.", look["name"], None)
    b["name"] = f"shop_{direction}_btn"
    b["hit"] = {"draw": [F(C(0, 0, 17), "ink")]}
    return [look, b]


# --- one offer panel ----------------------------------------------------------------------

def panel_parts():
    W, H = PANEL_W, PANEL_H
    syms = []
    syms.append({"name": "shop_panel_card", "kind": "shape", "about": "An offer panel's card.",
                 "draw": [F(RR(2, 3, W, H, 12), "ink", fillAlpha=0.2), O(RR(0, 0, W, H, 12), "white"),
                          F(RR(4, 4, W - 8, 17, 8), "strawberry", fillAlpha=0.28),
                          F(RR(8, 24, 77, 74, 8), "vanilla"), S(RR(8, 24, 77, 74, 8), "ink", width=2, strokeAlpha=0.35),
                          S(P(f"M8 {H - 30} H{W - 8}"), "ink", width=2, strokeAlpha=0.25)]})
    syms.append({"name": "shop_panel_owned", "kind": "shape", "about": "Behind the picture of furniture the player owns.",
                 "draw": [F(RR(8, 24, 77, 74, 8), "mint"), S(RR(8, 24, 77, 74, 8), "leaf", width=2)]})
    syms.append(dict(pill(78, 26, "mint", "leaf", "white", "BUY", "ink", 13), name="shop_buy_look"))
    buy = button("Asks to buy the panel's offer.", "shop_buy_look", None)
    buy["name"] = "shop_buy_btn"
    buy["hit"] = {"draw": [F(RR(0, 0, 78, 26, 10), "ink")]}
    syms.append(buy)
    syms.append({"name": "shop_needmoretips", "about": "Shown instead of the buy button while the tips fall short; it does nothing.",
                 "draw": [O(RR(0, 0, 84, 28, 8), "stonelight"), F(RR(3, 16, 78, 9, 4), "stone", fillAlpha=0.6)],
                 "children": [{"text": text([0, 2, 84, 13], 9.5, "redcaption", DISPLAY, align="center", value="NEED MORE")},
                              {"text": text([0, 13, 84, 13], 9.5, "redcaption", DISPLAY, align="center", value="TIPS")}]})
    syms.append(dict(pill(60, 24, "mint", "leaf", "white", "YES", "ink", 12), name="shop_yes_look"))
    syms.append(dict(pill(60, 24, "rosewater", "raspberry", "white", "NO", "redcaption", 12), name="shop_no_look"))
    for which in ("yes", "no"):
        b = button("Buys the offer." if which == "yes" else "Keeps the tips.", f"shop_{which}_look", None)
        b["name"] = f"shop_{which}_btn"
        b["hit"] = {"draw": [F(RR(0, 0, 60, 24, 10), "ink")]}
        syms.append(b)
    syms.append({"name": "shop_confirm", "about": "Asks before buying: over the panel's lower part.",
                 "draw": [F(RR(4, H - 66, W - 8, 64, 10), "ink", fillAlpha=0.2), O(RR(2, H - 70, W - 4, 66, 10), "vanilla")],
                 "children": [{"text": text([2, H - 65, W - 4, 18], 13, "caption", DISPLAY, align="center", value="Buy this?")},
                              {"name": "yes_btn", "symbol": "shop_yes_btn", "x": 22, "y": H - 40},
                              {"name": "no_btn", "symbol": "shop_no_btn", "x": 106, "y": H - 40}]})
    stamp = [F(RR(0, 0, W, H, 12), "cream", fillAlpha=0.78)]
    syms.append({"name": "shop_cover", "about": "Over a panel whose offer was bought; it takes the panel's presses.",
                 "draw": stamp,
                 "children": [{"symbol": "shop_sold_stamp", "x": W / 2, "y": H / 2, "rotation": -12}]})
    syms.append({"name": "shop_sold_stamp", "children": [
        {"draw": [O(RR(-66, -20, 132, 40, 10), "pistachio"), S(RR(-60, -14, 120, 28, 7), "leaf", width=2)]},
        {"text": text([-66, -12, 132, 26], 17, "ink", DISPLAY, align="center", value="BOUGHT!")}]})
    syms.append({"name": "shop_pointpanel", "about": "The lobby points of a furniture offer with its theme badge.",
                 "draw": [O(RR(0, 0, 172, 27, 8), "lavender"), F(RR(3, 3, 166, 7, 3.5), "white", fillAlpha=0.5)],
                 "children": [{"name": "theme", "symbol": "lobby_theme_icon", "x": 14, "y": 13.5, "scale": 0.5},
                              {"name": "effect_txt", "text": text([27, 1.5, 84, 26], 9, "ink", wrap=True, multiline=True,
                                                                  leading=-1.5, value="Waiting Bonus")},
                              {"name": "points_txt", "text": text([108, 4, 60, 18], 11.5, "grape", DISPLAY,
                                                                  align="right", value="10 Points")}]})
    syms.append(fireworks())
    return syms


def fireworks():
    """Bursts over the picture after a purchase: frame 1 shows nothing and
    stops; played from 2 they pop and fade, then rest on 1 again."""
    colours = ["gold", "bubblegum", "mint", "sky", "lavender", "butter"]
    bursts = [(46, 60, 0), (22, 40, 3), (70, 44, 5), (40, 30, 8)]
    children = []
    for b, (cx, cy, start) in enumerate(bursts):
        rays = []
        for k in range(8):
            a = math.radians(k * 45 + b * 20)
            x0, y0 = 6 * math.cos(a), 6 * math.sin(a)
            x1, y1 = 15 * math.cos(a), 15 * math.sin(a)
            rays.append(S(P(f"M{f(x0)} {f(y0)} L{f(x1)} {f(y1)}"), colours[(k + b) % len(colours)], width=3,
                          caps="round"))
            rays.append(F(C(18 * math.cos(a), 18 * math.sin(a), 1.8), colours[(k + b + 2) % len(colours)]))
        first = 2 + start
        children.append({"draw": rays, "x": cx, "y": cy, "span": [first, first + 12], "scale": 0.3, "alpha": 1,
                         "tween": True,
                         "keys": [{"frame": first + 5, "scale": 1.1, "alpha": 1, "tween": True},
                                  {"frame": first + 12, "scale": 1.4, "alpha": 0}]})
    return {"name": "shop_fireworks", "frames": 24, "actions": {"1": ["stop"], "24": [{"gotoAndStop": 1}]},
            "children": children}


def panel():
    W, H = PANEL_W, PANEL_H
    return {"name": "shop_panel", "about": "One offer of the shop; the screen fills it.",
            "children": [
                {"symbol": "shop_panel_card"},
                {"name": "purchasedbg", "symbol": "shop_panel_owned", "visible": False},
                {"name": "thumb", "symbol": {"kind": "clip"}, "x": 10, "y": 26},
                {"name": "own_label", "text": text([8, 99, 40, 13], 9, "leaf", align="right", value="Own:")},
                {"name": "own_txt", "text": text([50, 97, 34, 15], 11, "ink", DISPLAY, value="0")},
                {"name": "title_txt", "text": text([8, 4, W - 14, 18], 11, "ink", DISPLAY, value="Title",
                                                   letterSpacing=-0.3)},
                {"name": "info_txt", "text": text([88, 23, W - 92, 78], 9.5, "ink", wrap=True, multiline=True,
                                                  leading=-1, value="Description")},
                {"name": "effect_txt", "text": text([8, 102, W - 14, 38], 10.5, "berry", wrap=True, multiline=True,
                                                    leading=-1, value="")},
                {"name": "pointpanel", "symbol": "shop_pointpanel", "x": 8, "y": 113},
                {"name": "price_txt", "text": text([6, H - 26, 92, 26], 17, "chocolate", DISPLAY, value="$0.00",
                                                   letterSpacing=-0.5)},
                {"name": "purchase_btn", "symbol": "shop_buy_btn", "x": 102, "y": H - 27},
                {"name": "needmoretips_btn", "symbol": "shop_needmoretips", "x": 98, "y": H - 28, "visible": False},
                {"name": "fireworks", "symbol": "shop_fireworks"},
                {"name": "confirm", "symbol": "shop_confirm", "visible": False},
                {"name": "cover", "symbol": "shop_cover", "visible": False},
            ]}


def strip():
    children = []
    for k in range(6):
        x0, y0 = PANEL_X[k % 3], PANEL_Y[k // 3]
        keys = [{"frame": fr + 1, "x": x0 + dx} for fr, dx in enumerate(STRIP_X) if fr > 0]
        children.append({"name": f"panel{k + 1}", "symbol": "shop_panel", "x": x0 + STRIP_X[0], "y": y0,
                         "keys": keys})
    return {"name": "shop_panels", "about": "The strip of six panels: in on 1 to 6, out from nextset to 11, "
                                            "in backwards on 12 to 17, out from prevset to 22.",
            "frames": 22, "labels": {"nextset": 7, "prevset": 18},
            "actions": {"6": ["stop"], "17": ["stop"]}, "children": children}


def screen():
    return {"name": "shopScreenMC", "about": "The shop between days.",
            "children": [
                {"symbol": "shop_backwall"},
                {"name": "tabbg", "symbol": "shop_tabbg"},
                {"symbol": "shop_tips_sign"},
                {"text": text([44, 11, 100, 14], 10, "caption", DISPLAY, value="YOUR TIPS")},
                {"name": "tips_txt", "text": text([42, 23, 108, 24], 16, "chocolate", DISPLAY, value="$0.00",
                                                  letterSpacing=-0.5)},
            ] + [{"name": f"{m}_btn", "symbol": f"shop_tab_{m}_btn", "x": TAB_X0 + i * (TAB_W + TAB_GAP),
                  "y": TAB_Y} for i, (m, _) in enumerate(TABS)] + [
                {"name": "strip_window", "isMask": True, "draw": [F(R(TRAY[0] + 4, TRAY[1] + 4, TRAY[2] - 8, TRAY[3] - 8), "ink")]},
                {"name": "panels", "symbol": "shop_panels", "mask": "strip_window"},
                {"name": "prev_btn", "symbol": "shop_prev_btn", "x": 14, "y": 234},
                {"name": "next_btn", "symbol": "shop_next_btn", "x": 626, "y": 234},
            ]}


# --- the upgrade pictures -------------------------------------------------------------

def doorbell():
    return [F(E(36, 66, 20, 3.5), "ink", fillAlpha=0.18),
            O(RR(30, 6, 12, 8, 3), "conedark"),
            O(P("M36 12 Q20 14 19 36 Q18 48 11 54 H61 Q54 48 53 36 Q52 14 36 12 Z"), "gold"),
            F(P("M25 24 Q27 16 34 15 Q27 20 27 34 Z"), "white", fillAlpha=0.65),
            F(P("M48 24 Q52 34 52 46 L56 52 H46 Q48 40 44 24 Z"), "caramel", fillAlpha=0.5),
            O(RR(8, 52, 56, 7, 3.5), "caramel"),
            O(C(36, 63, 5), "gold"),
            S(P("M6 22 Q2 30 6 38 M66 22 Q70 30 66 38"), "ink", width=2.2),
            S(P("M11 26 Q9 30 11 34 M61 26 Q63 30 61 34"), "ink", width=2, strokeAlpha=0.6)]


def booster(n):
    colours = {1: ("cherry", "rosewater"), 2: ("blueberry", "sky"), 3: ("leaf", "mint"), 4: ("grape", "lavender")}
    deep, pale = colours[n]
    return [F(E(36, 64, 24, 4), "ink", fillAlpha=0.18),
            O(RR(12, 44, 48, 18, 6), "stonelight"),
            F(RR(15, 54, 42, 6, 3), "stonedark", fillAlpha=0.5),
            O(E(36, 40, 22, 9), "stonedark"),
            O(P("M16 38 Q16 14 36 13 Q56 14 56 38 Q36 46 16 38 Z"), deep),
            F(P("M22 30 Q22 19 34 17 Q26 22 26 32 Z"), "white", fillAlpha=0.55),
            F(P("M39 16 L28 31 H35 L31 42 L45 25 H38 L42 16 Z"), "gold"),
            S(P("M39 16 L28 31 H35 L31 42 L45 25 H38 L42 16 Z"), "ink", width=1.8),
            O(C(58, 14, 10), pale)], [{"text": text([48, 5, 20, 20], 13, "ink", DISPLAY, align="center", value=str(n))}]


def alarm(kind):
    face = {"chunky": "caramel", "medium": "strawberry", "smooth": "sky"}[kind]
    word = {"chunky": "CHUNKY", "medium": "REGULAR", "smooth": "SMOOTH"}[kind]
    # What the blend looks like, on the clock's face.
    if kind == "chunky":
        inside = [O(C(29, 41, 3.5), "fudge"), O(C(37, 44, 3), "strawberry"), O(C(44, 40, 3), "cone")]
    elif kind == "medium":
        inside = [S(P("M26 41 Q29 37 33 40 Q37 43 41 40 Q44 37 46 40"), "berry", width=2.5)]
    else:
        inside = [S(P("M25 42 Q36 38 47 42"), "blueberry", width=3)]
    return [F(E(36, 62, 22, 3.5), "ink", fillAlpha=0.18),
            S(P("M22 52 L17 59 M50 52 L55 59"), "ink", width=3),
            O(P("M15 18 Q13 8 23 6 Q28 7 29 11 Z"), "gold"), O(P("M57 18 Q59 8 49 6 Q44 7 43 11 Z"), "gold"),
            O(C(36, 33, 21), face), O(C(36, 33, 15), "white"),
            F(E(27, 22, 6, 3), "white", fillAlpha=0.6)] + inside + [
            S(P("M36 33 V22 M36 33 L43 36"), "ink", width=2), F(C(36, 33, 2), "ink")], \
        [{"text": text([0, 57, 73, 14], 10, "caption", DISPLAY, align="center", value=word)}]


def autopour():
    return [F(E(36, 66, 22, 3.5), "ink", fillAlpha=0.18),
            O(RR(14, 2, 44, 20, 7), "mint"),
            F(RR(18, 5, 36, 5, 2.5), "white", fillAlpha=0.6),
            O(RR(30, 21, 12, 8, 3), "stonelight"),
            O(P("M33 29 Q31 40 34 46 H38 Q41 40 39 29 Z"), "vanilla"),
            O(P("M22 44 Q36 36 50 44 Q52 50 50 52 H22 Q20 50 22 44 Z"), "vanilla"),
            O(P("M22 52 H50 L46 66 H26 Z"), "strawberry"),
            S(P("M27 57 H45"), "white", width=2, strokeAlpha=0.7),
            O(RR(44, 6, 26, 14, 6), "gold")], \
        [{"text": text([44, 7, 26, 12], 8, "ink", DISPLAY, align="center", value="AUTO")}]


def upgrade_thumbs():
    frames = [("doorbell", doorbell(), [])]
    for n in range(1, 5):
        d, kids = booster(n)
        frames.append((f"booster{n}", d, kids))
    for kind in ("chunky", "medium", "smooth"):
        d, kids = alarm(kind)
        # The clock a little smaller, so its caption fits under its feet.
        frames.append((f"{kind}alarm", [], [{"draw": d, "x": 5, "y": -2, "scale": 0.86}] + kids))
    d, kids = autopour()
    frames.append(("autopour", d, kids))
    children = []
    for k, (tag, d, kids) in enumerate(frames):
        art = {"kind": "clip", "children": kids}
        if d:
            art["draw"] = d
        children.append({"symbol": art, "span": k + 1})
    return {"name": "shop_panel_thumb", "about": "A picture of each station upgrade in the 73 by 70 picture box.",
            "frames": len(frames), "labels": {tag: k + 1 for k, (tag, _, _) in enumerate(frames)},
            "actions": {"1": ["stop"]}, "children": children}


def main():
    os.makedirs(OUT, exist_ok=True)
    syms = [back_wall(), tips_sign(), tabbg()] + tab_buttons() + arrow("prev") + arrow("next") + panel_parts() + \
        [panel(), strip(), screen()]
    write(os.path.join(OUT, "shop.json"), __doc__.split("\n\n")[0].replace('"""', '') +
          "\n\nWritten by tools/shop-art/shop.py; edit that, not this file.",
          {"about": "The shop between days.", "symbols": syms})
    write(os.path.join(OUT, "upgrades.json"), "The station upgrades' pictures in the shop.\n\n"
          "Written by tools/shop-art/shop.py; edit that, not this file.",
          {"about": "The shop's upgrade pictures.", "symbols": [upgrade_thumbs()]})


if __name__ == "__main__":
    main()
