"""Writes assets/training.json: the training overlay trainingMC, one frame
per step of day one's training (1 to 26), an empty frame 27 where it rests
once training is over, and one labelled frame per one-time hint; its
warning clip warningMC, the pointers and the drag hint of step 24."""

from common import circle, display_text, ellipse, line, outline, path, poly, rrect, text, write

# The design area's features the hints point at (the HUD's bottom buttons,
# the order station's bubble, the hanger near the right edge).
BUILD_BUTTON = (280, 432)
ORDER_BUTTON = (200, 432)
BUBBLE = (127, 202)  # in the order station's coordinates (the overlay then stands at the left edge)
HANGER = (558, 70)
# At the build station the hints stand on the counter right of the cup, clear of the machines
# coming down over it and of the ticket hanging at the right.
BUILD_HINT = (310, 284, 322)
# At the order station the hints stand over the lobby floor, under the OPEN
# board (which follows the right edge down to x 335 in the narrowest window)
# and clear of the order bubble and of the HUD's buttons.
FLOOR_HINT = (200, 300, 300)

STEPS = {
    1: ("Welcome to Slushmont! Here comes your very first customer.", FLOOR_HINT, None),
    2: ("Tap the order bubble over the customer to take the order.", FLOOR_HINT,
        ("pointer", BUBBLE[0] + 36, BUBBLE[1] - 66, 35)),
    3: ("Listen closely: every part of the order goes onto your ticket.", (40, 330), ("arrow", HANGER[0] - 44, HANGER[1] + 60, -135)),
    4: ("The ticket is ready. Press BUILD to make the order!", (150, 300), ("pointer", BUILD_BUTTON[0], BUILD_BUTTON[1] - 6, 0)),
    5: ("Pour the ice cream and stop the meter near the middle.", BUILD_HINT, None),
    6: ("Now bring down the mix-in machine.", BUILD_HINT, None),
    7: ("The ticket asks for strawberries. Choose them!", BUILD_HINT, None),
    8: ("Pour the strawberries in. Stop the meter near the middle!", BUILD_HINT, None),
    9: ("Bring down the syrup machine.", BUILD_HINT, None),
    10: ("Choose the vanilla syrup.", BUILD_HINT, None),
    11: ("Pour the syrup. Then the cup is off to be mixed!", BUILD_HINT, None),
    12: ("Off it goes to the mix station...", BUILD_HINT, None),
    13: ("Drag the cup onto a blender to start mixing.", (150, 40), None),
    14: ("Blending! Wait until the cup is half way mixed.", (150, 40), None),
    15: ("Mixed just right. Drag the cup off to the topping station!", (150, 40), None),
    16: ("Pick up the whipped cream.", (150, 40), None),
    17: ("Swirl whipped cream over the cup.", (150, 40), None),
    18: ("Next, pick up the chocolate sauce.", (150, 40), None),
    19: ("Drizzle the chocolate sauce over it.", (150, 40), None),
    20: ("Now grab the sprinkles.", (150, 40), None),
    21: ("Shake sprinkles over the top!", (150, 40), None),
    22: ("Drop three cherries on top.", (150, 40), None),
    23: ("Looks tasty! Press FINISH when the order is done.", (150, 40), None),
    24: ("Drag the ticket onto the tray to serve the order!", (60, 200), None),
    25: ("Let's see how your customer likes it!", (150, 40), None),
    26: ("Another customer is here. Take the order and make it on your own!", FLOOR_HINT, None),
}

HINTS = {
    # label: text, panel position, pointer (the overlay stands at the left
    # edge for "ribbon", 640 left of the right edge for "ticket")
    "ribbon": ("You won the Blue Ribbon! It hangs in your lobby, and your tips grow with it.", (190, 150),
               ("pointer", 90, 64, 150)),
    "ticket": ("Drag tickets along the rail to keep your orders in the order you like.", (200, 150),
               ("pointer", 500, 110, -120)),
    "critic": ("The food critic has come to judge your shop. Make this order perfect!", (40, 330), None),
    "closer": ("A closer! They only come at the end of the day and expect the very best.", (40, 330), None),
    "boost": ("Press a blender's boost button to mix twice as fast.", (150, 40), None),
    "cups": ("New cup sizes! Pick the size the ticket asks for.", (150, 40), None),
    "inventory": ("Open your inventory to place what you bought in the lobby.", (150, 330), None),
    "toptrim": ("Pick the colours of the trim and the countertop here.", (150, 330), None),
    "lobbypoints": ("Pieces of one theme earn more points. Happy customers wait longer.", (150, 40), None),
    "poster": ("Drag the poster where it should hang on the wall, then let go.", (150, 40), None),
    "furni": ("Drag the furniture where it should stand on the floor, then let go.", (150, 40), None),
}

PANEL_W, PANEL_H = 340, 64
FRAMES = 27 + len(HINTS)


def panel(message, tab, width=None):
    """A cream hint card with a cone mascot and the message, a tab on top."""
    PANEL_W = width or globals()["PANEL_W"]
    return {
        "draw": [
            rrect(2, 5, PANEL_W, PANEL_H, 14, style="shadowfill"),
            rrect(0, 0, PANEL_W, PANEL_H, 14, fill="cream"),
            rrect(0, PANEL_H - 10, PANEL_W, 10, 5, fill="vanilla"),
            rrect(0, 0, PANEL_W, PANEL_H, 14, stroke="berry", width=2.5),
            # the cone mascot
            poly([18, 30, 42, 30, 30, 56], fill="cone", **outline(width=2)),
            line([23, 36, 37, 36, 26, 45, 34, 45], stroke="conedark", width=1.8),
            circle(30, 24, 11, fill="strawberry", **outline(width=2)),
            circle(26, 21, 3, style="glint"),
            circle(27, 25, 1.6, fill="ink"),
            circle(33, 25, 1.6, fill="ink"),
            path("M27.5 28.5 Q30 30.5 32.5 28.5", stroke="ink", width=1.6),
            rrect(16, -11, 70, 18, 7, fill="strawberry", **outline(width=2)),
        ],
        "children": [
            {"text": display_text([16, -9, 70, 14], tab, size=10, color="white")},
            {"text": text([54, 9, PANEL_W - 66, PANEL_H - 16], message, size=14, bold=True, align="left", wrap=True,
                          multiline=True, leading=1)},
        ],
    }


def pointer_clip():
    """A bouncing arrow pointing down its own y axis; its tip is at (0, 0)."""
    arrow = [
        path("M-9 -40 H9 V-20 H18 L0 0 L-18 -20 H-9 Z", fill="cherry", **outline()),
        path("M-4.5 -36 V-22", stroke="white", width=2.5, strokeAlpha=0.7),
    ]
    return {
        "name": "training_pointer",
        "about": "A cherry arrow bobbing towards what a hint points at; its tip is at the origin.",
        "frames": 20,
        "children": [{"symbol": {"draw": arrow}, "y": -8, "tween": True,
                      "keys": [{"frame": 10, "y": 0, "tween": True}, {"frame": 20, "y": -8}]}],
    }


def warning_clip():
    sections = [("garbage", "Not into the trash! Let's finish this order first."),
                ("waitmix", "Let it blend! Wait until the cup is half way mixed."),
                ("waitmove", "Not yet! Leave the cup on the blender a little longer.")]
    # Frame 2 sends a hidden warning that was told to play back to frame 1,
    # so "hidden" always stays hidden.
    labels = {"hidden": 1}
    actions = {"1": ["stop"], "2": [{"gotoAndStop": "hidden"}]}
    kids = []
    length = 60
    for i, (label, message) in enumerate(sections):
        first = 3 + i * length
        last = first + length - 1
        labels[label] = first
        actions[str(last)] = [{"gotoAndStop": "hidden"}]
        card = {
            "draw": [
                rrect(-148, -26, 300, 58, 14, style="shadowfill"),
                rrect(-150, -30, 300, 58, 14, fill="rosewater"),
                rrect(-150, -30, 300, 58, 14, stroke="cherry", width=3),
                circle(-122, -1, 15, fill="cherry", **outline(width=2)),
                rrect(-124, -11, 4, 12, 2, fill="white"),
                circle(-122, 6, 2.4, fill="white"),
            ],
            "children": [{"text": text([-100, -22, 236, 44], message, size=14, bold=True, align="left",
                                       color="redcaption", wrap=True, multiline=True)}],
        }
        kids.append({"symbol": card, "span": [first, last], "scale": 0.6, "alpha": 0, "tween": True,
                     "keys": [{"frame": first + 4, "scale": 1.08, "alpha": 1, "tween": True},
                              {"frame": first + 7, "scale": 1, "tween": True},
                              {"frame": last - 10, "alpha": 1, "tween": True},
                              {"frame": last, "alpha": 0}]})
    return {
        "name": "training_warning",
        "about": "The training's warnings: hidden, garbage (the trash used), waitmix and waitmove (the cup wanted too soon); each pops up, waits and goes back to hidden.",
        "frames": 2 + length * len(sections),
        "labels": labels,
        "actions": actions,
        "children": kids,
    }


def dragger_parts():
    hand = {
        "name": "training_hand",
        "about": "The pointing hand of the drag hint: 1 resting, 2 pressing, 3 letting go.",
        "frames": 3,
        "actions": {"1": ["stop"]},
        "children": [],
    }
    finger = [
        path("M-4 0 Q-6 -2 -6 -6 L-6 -26 Q-6 -31 -1 -31 Q4 -31 4 -26 L4 -14 Q12 -16 14 -10 Q20 -12 21 -5 "
             "Q27 -5 27 3 L26 14 Q25 24 14 26 L2 26 Q-6 26 -10 18 L-16 6 Q-18 1 -13 -1 Q-9 -2 -4 4 Z",
             fill="white", **outline()),
        path("M4 -14 L4 -4 M14 -10 L14 -2 M21 -5 L21 1", stroke="ink", width=1.8, strokeAlpha=0.5),
    ]
    hand["children"] = [
        {"symbol": {"draw": finger}, "span": 1, "x": 4, "y": 34},
        {"symbol": {"draw": finger}, "span": 2, "x": 4, "y": 30, "scale": 0.9},
        {"symbol": {"draw": finger}, "span": 3, "x": 4, "y": 38, "rotation": -8},
    ]
    pulse = {
        "name": "training_pulse",
        "about": "Rings spreading where the hand presses: stopped on frame 1, plays from \"pulse\".",
        "frames": 25,
        "labels": {"pulse": 2},
        "actions": {"1": ["stop"], "25": [{"gotoAndPlay": "pulse"}]},
        "children": [{"symbol": {"draw": [circle(0, 0, 18, stroke="cherry", width=3)]}, "span": [2, 25], "scale": 0.3,
                      "alpha": 1, "tween": True, "keys": [{"frame": 25, "scale": 1.6, "alpha": 0}]}],
    }
    arrow_shape = [
        path("M-250 -4 H-22 V-13 L0 0 L-22 13 V4 H-250 Z", fill="cherry", fillAlpha=0.85, **outline(width=2)),
    ]
    drag_arrow = {
        "name": "training_drag_arrow",
        "about": "The drag hint's arrow, its tip at the origin and its tail 250 units back along -x: still on frame 1, draws itself from frame 2 and stays.",
        "frames": 12,
        "actions": {"1": ["stop"], "12": ["stop"]},
        "children": [
            {"symbol": {"draw": arrow_shape}, "span": 1, "alpha": 0.35},
            {"symbol": {"draw": arrow_shape}, "span": [2, 12], "scaleX": 0.1, "alpha": 0.4, "tween": True,
             "keys": [{"frame": 12, "scaleX": 1, "alpha": 1}]},
        ],
    }
    dragger = {
        "name": "training_dragger",
        "about": "The drag hint: the hand (mouseicon), its pulse and the arrow, placed and moved by the game.",
        "children": [
            {"name": "arrow", "symbol": "training_drag_arrow"},
            {"name": "pulse", "symbol": "training_pulse"},
            {"name": "mouseicon", "symbol": "training_hand"},
        ],
    }
    return [hand, pulse, drag_arrow, dragger]


def overlay():
    labels = {}
    kids = [{"name": "warningMC", "symbol": "training_warning", "x": 320, "y": 220}]
    for step, (message, place, point) in STEPS.items():
        x, y = place[0], place[1]
        width = place[2] if len(place) > 2 else None
        kids.append({"symbol": panel(message, "STEP " + str(step), width), "span": step, "x": x, "y": y})
        if point:
            name, px, py, angle = point
            kids.append({"name": name, "symbol": "training_pointer", "span": step, "x": px, "y": py,
                         "rotation": angle})
    kids.append({"name": "dragger", "symbol": "training_dragger", "span": 24})
    frame = 28
    for label, (message, (x, y), point) in HINTS.items():
        labels[label] = frame
        kids.append({"symbol": panel(message, "TIP"), "span": frame, "x": x, "y": y})
        if point:
            name, px, py, angle = point
            kids.append({"name": name, "symbol": "training_pointer", "span": frame, "x": px, "y": py,
                         "rotation": angle})
        frame += 1
    return {
        "name": "trainingMC",
        "about": "Day one's training, a frame per step (1 to 26), an empty frame 27, then one labelled frame per one-time hint.",
        "frames": FRAMES,
        "labels": labels,
        "actions": {
            "1": ["stop"],
            "24": [{"set": {"startX": 100, "startOffsetStyle": "right", "startY": 140, "endX": 348,
                            "endOffsetStyle": "none", "endY": 341}, "child": "dragger"}],
        },
        "children": kids,
    }


def main():
    symbols = [pointer_clip(), warning_clip()] + dragger_parts() + [overlay()]
    write("training.json", "Day one's training overlay and the one-time hints (trainingMC).", symbols, """
The training overlay trainingMC: frames 1 to 26 hold the hints of day one's
training steps, frame 27 is empty (the overlay rests there once training is
over), and the one-time hints are labelled frames after it: ribbon, ticket,
critic, closer, boost and cups (shown by the HUD), inventory, toptrim,
lobbypoints, poster and furni (shown by the lobby editor). warningMC lies on
every frame; "arrow" children point at things near the right edge (the game
keeps their distance from it), "pointer" children at things that stay put;
frame 24 carries the drag hint from the hanger to the cup's tray.
""")


if __name__ == "__main__":
    main()
