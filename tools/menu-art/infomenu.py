"""Writes menu/infomenu.json: the information menu (mainmenuMC) with its five
sections, the badge panels, the help pages, the credits, the quit confirm,
and the customer gallery's thumbnail card (menu_customer_thumb)."""

from common import (button, circle, display_text, ellipse, line, path, poly, r, rect, rrect, scallops, text, write)

HEADER = """
The information menu. mainmenuMC lies under the menu screen's two panels
(the top 43 units and the lowest 101 are covered), so every section draws
between y 46 and 376. Sections: info (the worker editor goes in), customers
(the gallery: thumbholder slides under the two side panels, which are the
window of one page, 8 thumbnails across from x 155), medals (ten badge
panels on panel, whose labelled frames slide a page out and in), help (the
topic menu and one page per topic on inside, the three buttons on panel),
credits; then fader ("fadein") and confirmquit.
"""

O = dict(style="outline")

# The customers' card colours (the roster's colour names).
CARD_COLOURS = [
    ("bluepurple", "#8C8FE0"), ("brown", "#B08060"), ("deepred", "#C8485A"), ("dovetack", "#5C73C8"),
    ("dustyblue", "#8FB0CC"), ("emerald", "#3FB58A"), ("fire", "#F08040"), ("forest", "#4F9A5A"),
    ("lightred", "#F49A9A"), ("lime", "#B5DC5A"), ("midblue", "#5FA0E0"), ("midred", "#E0606A"),
    ("pink", "#F7A1C5"), ("purple", "#A77BD0"), ("seafoam", "#8FE0C8"), ("skyblue", "#8ED2F2"),
    ("yellow", "#F5D85A"), ("yelloworange", "#F5B845"),
]

HELP = [
    ("orders", "Taking Orders", [("hud_order_look", 100, 116, 1.0), ("intro_customer_1", 108, 204, 0.9), ("intro_customer_3", 168, 204, 0.9)],
     "Customers line up in the lobby. Press the bubble over the first one to go to the counter, where they tell you "
     "their order item by item while it is written on a ticket. Be quick: customers don't like to wait!"),
    ("tickets", "Tickets", [("intro_ticket", 110, 200, 2.0), ("intro_ticket", 170, 224, 2.0)],
     "Every order gets a numbered ticket on the hanger. Drag tickets between the hanger and the rail at the top of "
     "the screen so you can read them at any station. Drop a ticket on a finished cup's tray to serve it."),
    ("build", "Build Station", [("cup_medium", 138, 300, 1.0)],
     "Pick the cup size, pour the ice cream and add the mix-in the ticket asks for. The right size and the "
     "right mix-in earn the best building score."),
    ("mix", "Mix Station", [("intro_blender", 138, 222, 1.0)],
     "Put the cup on a blender and mix it. Stop when the meter reaches the ticket's blend: chunky, regular or "
     "smooth. Don't leave a blender running too long!"),
    ("topping", "Topping Station", [("ingredient_whippedcream", 90, 200, 2.4), ("ingredient_chocotop", 138, 226, 2.4), ("ingredient_sprinkles", 186, 200, 2.4)],
     "Add the whipped cream, sauces and toppings the ticket shows. Spread them evenly over the cup, and finish "
     "with the right number of pieces on top."),
    ("finishing", "Finishing Orders", [("intro_cup", 138, 211, 1.5)],
     "When a sundae is done, drop its ticket on the tray to send it to the hand-over counter. The customer "
     "tastes it and grades the waiting, building, mixing and topping."),
    ("ranking", "Ranking Up", [("daycycle_day_badge", 138, 211, 0.8)],
     "Every order earns points. Enough points raise your rank, which unlocks new customers, ingredients and "
     "items in the shop. Your rank shows on the INFO page."),
    ("customers", "Customers", [("intro_customer_1", 138, 211, 1.6)],
     "Each customer has a usual order. Serve them well to earn stars; five stars win a bronze, then silver, "
     "then gold award. Look them all up on the CUSTOMERS page."),
    ("closers", "Closers", [("intro_customer_3", 138, 211, 1.6), ("badgeThumbMC", 186, 150, 2.0)],
     "Closers are picky customers who come at the end of the day. Their orders are tricky and they grade "
     "harder, but a perfect order for a closer earns a big bonus. The food critic is the pickiest of all."),
    ("rewards", "Tips and Payday", [("daycycle_money_burst", 138, 211, 1.05)],
     "Happy customers leave tips in the jar. Every week you also get your wage on payday. Spend your money "
     "on clothes, upgrades and furniture in the shop."),
    ("shop", "The Shop", [("intro_uniform_box", 138, 211, 1.6)],
     "Between days, press Visit Shop. Buy clothes for your worker, upgrades for the stations and furniture "
     "and posters for the lobby."),
    ("furniture", "Furniture", [("furni_palm_tree", 88, 306, 1.05)],
     "Furniture makes the lobby nicer to wait in. Customers near a jukebox dance, near a book they read, near "
     "a drink they sip, and they wait longer without getting grumpy."),
    ("clothing", "Clothing", [("intro_uniform_box", 108, 250, 1.2), ("intro_ticket", 178, 170, 1.4)],
     "Dress your worker in the INFO page's clothes tab. Customers love some clothing items: wearing a favourite "
     "makes their day."),
    ("lobby", "Decorating the Lobby", [("furni_plants", 62, 259, 1.2)],
     "Press Decorate Lobby between days to place your furniture and posters, and to change the wallpaper, "
     "flooring and the colours of the trim and counter."),
    ("theme", "Lobby Themes", [("furni_surfboard", 96, 308, 1.3)],
     "Furniture comes in themes. Fill the lobby with items of one theme to earn a theme bonus: customers in a "
     "well themed lobby are easier to please."),
    ("minigames", "Mini-Games", [("menu_help_game_ticket", 138, 211, 1.0)],
     "Fill the quality meter during the day to earn game tickets. After each day, spend a ticket on the game "
     "of the day to win furniture, clothes and tips."),
    ("badges", "Badges", [("badgeThumbMC", 138, 211, 4.0)],
     "Badges are goals for your career: serve customers, earn awards, buy items and more. Each badge pays a "
     "reward. See your progress on the BADGES page."),
    ("parade", "The Parade", [("parade_banner_inside", 138, 226, 3.5)],
     "Press View Parade between days to watch everyone you have served march down the street, with the floats "
     "of the town's other shops. Customers with awards walk behind their banners."),
]


def arrow_button(direction, size=34):
    s = 1 if direction == "right" else -1
    h = size / 2
    look = {"draw": [circle(1, 2, h, style="shadowfill"), circle(0, 0, h, fill="butter", **O),
                     ellipse(-h * 0.3, -h * 0.45, h * 0.5, h * 0.25, style="glint"),
                     poly([r(-5 * s), -9, r(8 * s), 0, r(-5 * s), 9], fill="caption", stroke="caption", width=2.5)]}
    return button(look, {"draw": [circle(0, 0, h + 4, fill="ink")]}, name="menu_arrow_%s_btn" % direction)


def pill_button(name, caption, w, colour="butter", caption_colour="caption", size=13):
    look = {"draw": [rrect(1, 2, w, 26, 10, style="shadowfill"), rrect(0, 0, w, 26, 10, fill=colour, **O),
                     rrect(5, 3, w - 10, 8, 4, style="glint")],
            "children": [{"text": display_text([0, 5, w, 18], caption, size=size, color=caption_colour)}]}
    return button(look, {"draw": [rrect(-2, -2, w + 4, 30, 10, fill="ink")]}, name=name)


def wallpaper(x, y, w, h):
    """The menu's striped wallpaper over a part of the screen, its stripes
    where the backdrop has them (so covers that hide sliding pages match)."""
    d = [rect(x, y, w, h, fill="#FFF0E0")]
    for k in range(24):
        sx = -140 + k * 40
        a, b = max(sx, x), min(sx + 18, x + w)
        if b > a:
            d.append(rect(a, y, b - a, h, fill="strawberry", fillAlpha=0.12))
    return d


def backdrop():
    return {"name": "menu_backdrop", "kind": "shape", "about": "The wallpaper behind every section.",
            "draw": wallpaper(-140, 0, 920, 480)}


def card(x, y, w, h, fill="cream"):
    return [rrect(x + 2, y + 3, w, h, 14, style="shadowfill"), rrect(x, y, w, h, 14, fill=fill, **O)]


# --- badges --------------------------------------------------------------------

PANEL_W, PANEL_H = 268, 54
SLIDE = 720


def medal_panel():
    ticket = {"draw": [rrect(0, 0, 22, 13, 3, fill="bubblegum", **O), line([15, 2, 15, 11], style="detail")]}
    earned = {"draw": [circle(0, 0, 10, fill="leaf", **O), path("M-5 0 L-1 4 L6 -4", stroke="white", width=3)]}
    graybox = {"draw": [rrect(0, 0, PANEL_W, PANEL_H, 10, fill="stone", fillAlpha=0.55)]}
    return {"name": "menu_medal_panel", "about": "One badge of a page: picture, texts, reward, mark and grey cover.",
            "draw": [rrect(1, 2, PANEL_W, PANEL_H, 10, style="shadowfill"), rrect(0, 0, PANEL_W, PANEL_H, 10, fill="cream", **O),
                     rrect(PANEL_W - 62, 6, 56, 42, 8, fill="vanilla")],
            "children": [
                {"name": "thumb", "symbol": "badgeThumbMC", "x": 5, "y": 5, "scale": 0.95},
                {"name": "title_txt", "text": text([52, 3, 154, 16], "Badge", size=12, bold=True, align="left")},
                {"name": "description_txt", "text": text([52, 18, 154, 36], "", size=10, align="left", wrap=True, multiline=True,
                                                         leading=-2)},
                {"name": "reward_txt", "text": display_text([PANEL_W - 62, 8, 56, 18], "+ $10", size=12, color="leaf")},
                {"name": "ticketicon", "symbol": ticket, "x": PANEL_W - 56, "y": 30},
                {"name": "tickets_txt", "text": display_text([PANEL_W - 32, 27, 26, 18], "1", size=12, color="berry", align="left")},
                {"name": "graybox", "symbol": graybox},
                {"name": "earned", "symbol": earned, "x": 10, "y": 44},
            ]}


def medals_section():
    kids = []
    # Frames: 1 outnext .. 7 outnextframe, 8 innext .. 14 innextframe,
    # 15 outprev .. 21 outprevframe, 22 inprev .. 28 inprevframe.
    for k in range(10):
        col, row = k % 2, k // 2
        x, y = 45 + col * (PANEL_W + 14), 84 + row * 58
        kids.append({"name": "panel%d" % (k + 1), "symbol": "menu_medal_panel", "x": x, "y": y, "tween": True,
                     "keys": [{"frame": 7, "x": x - SLIDE}, {"frame": 8, "x": x + SLIDE, "tween": True}, {"frame": 14, "x": x},
                              {"frame": 15, "x": x, "tween": True}, {"frame": 21, "x": x + SLIDE},
                              {"frame": 22, "x": x - SLIDE, "tween": True}, {"frame": 28, "x": x}]})
    panel = {"frames": 28, "labels": {"outnext": 1, "outnextframe": 7, "innext": 8, "innextframe": 14,
                                      "outprev": 15, "outprevframe": 21, "inprev": 22, "inprevframe": 28},
             "actions": {"7": ["stop"], "14": ["stop"], "21": ["stop"], "28": ["stop"]}, "children": kids}
    return {"name": "menu_medals_section", "about": "The badge pages.",
            "children": [
                {"symbol": {"draw": [rrect(36, 52, 568, 26, 12, fill="chocolate", **O)]}},
                {"text": display_text([50, 56, 200, 20], "BADGES EARNED", size=13, color="cream", align="left")},
                {"name": "total_txt", "text": display_text([190, 55, 120, 22], "0/100", size=15, color="butter", align="left")},
                {"text": display_text([400, 56, 90, 20], "PAGE", size=13, color="cream", align="right")},
                {"name": "page_txt", "text": display_text([496, 55, 96, 22], "1 / 10", size=15, color="butter", align="left")},
                {"name": "panel", "symbol": panel},
                {"symbol": {"draw": wallpaper(-140, 80, 160, 300) + wallpaper(620, 80, 160, 300)}},
                {"name": "prev_btn", "symbol": "menu_arrow_left_btn", "x": 22, "y": 226},
                {"name": "next_btn", "symbol": "menu_arrow_right_btn", "x": 600, "y": 226},
            ]}


# --- help ----------------------------------------------------------------------

def help_section():
    frames = 1 + len(HELP)
    labels = {"menu": 1}
    kids = [{"symbol": {"draw": card(30, 52, 580, 322)}}]
    kids.append({"text": display_text([30, 60, 580, 26], "HOW TO PLAY", size=20, color="caption"), "span": [1, 1]})
    kids.append({"text": text([30, 86, 580, 18], "Pick a topic to read about it.", size=13), "span": [1, 1]})
    for k, (tid, title, pictures, body) in enumerate(HELP):
        f = k + 2
        labels[tid] = f
        kids.append({"symbol": {"draw": [rrect(48, 96, 180, 230, 12, fill="vanilla", **O)]}, "span": [f, f]})
        for symbol, x, y, scale in pictures:
            kids.append({"symbol": symbol, "x": x, "y": y, "scale": scale, "span": [f, f]})
        kids.append({"text": display_text([244, 70, 350, 30], title, size=22, color="caption", align="left"), "span": [f, f]})
        kids.append({"text": text([244, 110, 346, 220], body, size=15, align="left", wrap=True, multiline=True, leading=4),
                     "span": [f, f]})
        kids.append({"text": text([244, 338, 346, 20], "Topic %d of %d" % (k + 1, len(HELP)), size=11, color="caption",
                                  align="left", bold=True), "span": [f, f]})
    # The topic buttons: three columns of six, on every frame (the game
    # shows them on the menu page only).
    for k, (tid, title, _, _) in enumerate(HELP):
        col, row = k % 3, k // 3
        kids.append({"name": tid + "_btn", "symbol": "menu_help_%s_btn" % tid, "x": 52 + col * 184, "y": 110 + row * 40})
    inside = {"frames": frames, "labels": labels, "actions": {"1": ["stop"]}, "children": kids}
    # The arrows stand whole inside the band from 20 to 620 that every window
    # shows.
    panel = {"children": [{"name": "prev_btn", "symbol": "menu_arrow_left_btn", "x": 40, "y": 214},
                          {"name": "next_btn", "symbol": "menu_arrow_right_btn", "x": 600, "y": 214},
                          {"name": "main_btn", "symbol": "menu_help_main_btn", "x": 500, "y": 338}]}
    return {"name": "menu_help_section", "about": "The topic menu and a page for each of the 18 topics.",
            "children": [{"name": "inside", "symbol": inside}, {"name": "panel", "symbol": panel}]}


def game_ticket():
    """The mini-games' picture: a game ticket with a star."""
    return {"name": "menu_help_game_ticket", "kind": "shape", "about": "A game ticket for the mini-games' help page.",
            "draw": [rrect(-62, -34, 128, 72, 10, style="shadowfill"), rrect(-64, -36, 128, 72, 10, fill="bubblegum", **O),
                     circle(-64, 0, 10, fill="vanilla"), circle(64, 0, 10, fill="vanilla"),
                     path("M30 -34 V34", style="detail"), poly([r(x - 14) for x in star_points(22, 10)[0::2]] and
                     [v for pair in zip([x - 14 for x in star_points(22, 10)[0::2]], star_points(22, 10)[1::2]) for v in pair],
                     fill="gold", **O),
                     rrect(-56, -28, 112, 12, 5, style="glint")]}


def help_buttons():
    out = [game_ticket(), pill_button("menu_help_main_btn", "ALL TOPICS", 100)]
    for tid, title, _, _ in HELP:
        out.append(pill_button("menu_help_%s_btn" % tid, title.upper(), 168, size=11))
    return out


# --- credits -------------------------------------------------------------------

def credits_section():
    lines = ["A frozen-dessert shop game for touch screens", "",
             "Game design, code and art: the Slushmont team", "Music and sounds: made with the game's own synthesiser",
             "Fonts: Liberation Sans and a heavy display face", "", "Thank you for playing!"]
    social = lambda name, colour, caption: button(
        {"draw": [rrect(1, 2, 150, 32, 12, style="shadowfill"), rrect(0, 0, 150, 32, 12, fill=colour, **O),
                  rrect(6, 4, 138, 10, 5, style="glint")],
         "children": [{"text": display_text([0, 7, 150, 20], caption, size=13, color="cream")}]},
        {"draw": [rrect(-2, -2, 154, 36, 12, fill="ink")]}, name=name)
    return [social("menu_facebook_btn", "blueberry", "FOLLOW US"), social("menu_twitter_btn", "#4FA8D8", "NEWS AND TIPS"),
            {"name": "menu_credits_section", "about": "The credits with the two links.",
             "draw": card(60, 54, 520, 316) + [
                 circle(320, 112, 34, fill="strawberry", **O), circle(306, 92, 20, fill="mint", **O),
                 circle(334, 90, 20, fill="cream", **O), poly([296, 128, 344, 128, 320, 176], fill="cone", **O),
                 circle(320, 68, 7, fill="cherry", **O)],
             "children": [
                 {"text": display_text([60, 180, 520, 34], "SLUSHMONT", size=28, color="berry")},
                 {"text": text([80, 214, 480, 110], "\n".join(lines), size=13, multiline=True)},
                 {"name": "facebook_btn", "symbol": "menu_facebook_btn", "x": 150, "y": 330},
                 {"name": "twitter_btn", "symbol": "menu_twitter_btn", "x": 340, "y": 330}]}]


# --- customers -----------------------------------------------------------------

def thumb():
    bg_frames = len(CARD_COLOURS) + 1
    labels = {name: k + 1 for k, (name, _) in enumerate(CARD_COLOURS)}
    labels["disabled"] = bg_frames
    bg_kids = []
    for k, (name, colour) in enumerate(CARD_COLOURS):
        bg_kids.append({"draw": [rrect(1, 1, 39, 53, 6, fill=colour, **O), rrect(4, 4, 33, 12, 4, style="glint")], "span": [k + 1, k + 1]})
    bg_kids.append({"draw": [rrect(1, 1, 39, 53, 6, fill="stone", **O)], "span": [bg_frames, bg_frames]})
    bg = {"frames": bg_frames, "labels": labels, "actions": {str(f): ["stop"] for f in range(1, bg_frames + 1)},
          "children": bg_kids}
    star = {"frames": 3, "labels": {"bronze": 1, "silver": 2, "gold": 3}, "actions": {"1": ["stop"]},
            "children": [{"draw": [circle(0, 0, 7, fill=c, **O), path("M-3 -1 L0 -4 L3 -1", stroke="white", width=2)], "span": [k + 1, k + 1]}
                         for k, c in enumerate(["bronze", "silver", "gold"])]}
    hit = {"kind": "button", "up": {"draw": [rect(0, 0, 41, 55, fill="white", fillAlpha=0.0)]},
           "over": {"draw": [rrect(1, 1, 39, 53, 6, fill="white", fillAlpha=0.25)]},
           "hit": {"draw": [rect(0, 0, 41, 55, fill="ink")]}}
    return [{"name": "menu_customer_thumb_bg", "about": "A thumbnail's card, one frame per card colour and 'disabled'.", **bg},
            {"name": "menu_customer_thumb", "about": "A customer's thumbnail, 41 by 55: card, picture, award star, press area.",
             "children": [{"name": "bg", "symbol": "menu_customer_thumb_bg"},
                          {"name": "inside", "symbol": "customer_part_holder"},
                          {"name": "star", "symbol": star, "x": 33, "y": 47},
                          {"name": "btn", "symbol": hit}]}]


def customers_section():
    n = len(CARD_COLOURS)
    # The portrait: the rig stands at x 20 in holder, which is scaled so the
    # figure fits the card with its body's centre line in the card's middle.
    ps = 0.72
    hx = 10 + 70 - (20 + 36) * ps
    hy = 72
    holder_kids = [{"draw": [rect(r((10 - hx) / ps), r((60 - hy) / ps), r(140 / ps), r(300 / ps), fill=c)], "span": [k + 1, k + 1]}
                   for k, (_, c) in enumerate(CARD_COLOURS)]
    holder = {"frames": n, "labels": {name: k + 1 for k, (name, _) in enumerate(CARD_COLOURS)},
              "actions": {str(f): ["stop"] for f in range(1, n + 1)}, "children": holder_kids}
    seal = {"frames": 3, "labels": {"bronze": 1, "silver": 2, "gold": 3}, "actions": {"1": ["stop"]},
            "children": [{"draw": [circle(0, 0, 15, fill=c, **O), circle(0, 0, 9, fill="none", stroke="white", width=2),
                                   poly([-8, 10, -12, 24, -4, 20, 0, 26, 0, 12], fill="cherry", **O)], "span": [k + 1, k + 1]}
                         for k, c in enumerate(["bronze", "silver", "gold"])]}
    starclip = {"frames": 2, "actions": {"1": ["stop"]},
                "children": [{"draw": [poly(star_points(9, 4), fill="stonelight", **O)], "span": [1, 1]},
                             {"draw": [poly(star_points(9, 4), fill="gold", **O)], "span": [2, 2]}]}
    typelabel = {"frames": 2, "labels": {"closer": 1, "critic": 2}, "actions": {"1": ["stop"]},
                 "children": [{"draw": [rrect(0, 0, 110, 22, 10, fill="grape", **O)], "span": [1, 1]},
                              {"text": display_text([0, 3, 110, 18], "CLOSER", size=12, color="cream"), "span": [1, 1]},
                              {"draw": [rrect(0, 0, 110, 22, 10, fill="cherry", **O)], "span": [2, 2]},
                              {"text": display_text([0, 3, 110, 18], "FOOD CRITIC", size=12, color="cream"), "span": [2, 2]}]}
    topfader = {"frames": 8, "children": [{"draw": [rrect(10, 60, 140, 300, 12, fill="white")], "alpha": 0.9, "tween": True,
                                           "keys": [{"frame": 8, "alpha": 0}]}], "actions": {"8": ["stop"]}}
    label = lambda y, t: {"text": text([168, y, 110, 18], t, size=12, bold=True, color="caption", align="left")}
    value = lambda name, y, h=18: {"name": name, "text": text([262, y, 220, h], "", size=12, align="left",
                                                                wrap=h > 18, multiline=h > 18)}
    left = wallpaper(-140, 46, 295, 332) + card(8, 56, 144, 308)
    right = wallpaper(484, 46, 296, 332) + card(490, 56, 140, 308)
    legend = [{"text": display_text([490, 66, 140, 20], "CUSTOMERS", size=15, color="berry")},
              {"text": text([498, 90, 124, 120], "Customers you have served come first. Tap a card to see who they are and what they like.",
                            size=12, wrap=True, multiline=True)},
              {"symbol": "menu_customer_thumb_bg", "x": 500, "y": 214, "scale": 0.6},
              {"text": text([528, 220, 100, 20], "Served", size=12, align="left", bold=True)},
              {"symbol": {"draw": [rrect(1, 1, 39, 53, 6, fill="stone", **O)]}, "x": 500, "y": 252, "scale": 0.6},
              {"text": text([528, 258, 100, 20], "Not met yet", size=12, align="left", bold=True)}]
    for k, c in enumerate(["bronze", "silver", "gold"]):
        legend.append({"symbol": {"draw": [circle(0, 0, 7, fill=c, **O)]}, "x": 512, "y": 302 + k * 20})
        legend.append({"text": text([528, 294 + k * 20, 100, 18], c.capitalize() + " award", size=12, align="left")})
    kids = [{"name": "thumbholder", "symbol": "customer_part_holder", "x": 155, "y": 56},
            {"symbol": {"draw": left}},
            {"name": "holder", "symbol": holder, "x": r(hx), "y": hy, "scale": ps},
            {"name": "masker", "symbol": {"draw": [rrect(0, 0, 140, 300, 12, fill="ink")]}, "x": 10, "y": 60},
            {"name": "topfader", "symbol": topfader},
            {"symbol": {"draw": right}}] + legend + [
            {"name": "left_btn", "symbol": "menu_arrow_left_btn", "x": 178, "y": 186},
            {"name": "right_btn", "symbol": "menu_arrow_right_btn", "x": 460, "y": 186},
            {"name": "playnow_btn", "symbol": "menu_help_main_btn", "x": 270, "y": 340, "visible": False},
            {"symbol": {"draw": [rrect(160, 206, 320, 166, 12, fill="cream", **O)]}},
            {"name": "name_txt", "text": display_text([200, 174, 240, 26], "", size=18, color="berry")},
            {"name": "sealMC", "symbol": seal, "x": 454, "y": 232},
            {"name": "typelabel", "symbol": typelabel, "x": 168, "y": 214}]
    for n_ in range(5):
        kids.append({"name": "star_%d" % (n_ + 1), "symbol": starclip, "x": 300 + n_ * 22, "y": 226})
    kids += [label(246, "First visit"), value("firstvisit_txt", 246), label(266, "Orders served"), value("orders_txt", 266),
             label(286, "First seen in"), value("firstgame_txt", 286), label(306, "Usual order"), value("favorites_txt", 306, 60)]
    return {"name": "menu_customers_section", "about": "The customer gallery.", "children": kids}


def star_points(outer, inner):
    import math
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        rad = outer if k % 2 == 0 else inner
        pts += [r(math.cos(a) * rad), r(math.sin(a) * rad)]
    return pts


# --- the menu ------------------------------------------------------------------

def confirm():
    return {"name": "menu_confirmquit", "about": "The quit confirm; the game adds YES and NO at (203, 230) and (356, 230).",
            "draw": [rect(-140, 0, 920, 480, fill="ink", fillAlpha=0.55)] + card(170, 140, 300, 140) +
                    [path(scallops(184, 456, 140, 6), stroke="strawberry", width=4, fill="none")],
            "children": [{"text": display_text([170, 158, 300, 26], "QUIT THIS DAY?", size=20, color="cherry")},
                         {"text": text([184, 188, 272, 36], "You will go back to the title screen.\nToday's orders will not be saved.",
                                       size=13, multiline=True)}]}


def mainmenu():
    fader = {"frames": 8, "labels": {"fadein": 2}, "actions": {"1": ["stop"], "8": ["stop"]},
             "children": [{"draw": [rect(-140, 44, 920, 334, fill="#FFF0E0")], "span": [2, 8], "alpha": 1, "tween": True,
                           "keys": [{"frame": 8, "alpha": 0}]}]}
    return {"name": "mainmenuMC", "about": "The information menu's clip, under the menu screen's panels.",
            "children": [{"symbol": "menu_backdrop"},
                         {"name": "info", "symbol": "customer_part_holder"},
                         {"name": "customers", "symbol": "menu_customers_section"},
                         {"name": "medals", "symbol": "menu_medals_section"},
                         {"name": "help", "symbol": "menu_help_section"},
                         {"name": "credits", "symbol": "menu_credits_section"},
                         {"name": "fader", "symbol": fader},
                         {"name": "confirmquit", "symbol": "menu_confirmquit"}]}


def main():
    symbols = [backdrop(), arrow_button("left"), arrow_button("right")] + help_buttons()
    symbols += [medal_panel(), medals_section(), help_section()] + credits_section()
    symbols += thumb() + [customers_section(), confirm(), mainmenu()]
    write("menu/infomenu.json", "The information menu and the customer gallery.", symbols, HEADER)


if __name__ == "__main__":
    main()
