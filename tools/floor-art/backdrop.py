"""Writes assets/lobby/backdrop.json: the lobby backdrop symbols the game
flattens into one picture (lobbyBackdropMC for the order station and the
lobby editor, orderBackdropMC for the take-order and hand-over stations,
nowindowBackdropMC for the end-of-day results and the worker editor) and the
counter stations' countertop giveorder_countertop.

Each backdrop's child `holder` holds `wallparts` (wall1 to wall12, the
wallpaper clip), `floorparts` (floor1 to floor9, the flooring clip), their
masks `wallmask` and `floormask`, the white `trim` that the game tints with
the lobby's trim colour and, in lobbyBackdropMC, the white `countertop`
tinted with the countertop colour. Art that must not be tinted (shadows,
the counter's wood) lies beside them."""

from common import circle, line, outline, path, rect, rrect, write

WALL_W, WALL_H = 130, 280
FLOOR_W, FLOOR_H = 120, 220


def parts(prefix, symbol, count, width, y, scale):
    return [{"name": prefix + str(i + 1), "symbol": symbol, "x": i * width * scale, "y": y, "scale": scale}
            for i in range(count)]


def holder(width, height, wall_bottom, scale, trim, extra_under=(), extra_over=(), countertop=None):
    wall_y = wall_bottom - WALL_H * scale
    kids = [
        {"name": "wallparts", "symbol": {"children": parts("wall", "wallpaper_holder", 12, WALL_W, wall_y, scale)},
         "mask": "wallmask"},
        {"name": "wallmask", "draw": [rect(0, 0, width, wall_bottom, fill="ink")], "isMask": True},
        {"name": "floorparts",
         "symbol": {"children": parts("floor", "flooring_chunk", 9, FLOOR_W, wall_bottom, scale)},
         "mask": "floormask"},
        {"name": "floormask", "draw": [rect(0, wall_bottom, width, height - wall_bottom, fill="ink")], "isMask": True},
    ]
    kids += list(extra_under)
    kids.append({"name": "trim", "draw": trim})
    if countertop:
        kids.append({"name": "countertop", "draw": countertop})
    kids += list(extra_over)
    return {"name": "holder", "symbol": {"children": kids}}


def room_trim(width, wall_bottom, crown=9, skirting=14):
    """Crown moulding along the top and a skirting board at the foot of the
    wall, drawn white with soft grey bevels so the tint keeps their shape."""
    s = wall_bottom - skirting + 2
    return [
        rect(0, 0, width, crown, fill="white"),
        line([0, crown - 2.5, width, crown - 2.5], stroke="#B8B8B8", width=2),
        rect(0, crown, width, 3, fill="#9A9A9A", fillAlpha=0.35),
        rect(0, s, width, skirting, fill="white"),
        line([0, s + 3, width, s + 3], stroke="#D0D0D0", width=2),
        line([0, s + skirting - 1, width, s + skirting - 1], stroke="#8C8C8C", width=2),
    ]


def floor_shade(width, wall_bottom):
    """A soft shadow where the floor meets the wall."""
    return [{"draw": [rect(0, wall_bottom, width, 22, fill="ink", fillAlpha=0.06),
                      rect(0, wall_bottom, width, 9, fill="ink", fillAlpha=0.07)]}]


def lobby_backdrop():
    width, height, wall_bottom = 915, 480, 262
    # The back of the counter at the visible left edge: a shelf of cups and
    # the top slab the worker leans on (the front of the counter stands in
    # front of the worker, in the station's own art).
    back_bar = {"draw": [
        rect(0, 64, 104, 48, fill="#F3D9B1"),
        rect(0, 62, 104, 6, fill="conedark", **outline(width=2)),
        rrect(10, 72, 16, 22, 4, fill="strawberry", **outline(width=2)),
        rrect(34, 76, 14, 18, 4, fill="mint", **outline(width=2)),
        rrect(56, 70, 18, 24, 4, fill="lavender", **outline(width=2)),
        rrect(80, 76, 14, 18, 4, fill="butter", **outline(width=2)),
        rect(0, 94, 104, 14, fill="conedark", **outline(width=2)),
    ]}
    countertop = [
        path("M-4 106 H92 Q104 106 104 116 V124 Q104 134 92 134 H-4 Z", fill="white"),
        path("M-4 108 H90 Q98 108 98 114", stroke="white", width=3),
        path("M-4 127 H92 Q101 127 103 121", stroke="#BDBDBD", width=2),
        path("M-4 106 H92 Q104 106 104 116 V124 Q104 134 92 134 H-4", **outline()),
    ]
    return {
        "name": "lobbyBackdropMC",
        "about": "The lobby as the order station and the lobby editor show it: 915 by 480 units from the visible left edge, wall above y 262, floor below, the back of the counter at the left.",
        "children": [holder(width, height, wall_bottom, 1, room_trim(width, wall_bottom),
                            extra_under=floor_shade(width, wall_bottom) + [back_bar], countertop=countertop)],
    }


def wide_backdrop(name, about, window):
    width, height, wall_bottom, scale = 942, 530, 382, 1.4
    trim = room_trim(width, wall_bottom, crown=14, skirting=20)
    under = floor_shade(width, wall_bottom)
    if window:
        # A wide window in the middle of the wall; its glass is left open so
        # the station's sky shows through it.
        wx, wy, ww, wh = 331, 70, 280, 200
        trim += [
            path("M%d %d h%d v%d h%d Z M%d %d v%d h%d v%d Z" % (wx - 14, wy - 14, ww + 28, wh + 28, -(ww + 28), wx, wy, wh, ww, -wh),
                 fill="white"),
            rect(wx - 20, wy + wh + 10, ww + 40, 12, fill="white"),
            line([wx + ww / 2, wy, wx + ww / 2, wy + wh], stroke="white", width=9),
            line([wx, wy + wh / 2, wx + ww, wy + wh / 2], stroke="white", width=9),
            rect(wx - 14, wy - 14, ww + 28, wh + 28, stroke="#A0A0A0", width=2),
            rect(wx, wy, ww, wh, stroke="#A0A0A0", width=2),
        ]
        # The wall is cut where the glass is.
        mask = {"name": "wallmask", "isMask": True, "draw": [path(
            "M0 0 H%d V%d H0 Z M%d %d V%d H%d V%d Z" % (width, wall_bottom, wx, wy, wy + wh, wx + ww, wy), fill="ink")]}
    art = holder(width, height, wall_bottom, scale, trim, extra_under=under)
    if window:
        kids = art["symbol"]["children"]
        kids[1] = mask
    return {"name": name, "about": about, "children": [art]}


def countertop():
    return {
        "name": "giveorder_countertop",
        "about": "The counter across the bottom of the take-order and hand-over stations; white, so the countertop colour tints it. Its top edge is at y 0, from x -160 to 800.",
        "draw": [
            rect(-160, 6, 960, 90, fill="#E8E8E8"),
            rect(-160, 0, 960, 20, fill="white"),
            line([-160, 3, 800, 3], stroke="white", width=3),
            line([-160, 18, 800, 18], stroke="#B0B0B0", width=2),
            rect(-160, 20, 960, 8, fill="#9C9C9C", fillAlpha=0.5),
            rect(-160, 0, 960, 20, **outline()),
        ],
    }


def main():
    symbols = [
        lobby_backdrop(),
        wide_backdrop("orderBackdropMC",
                      "The lobby behind the counter stations: 942 by 530 units, a wide window in the middle whose glass is left open for the sky.",
                      True),
        wide_backdrop("nowindowBackdropMC",
                      "The lobby's wall and floor without a window, 942 by 530 units (end-of-day results, worker editor).",
                      False),
        countertop(),
    ]
    write("lobby/backdrop.json", "The lobby backdrop symbols and the counter stations' countertop.", symbols, __doc__)


if __name__ == "__main__":
    main()
