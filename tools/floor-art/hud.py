"""Writes assets/hud.json: the heads-up display of a shift (hudMC) with its
station buttons and rings, menu, pause and mute buttons, the door-chime and
blender alarm alerts, the ticket rail's ends, the fade cover and the pause
cover."""

from common import (button, circle, display_text, ellipse, line, outline, path, poly, rect, rrect, text,
                    write)

# The four station buttons along the bottom edge, centred on the design area.
BUTTON_W, BUTTON_H = 74, 42
BUTTON_Y = 432
STATIONS = [
    # name, caption, skin, shade, x
    ("order", "ORDER", "strawberry", "raspberry", 163),
    ("build", "BUILD", "butter", "caramel", 243),
    ("mix", "MIX", "mint", "leaf", 323),
    ("topping", "TOPPING", "lavender", "grape", 403),
]
SMALL_Y = 442  # menu, pause, mute: 30 high, bottom at 472

ICONS = {
    "order": [  # a service bell
        ellipse(0, 9, 13, 2.5, style="shadowfill"),
        path("M-10 5 Q-10 -8 0 -8 Q10 -8 10 5 Z", fill="gold", **outline(width=2)),
        path("M-6 -1 Q-4 -5 0 -5.5", stroke="white", width=2, strokeAlpha=0.8),
        rrect(-13, 5, 26, 4.5, 2, fill="stone", **outline(width=2)),
        circle(0, -10.5, 2.6, fill="gold", **outline(width=1.8)),
    ],
    "build": [  # a cup with a scoop
        circle(0, -4, 7.5, fill="strawberry", **outline(width=2)),
        circle(-2.5, -6.5, 2, style="glint"),
        poly([-9, 0, 9, 0, 6.5, 11, -6.5, 11], fill="cream", **outline(width=2)),
        line([-7, 4.5, 7, 4.5], stroke="sky", width=2),
    ],
    "mix": [  # a blender
        path("M-7 -11 H7 L5 3 H-5 Z", fill="sky", fillAlpha=0.85, **outline(width=2)),
        path("M-4 -7 L-3 0", stroke="white", width=2, strokeAlpha=0.8),
        rrect(-8.5, 3, 17, 8, 2.5, fill="cherry", **outline(width=2)),
        circle(0, 7, 1.8, fill="white"),
        rrect(-4, -14, 8, 3.5, 1.5, fill="ink"),
    ],
    "topping": [  # a sauce bottle with a drip
        rrect(-6.5, -4, 13, 15, 4, fill="chocolate", **outline(width=2)),
        rrect(-4.5, 0, 9, 5, 1.5, fill="cream"),
        poly([-3.5, -4, 3.5, -4, 1.2, -11, -1.2, -11], fill="cherry", **outline(width=1.8)),
        path("M6 -2 Q9 2 7.5 5 Q6 6.5 6 4", fill="chocolate", **outline(width=1.5)),
    ],
}


def station_look(name, caption, skin, shade):
    return {
        "name": "hud_" + name + "_look",
        "about": "The " + name + " station button: a " + skin + " tab with its icon and caption.",
        "draw": [
            rrect(1.5, 4, BUTTON_W, BUTTON_H, 10, style="shadowfill"),
            rrect(0, 0, BUTTON_W, BUTTON_H, 10, fill=shade),
            rrect(0, 0, BUTTON_W, BUTTON_H - 4, 10, fill=skin),
            rrect(5, 3, BUTTON_W - 10, 8, 4, fill="white", fillAlpha=0.35),
            rrect(0, 0, BUTTON_W, BUTTON_H, 10, **outline()),
        ],
        "children": [
            {"symbol": {"draw": ICONS[name]}, "x": BUTTON_W / 2, "y": 15},
            {"text": display_text([0, 26.5, BUTTON_W, 14], caption, size=10.5, color="fudge")},
        ],
    }


def ring(name):
    return {
        "name": "hud_station_ring",
        "about": "The glow around the button of the station shown.",
        "draw": [
            rrect(-7, -7, BUTTON_W + 14, BUTTON_H + 14, 16, stroke="white", width=5, strokeAlpha=0.75),
            rrect(-4, -4, BUTTON_W + 8, BUTTON_H + 8, 13, stroke="gold", width=3.5),
            poly([BUTTON_W / 2 - 7, -9, BUTTON_W / 2 + 7, -9, BUTTON_W / 2, -2], fill="gold", **outline(width=2)),
        ],
    }


def round_button_look(name, about, face, skin="butter", shade="caramel"):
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


SPEAKER = [
    path("M6.5 11 H10 L15 6.5 V21.5 L10 17 H6.5 Z", fill="fudge", stroke="fudge", width=1.5),
]
MUTE_FACE = SPEAKER + [
    path("M17.5 10.5 Q20 14 17.5 17.5 M20 8 Q24.5 14 20 20", stroke="fudge", width=2),
]
UNMUTE_FACE = SPEAKER + [
    path("M17.5 10.5 L23 17.5 M23 10.5 L17.5 17.5", stroke="cherry", width=2.5),
]
PAUSE_FACE = [rrect(9, 8, 3.8, 12, 1.5, fill="fudge"), rrect(15.2, 8, 3.8, 12, 1.5, fill="fudge")]
PHOTO_FACE = [
    rrect(6, 9.5, 16, 11, 2.5, fill="fudge"),
    rrect(10, 7, 6, 3.5, 1, fill="fudge"),
    circle(14, 15, 3.6, fill="sky", stroke="cream", width=1.5),
]


def menu_look():
    return {
        "name": "hud_menu_look",
        "about": "The menu button: a butter pill with MENU.",
        "draw": [
            rrect(1.5, 3, 56, 30, 12, style="shadowfill"),
            rrect(0, 0, 56, 30, 12, fill="caramel"),
            rrect(0, 0, 56, 27, 12, fill="butter"),
            rrect(5, 3, 46, 6, 3, fill="white", fillAlpha=0.4),
            rrect(0, 0, 56, 30, 12, **outline()),
        ],
        "children": [{"text": display_text([0, 6.5, 56, 18], "MENU", size=12, color="caption")}],
    }


def bell(color):
    return [
        ellipse(0, 15, 11, 2.5, style="shadowfill"),
        path("M-11 9 Q-12 -10 0 -11 Q12 -10 11 9 Z", fill=color, **outline(width=2.2)),
        path("M-6 2 Q-6 -6 -1 -7.5", stroke="white", width=2.2, strokeAlpha=0.75),
        rrect(-14, 8, 28, 5, 2.5, fill=color, **outline(width=2.2)),
        circle(0, 14.5, 3, fill="caramel", **outline(width=1.8)),
        circle(0, -12.5, 2.6, fill=color, **outline(width=1.8)),
    ]


def doorchime_alert():
    """The door chime: a swinging bell with a bubble counting the customers
    who stand in the order line."""
    swing = [{"frame": 1, "rotation": 0, "tween": True}, {"frame": 4, "rotation": -16, "tween": True},
             {"frame": 10, "rotation": 14, "tween": True}, {"frame": 16, "rotation": -8, "tween": True},
             {"frame": 20, "rotation": 4, "tween": True}, {"frame": 23, "rotation": 0}]
    return {
        "name": "hud_doorchime_alert",
        "about": "The door chime over the order button: a swinging bell with the number of customers waiting to order.",
        "frames": 40,
        "children": [
            {"symbol": {"draw": [circle(0, 0, 21, fill="white", fillAlpha=0.55)]}},
            {"symbol": {"draw": bell("gold")}, "y": -2, "keys": swing[1:], "tween": True},
            {"symbol": {"draw": [circle(0, 0, 9.5, fill="cherry", **outline(width=2))]}, "x": 15, "y": -13},
            {"name": "num_txt",
             "text": display_text([5, -21.5, 20, 16], "1", size=11, color="white")},
        ],
    }


def timer_alert(name, rim, about):
    shake = [{"frame": 1, "rotation": 0, "tween": True}, {"frame": 3, "rotation": -12, "tween": True},
             {"frame": 5, "rotation": 12, "tween": True}, {"frame": 7, "rotation": -10, "tween": True},
             {"frame": 9, "rotation": 8, "tween": True}, {"frame": 11, "rotation": 0}]
    clock = [
        ellipse(0, 14, 11, 2.5, style="shadowfill"),
        circle(-7, -9, 4.5, fill=rim, **outline(width=1.8)),
        circle(7, -9, 4.5, fill=rim, **outline(width=1.8)),
        line([-6, 9, -9, 13], stroke="ink", width=2.5),
        line([6, 9, 9, 13], stroke="ink", width=2.5),
        circle(0, 0, 11, fill=rim, **outline(width=2.2)),
        circle(0, 0, 7.5, fill="white"),
        line([0, 0, 0, -5], stroke="ink", width=2),
        line([0, 0, 3.5, 1.5], stroke="ink", width=2),
        circle(0, 0, 1.4, fill="cherry"),
        ellipse(-4, -5, 2.5, 1.5, style="glint"),
    ]
    return {
        "name": name,
        "about": about,
        "frames": 24,
        "children": [
            {"symbol": {"draw": [circle(0, 0, 17, fill="white", fillAlpha=0.5)]}},
            {"symbol": {"draw": clock}, "keys": shake[1:], "tween": True},
            {"symbol": {"draw": [path("M-15 -12 l-4 -3 M15 -12 l4 -3 M-17 -3 h-4 M17 -3 h4", stroke=rim,
                                      width=2.5)]},
             "span": [1, 12]},
        ],
    }


def rail_left():
    return {
        "name": "hud_ticketline_left",
        "about": "The ticket rail's left end at the visible left edge, with the rail running far enough right for the widest screen.",
        "draw": [
            rrect(0, 15, 1000, 4, 2, fill="ink", fillAlpha=0.15),
            rrect(0, 11, 1000, 6, 3, fill="stonelight", **outline(width=2)),
            line([0, 13, 1000, 13], stroke="white", width=1.5, strokeAlpha=0.8),
            rrect(-6, 4, 16, 21, 5, fill="stonedark", **outline()),
            circle(2, 14.5, 2.5, fill="stonelight"),
        ],
    }


def rail_right():
    return {
        "name": "hud_ticketline_right",
        "about": "The rail's right end at the visible right edge, and the peg of the hanger 82 units in from it.",
        "draw": [
            rrect(-10, 4, 16, 21, 5, fill="stonedark", **outline()),
            circle(-2, 14.5, 2.5, fill="stonelight"),
            line([-82, 17, -82, 50], stroke="stonedark", width=2.5),
            rrect(-90, 44, 16, 16, 3, fill="cherry", **outline(width=2)),
            line([-86, 48, -78, 48], stroke="white", width=1.5, strokeAlpha=0.7),
        ],
    }


def paused_cover():
    return {
        "name": "hud_paused_cover",
        "about": "Shown between a menu press and the menu opening: a dim veil with PAUSED that takes every press.",
        "draw": [
            rect(-150, -20, 940, 520, fill="ink", fillAlpha=0.45),
            rrect(250, 212, 140, 44, 14, fill="cream", **outline()),
        ],
        "children": [{"text": display_text([250, 222, 140, 26], "PAUSED", size=20, color="caption")}],
    }


def photo_popup():
    return {
        "name": "hud_photopopup",
        "about": "The note a taken picture would show (the game offers no pictures, so it stays hidden).",
        "draw": [rrect(-70, -40, 84, 30, 10, fill="cream", **outline())],
        "children": [{"text": text([-70, -33, 84, 16], "Picture saved!", size=11, bold=True)}],
    }


def hud():
    kids = [
        {"name": "transition", "draw": [rect(-150, -20, 940, 520, fill="fudge")], "visible": False},
        {"name": "ticketline_left", "symbol": "hud_ticketline_left"},
        {"name": "ticketline_right", "symbol": "hud_ticketline_right", "x": 640},
    ]
    for name, _, _, _, x in STATIONS:
        kids.append({"name": name + "_ring", "symbol": "hud_station_ring", "x": x, "y": BUTTON_Y})
    for name, _, _, _, x in STATIONS:
        kids.append({"name": name + "_btn", "symbol": "hud_" + name + "_btn", "x": x, "y": BUTTON_Y})
    kids += [
        {"name": "doorchime_alert", "symbol": "hud_doorchime_alert", "x": 200, "y": 404},
        {"name": "blue_timer", "symbol": "hud_blue_timer", "x": 334, "y": 406},
        {"name": "yellow_timer", "symbol": "hud_yellow_timer", "x": 360, "y": 406},
        {"name": "red_timer", "symbol": "hud_red_timer", "x": 386, "y": 406},
        {"name": "menu_btn", "symbol": "hud_menu_btn", "x": 9, "y": SMALL_Y},
        {"name": "photo_btn", "symbol": "hud_photo_btn", "x": 543, "y": SMALL_Y},
        {"name": "pause_btn", "symbol": "hud_pause_btn", "x": 574, "y": SMALL_Y},
        {"name": "mute_btn", "symbol": "hud_mute_btn", "x": 605, "y": SMALL_Y},
        {"name": "unmute_btn", "symbol": "hud_unmute_btn", "x": 605, "y": SMALL_Y},
        {"name": "fps_txt", "text": text([4, 420, 60, 14], "", size=10, align="left", bold=True)},
        {"name": "ticket_holder", "symbol": "hud_layer"},
        {"name": "photopopup", "symbol": "hud_photopopup", "x": 556, "y": SMALL_Y},
        {"name": "pausedBG", "symbol": "hud_paused_cover"},
    ]
    return {
        "name": "hudMC",
        "about": "The heads-up display of a shift: fade cover, ticket rail, station buttons with rings, alerts, menu, pause and mute, the ticket layer and the pause cover.",
        "actions": {"1": ["stop"]},
        "children": kids,
    }


def main():
    symbols = [{"name": "hud_layer", "about": "An empty layer that code fills (the day's tickets)."}]
    for name, caption, skin, shade, _ in STATIONS:
        symbols.append(station_look(name, caption, skin, shade))
        symbols.append(button("hud_" + name + "_btn", "hud_" + name + "_look",
                              {"draw": [rrect(0, 0, BUTTON_W, BUTTON_H, 10, fill="ink")]},
                              about="Switches to the " + name + " station."))
    symbols.append(ring("ring"))
    symbols.append(menu_look())
    symbols.append(button("hud_menu_btn", "hud_menu_look", {"draw": [rrect(0, 0, 56, 30, 12, fill="ink")]},
                          about="Opens the information menu."))
    for name, face, about in [("mute", MUTE_FACE, "Mutes the game (shown while the sound plays)."),
                              ("unmute", UNMUTE_FACE, "Brings the sound back (shown while muted)."),
                              ("pause", PAUSE_FACE, "Pauses the game: opens the information menu."),
                              ("photo", PHOTO_FACE, "Would take a picture of the shop.")]:
        symbols.append(round_button_look("hud_" + name + "_look", about, face))
        symbols.append(button("hud_" + name + "_btn", "hud_" + name + "_look",
                              {"draw": [circle(14, 14, 16, fill="ink")]}, about=about))
    symbols.append(doorchime_alert())
    symbols.append(timer_alert("hud_blue_timer", "sky", "The first blender alarm rung away from the mix station."))
    symbols.append(timer_alert("hud_yellow_timer", "butter", "The second blender alarm."))
    symbols.append(timer_alert("hud_red_timer", "cherry", "The third and every later blender alarm."))
    symbols += [rail_left(), rail_right(), paused_cover(), photo_popup(), hud()]
    write("hud.json", "The heads-up display of a shift (hudMC) and its buttons, alerts and covers.", symbols, """
The heads-up display of a shift: hudMC lies above the stations for the whole
day. Its children, by instance name: transition (the fade cover), the rail
ends ticketline_left and ticketline_right (code puts them at the visible
edges), the four station buttons order_btn, build_btn, mix_btn, topping_btn
along the bottom edge with their rings, the door chime and the three blender
alarms above the order and mix buttons, menu_btn (bottom left), photo_btn,
pause_btn and the mute pair (bottom right; code puts them at the visible
edge), fps_txt, the ticket layer ticket_holder, photopopup and pausedBG.
""")


if __name__ == "__main__":
    main()
