"""The mini-game show: its stage, the showman, the game sign, the ticket bar
with the title and 14 prize stars, Play and Skip, the one-time help, the
three prize panels and the label-driven timeline the show's code acts on.

Run: python3 tools/minigame-art/show.py (writes assets/minigames/show.json)."""

from common import *

# --- the timeline -------------------------------------------------------------
LABELS = {"intro": 1, "notickets": 13, "waiting": 25, "hidetitle": 26, "decideplay": 34, "showgame": 35,
          "finishgame": 36, "decideprize": 51, "showprize": 52, "deciderepeat": 142, "showtitle": 143,
          "fadeout": 155, "end": 171}
FRAMES = 171
ACTIONS = {"12": [{"gotoAndPlay": "waiting"}], "waiting": ["stop"], "decideplay": ["stop"], "showgame": ["stop"],
           "decideprize": ["stop"], "deciderepeat": ["stop"], "154": [{"gotoAndPlay": "waiting"}], "end": ["stop"]}

GAMES = [("ruzevude", "Ziruvozu Zorirovu", "mint"), ("mess", "Virod'a Ziri", "peach"),
         ("hotshot", "Rorid Ever", "sky"), ("homerun", "Dida Vor Uzezu", "pistachio"),
         ("putt", "Ridaro-Vezi", "lavender"), ("hallway", "Zarozaz Erev", "strawberry"),
         ("blast", "Vivuvudev Odava", "butter")]


def pop(first):
    """Keys that pop a title part in from `first` over ten frames."""
    return [{"frame": first, "visible": True, "scale": 0.3, "alpha": 0, "tween": True},
            {"frame": first + 6, "scale": 1.08, "alpha": 1, "tween": True},
            {"frame": first + 9, "scale": 1}]


def title_keys():
    """Shown and popped in on the title sections, shrunk away on hidetitle,
    hidden from the game to the next title and in the fade-out."""
    return (pop(1) + pop(13)
            + [{"frame": 26, "tween": True}, {"frame": 33, "scale": 0.3, "alpha": 0}, {"frame": 34, "visible": False}]
            + pop(143) + [{"frame": 155, "visible": False}])


# --- pieces ----------------------------------------------------------------------

def ticket_icon():
    notch = "M-15,-9 H15 V-3 A3,3 0 0 0 15,3 V9 H-15 V3 A3,3 0 0 0 -15,-3 Z"
    return {"name": "minigame_ticket_icon", "kind": "shape",
            "about": "A prize ticket: a pink stub with notched sides and a gold star.",
            "draw": [path(notch, fill="strawberry", style="outline"),
                     line([-8, -9, -8, 9], style="detail"),
                     poly(star_points(3, 0, 6, 2.6), fill="gold", stroke="ink", width=1.5)]}


def star_clip():
    return {"name": "minigame_star", "about": "One prize star of the bar: gold when earned, a faint outline when not.",
            "labels": {"earned": 1, "unearned": 2}, "actions": {"1": ["stop"], "2": ["stop"]},
            "children": [{"span": 1, "draw": [poly(star_points(0, 0, 7, 3.2), fill="gold", style="outline", width=1.8)]},
                         {"span": 2, "draw": [poly(star_points(0, 0, 7, 3.2), fill="cream", fillAlpha=0.25,
                                                   stroke="cream", strokeAlpha=0.55, width=1.8)]}]}


def stage_bg():
    d = [rect(-460, -240, 920, 480, fill="grape")]
    # the backdrop: a soft night sky with stars over the stage
    for i in range(26):
        x = -420 + (i * 137) % 840
        y = -200 + (i * 89) % 300
        d.append(poly(star_points(x, y, 5 if i % 3 else 7, 2), fill="vanilla", fillAlpha=0.55))
    # spotlight beams
    for x0, x1 in ((-330, -250), (330, 250)):
        d.append(poly([x0, -240, x0 + (40 if x0 < 0 else -40), -240, x1 + (250 if x0 < 0 else -250), 200,
                       x1 + (90 if x0 < 0 else -90), 200], fill="vanilla", fillAlpha=0.13))
    # the stage floor: boards in light wood, a dark front edge
    d.append(rect(-460, 150, 920, 90, fill="cone"))
    for y in (172, 196, 220):
        d.append(line([-460, y, 460, y], style="detail"))
    for i in range(12):
        x = -440 + i * 80 + (20 if i % 2 else 0)
        d.append(line([x, 150, x, 240], style="detail", strokeAlpha=0.25))
    d.append(rect(-460, 146, 920, 8, fill="conedark"))
    # the curtains on both sides, in folds
    for side in (-1, 1):
        edge = 262 * side
        outer = 470 * side
        d.append(path(f"M{outer},-240 L{edge},-240 Q{edge - 30 * side},20 {edge + 20 * side},150 "
                      f"L{outer},150 Z", fill="cherry", style="outline"))
        for k in range(1, 5):
            x = edge + k * 44 * side
            d.append(path(f"M{x},-220 Q{x - 16 * side},0 {x + 8 * side},148", style="detail", stroke="berry",
                          strokeAlpha=0.7))
        d.append(ellipse(edge + 6 * side, 40, 12, 8, fill="gold", style="outline"))
    # the valance: a scalloped pelmet with a gold trim
    scallops = "M-470,-240 H470 V-188 " + "".join(
        f"Q{470 - 40 * i - 20},-160 {470 - 40 * (i + 1)},-188 " for i in range(24)) + "Z"
    d.append(path(scallops, fill="cherry", style="outline"))
    d.append(rect(-470, -206, 940, 5, fill="gold"))
    return {"name": "minigame_stage_bg", "kind": "shape",
            "about": "The show's stage: night backdrop with stars, spotlights, red curtains and a wooden stage.",
            "draw": d}


def fantasmo():
    body = [
        ellipse(0, 0, 46, 9, style="shadowfill"),
        # legs and shoes
        rrect(-20, -62, 16, 60, 6, fill="fudge", style="outline"),
        rrect(4, -62, 16, 60, 6, fill="fudge", style="outline"),
        ellipse(-14, -3, 15, 7, fill="ink"), ellipse(14, -3, 15, 7, fill="ink"),
        # tailcoat with tails
        path("M-34,-130 Q-44,-80 -40,-40 L-20,-48 L0,-60 L20,-48 L40,-40 Q44,-80 34,-130 Z",
             fill="cherry", style="outline"),
        path("M-14,-130 L0,-80 L14,-130 Z", fill="cream", style="outline"),
        path("M-34,-130 Q-10,-118 -8,-100", style="detail"), path("M34,-130 Q10,-118 8,-100", style="detail"),
        circle(0, -92, 2.5, fill="gold"), circle(0, -82, 2.5, fill="gold"),
        # the left arm, down, with a white mitten
        path("M-32,-124 Q-52,-96 -46,-70", stroke="ink", width=15, caps="round"),
        path("M-32,-124 Q-52,-96 -46,-70", stroke="cherry", width=10, caps="round"),
        circle(-46, -66, 9, fill="white", style="outline"),
        # the head
        ellipse(0, -170, 36, 40, fill="peach", style="outline"),
        ellipse(-36, -168, 6, 9, fill="peach", style="outline"), ellipse(36, -168, 6, 9, fill="peach", style="outline"),
        ellipse(-12, -178, 4, 6, fill="ink"), ellipse(12, -178, 4, 6, fill="ink"),
        circle(-10.5, -180, 1.5, fill="white"), circle(13.5, -180, 1.5, fill="white"),
        path("M-5,-170 Q0,-160 5,-170", style="detail"),
        # the curled moustache
        path("M0,-158 Q-12,-166 -22,-158 Q-30,-150 -24,-146 Q-20,-154 -12,-152 Q-4,-150 0,-154 "
             "Q4,-150 12,-152 Q20,-154 24,-146 Q30,-150 22,-158 Q12,-166 0,-158 Z", fill="fudge", style="outline",
             width=1.8),
        # the bow tie
        poly([0, -131, -13, -138, -13, -124], fill="gold", style="outline", width=1.8),
        poly([0, -131, 13, -138, 13, -124], fill="gold", style="outline", width=1.8),
        # the top hat
        ellipse(0, -204, 42, 8, fill="fudge", style="outline"),
        rrect(-26, -254, 52, 50, 5, fill="fudge", style="outline"),
        rect(-26, -218, 52, 9, fill="cherry"),
        rect(-20, -248, 6, 26, style="glint", fillAlpha=0.25),
    ]
    smile = [path("M-10,-146 Q0,-136 10,-146", stroke="ink", width=2.5, caps="round")]
    frown = [path("M-10,-138 Q0,-146 10,-138", stroke="ink", width=2.5, caps="round"),
             ellipse(16, -168, 3, 5, fill="sky", style="outline", width=1.2)]
    arm = [path("M0,0 Q18,-20 30,-50", stroke="ink", width=15, caps="round"),
           path("M0,0 Q18,-20 30,-50", stroke="cherry", width=10, caps="round"),
           line([30, -50, 44, -92], stroke="ink", width=5, caps="round"),
           circle(44, -94, 6, fill="white", style="outline", width=2),
           circle(31, -54, 9, fill="white", style="outline")]
    arm_keys = [{"frame": 1, "rotation": -10, "tween": True}, {"frame": 7, "rotation": 22, "tween": True},
                {"frame": 13, "rotation": -10, "tween": True}, {"frame": 19, "rotation": 22, "tween": True},
                {"frame": 24, "rotation": -10}, {"frame": 25, "rotation": 118, "tween": True},
                {"frame": 37, "rotation": 128, "tween": True}, {"frame": 48, "rotation": 118}]
    body_keys = [{"frame": 25, "y": 0, "tween": True}, {"frame": 37, "y": 3, "tween": True}, {"frame": 48, "y": 0}]
    return {"name": "minigame_fantasmo",
            "about": "Fantasmo the showman: top hat, curled moustache, red tailcoat and a magic wand; 'intro' waves "
                     "the wand, 'lose' lets it droop with a tear.",
            "frames": 48, "labels": {"intro": 1, "lose": 25},
            "actions": {"24": [{"gotoAndPlay": "intro"}], "48": [{"gotoAndPlay": "lose"}]},
            "children": keyall([{"name": "arm", "draw": arm, "x": 32, "y": -124, "keys": arm_keys},
                         {"name": "figure", "draw": body, "keys": body_keys},
                         {"name": "smile", "span": [1, 24], "draw": smile},
                         {"name": "frown", "span": [25, 48], "draw": frown, "keys": body_keys[:1] and
                          [{"frame": 25, "y": 0, "tween": True}, {"frame": 37, "y": 3, "tween": True},
                           {"frame": 48, "y": 0}]}])}


def logo():
    bulbs = []
    for i in range(17):
        x = -160 + i * 20
        bulbs += [circle(x, -58, 4.5, fill="vanilla", style="outline", width=1.5),
                  circle(x, 58, 4.5, fill="vanilla", style="outline", width=1.5)]
    for j in range(1, 5):
        y = -58 + j * 23.2
        bulbs += [circle(-166, y, 4.5, fill="vanilla", style="outline", width=1.5),
                  circle(166, y, 4.5, fill="vanilla", style="outline", width=1.5)]
    draw = [rrect(-172, -64, 344, 128, 14, fill="chocolate", style="outline"),
            rrect(-150, -44, 300, 88, 10, fill="cream", style="outline")] + bulbs
    children = []
    labels = {}
    for i, (gid, title, colour) in enumerate(GAMES + [("notickets", "NO TICKETS LEFT", "stone")]):
        f = i + 1
        labels[gid] = f
        sub = "TONIGHT'S GAME" if gid != "notickets" else "COME BACK TOMORROW"
        children.append({"span": f, "draw": [rrect(-140, -36, 280, 72, 8, fill=colour)]})
        children.append({"span": f, "text": display_text([-140, -32, 280, 16], sub, size=12, color="berry")})
        children.append({"span": f, "text": display_text([-140, -14, 280, 40], title, size=27 if len(title) < 16
                                                          else 23, color="caption")})
    return {"name": "minigame_logo", "about": "The show's marquee sign: tonight's game by its type id, or no tickets.",
            "frames": 8, "labels": labels, "actions": {str(f): ["stop"] for f in range(1, 9)},
            "draw": draw, "children": children}


def buttons():
    play_look = {"name": "minigame_play_look", "kind": "clip",
                 "draw": [rrect(-74, -24, 148, 48, 10, fill="butter", style="outline"),
                          rrect(-68, -20, 136, 14, 7, style="glint", fillAlpha=0.45)],
                 "children": [{"symbol": "minigame_ticket_icon", "x": -44, "y": 1},
                              {"text": display_text([-26, -15, 96, 32], "PLAY", size=24)}]}
    skip_look = {"name": "minigame_skip_look", "kind": "clip",
                 "draw": [rrect(-56, -20, 112, 40, 10, fill="rosewater", style="outline"),
                          rrect(-50, -16, 100, 11, 6, style="glint", fillAlpha=0.45)],
                 "children": [{"text": display_text([-56, -12, 112, 26], "SKIP", size=18, color="redcaption")}]}
    return [play_look, skip_look,
            button("minigame_play_btn", "minigame_play_look",
                   {"draw": [rrect(-74, -24, 148, 48, 10, fill="white")]}, "Play: one ticket for tonight's game."),
            button("minigame_skip_btn", "minigame_skip_look",
                   {"draw": [rrect(-56, -20, 112, 40, 10, fill="white")]}, "Skip: on to the next day.")]


def hud():
    stars = {"name": "minigame_stars", "about": "The 14 prize stars of tonight's game.",
             "children": [{"name": f"star{k}", "symbol": "minigame_star", "x": 100 + k * 16, "y": -222}
                          for k in range(14)]}
    count = {"name": "minigame_ticketcount", "about": "The ticket count: a ticket and the number left.",
             "children": [{"symbol": "minigame_ticket_icon", "x": -296, "y": -222},
                          {"text": display_text([-280, -231, 20, 18], "x", size=13, color="cream")},
                          {"name": "tickets_txt", "text": display_text([-266, -234, 60, 24], "0", size=18,
                                                                       color="cream", align="left")}]}
    slide = [{"frame": 1, "y": -50, "tween": True}, {"frame": 10, "y": 0}]
    bar = {"name": "minigame_hud", "about": "The top bar: tickets left, the game's title and its prize stars; "
                                            "slides down from frame 2.",
           "frames": 10, "actions": {"1": ["stop"], "10": ["stop"]},
           "children": keyall([{"draw": [rect(-470, -244, 940, 40, fill="chocolate"),
                                  rect(-470, -206, 940, 4, fill="strawberry")], "keys": slide},
                        {"name": "count", "symbol": "minigame_ticketcount", "keys": slide},
                        {"name": "title_txt", "text": display_text([-130, -236, 260, 28], "", size=18,
                                                                   color="cream"), "keys": slide},
                        {"name": "stars", "symbol": "minigame_stars", "keys": slide}])}
    return [stars, count, bar]


def panels():
    card = [rrect(-160, -92, 320, 170, 14, fill="cream", style="outline"),
            path("M-110,-112 H110 L122,-96 L110,-80 H-110 L-122,-96 Z", fill="berry", style="outline")]
    won = {"text": display_text([-110, -108, 220, 26], "YOU WON!", size=20, color="cream")}
    furni = {"name": "minigame_furnipanel", "about": "A won item: its picture, name, kind, description and copies owned.",
             "draw": card + [rrect(-148, -66, 84, 80, 10, fill="vanilla", style="outline")],
             "children": [won,
                          {"name": "thumb", "symbol": {"kind": "clip"}, "x": -143, "y": -61},
                          {"name": "title_txt", "text": display_text([-54, -70, 206, 24], "", size=16,
                                                                     align="left", wrap=True)},
                          {"name": "effect_txt", "text": text([-54, -44, 206, 18], "", size=13, bold=True,
                                                              color="raspberry", align="left")},
                          {"name": "own_label", "text": text([-54, -20, 70, 18], "You own:", size=13,
                                                             align="left")},
                          {"name": "own_txt", "text": text([12, -20, 60, 18], "1", size=13, bold=True,
                                                           align="left")},
                          {"name": "info_txt", "text": text([-148, 22, 296, 50], "", size=14, align="left",
                                                            wrap=True, multiline=True)}]}
    tickets = {"name": "minigame_ticketpanel", "about": "Won tickets: the count.",
               "draw": card,
               "children": [won, {"symbol": "minigame_ticket_icon", "x": -50, "y": -8, "scale": 2.4},
                            {"name": "tickets_txt", "text": display_text([-10, -38, 110, 56], "1", size=44,
                                                                         align="left")},
                            {"text": display_text([-120, 30, 240, 28], "TICKETS", size=18, color="berry")}]}
    coins = []
    for i, (x, y) in enumerate(((-16, 44), (10, 50), (-30, 56), (-2, 60), (24, 62))):
        coins += [ellipse(x, y, 14, 6, fill="gold", style="outline", width=1.8)]
    tips = {"name": "minigame_tipspanel", "about": "Won tips: the amount in dollars and cents.",
            "draw": card + coins,
            "children": [won,
                         {"text": display_text([-120, -68, 240, 24], "TIPS", size=18, color="berry")},
                         {"name": "tips_txt", "text": display_text([-150, -44, 300, 56], "$0.00", size=40)}]}
    prize = {"name": "minigame_prizepanel", "about": "The three prize panels; the show shows one.",
             "children": [{"name": "furnipanel", "symbol": "minigame_furnipanel"},
                          {"name": "ticketpanel", "symbol": "minigame_ticketpanel"},
                          {"name": "tipspanel", "symbol": "minigame_tipspanel"}]}
    return [furni, tickets, tips, prize]


def training():
    return {"name": "minigame_training", "about": "The one-time help: what a ticket buys.",
            "draw": [rrect(-150, -30, 300, 60, 12, fill="cream", style="outline"),
                     poly([-40, -30, -20, -46, -10, -30], fill="cream", style="outline"),
                     rect(-38, -32, 26, 5, fill="cream")],
            "children": [{"text": text([-140, -24, 280, 48],
                                       "Spend a ticket to play tonight's game and win a prize! "
                                       "Skip to go on to the next day.", size=13, bold=True, wrap=True,
                                       multiline=True)}]}


def keyall(children):
    return [keyed(c) for c in children]


def screen():
    t = title_keys()
    hidden_in_game = [{"frame": 1, "visible": True}, {"frame": 35, "visible": False},
                      {"frame": 52, "visible": True}]
    prize_keys = [{"frame": 1, "visible": False}, {"frame": 52, "visible": True, "scale": 0.2, "alpha": 0,
                                                   "tween": True},
                  {"frame": 58, "scale": 1.06, "alpha": 1, "tween": True}, {"frame": 61, "scale": 1},
                  {"frame": 134, "tween": True}, {"frame": 141, "scale": 0.2, "alpha": 0},
                  {"frame": 142, "visible": False}]
    return {"name": "miniGameScreenMC",
            "about": "The mini-game show. Labels: " + ", ".join(LABELS) + "; the code acts on the decide labels.",
            "frames": FRAMES, "labels": LABELS, "actions": ACTIONS,
            "children": keyall([
                {"symbol": "minigame_stage_bg"},
                {"name": "fantasmo", "symbol": "minigame_fantasmo", "x": -200, "y": 205, "keys": hidden_in_game},
                {"name": "holder", "symbol": {"kind": "clip"}, "x": -320, "y": -240},
                {"name": "logo", "symbol": "minigame_logo", "x": 70, "y": -100, "keys": t},
                {"name": "play_btn", "symbol": "minigame_play_btn", "x": -6, "y": 22, "keys": title_keys()},
                {"name": "skip_btn", "symbol": "minigame_skip_btn", "x": 150, "y": 22, "keys": title_keys()},
                {"name": "trainingclip", "symbol": "minigame_training", "x": 40, "y": 104},
                {"name": "prizepanel", "symbol": "minigame_prizepanel", "x": 80, "y": -10, "keys": prize_keys},
                {"name": "hud", "symbol": "minigame_hud"},
                {"span": [155, 171], "draw": [rect(-470, -250, 940, 500, fill="fudge")],
                 "keys": [{"frame": 155, "alpha": 0, "tween": True}, {"frame": 170, "alpha": 1}]},
            ])}


symbols = [ticket_icon(), star_clip(), stage_bg(), fantasmo(), logo()] + buttons() + hud() + panels() + \
          [training(), screen()]
write("minigames/show.json", "The mini-game show.", symbols, """
The mini-game show between two days: the stage, Fantasmo the showman, the
sign of tonight's game, Play and Skip, the ticket bar with the game's title
and its 14 prize stars, the one-time help, the three prize panels and the
show's timeline, whose labels the show's code acts on.""")
