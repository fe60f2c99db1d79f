"""Writes assets/orders/ticket.json: the order ticket `ticketMC` with its
nine row holders, the row clip `ticket_row` (a frame for every ingredient
id, showing its picture and its name, and the "multi" frame of a row of
placeable pieces with the three slot holders) and `ticket_piece` (a frame
for every placeable id)."""
import os, sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "figure-art"))
from common import ASSETS, write  # noqa: E402

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ASSETS, "orders", "ticket.json")

# The name written on the ticket for every id, in vocabulary order.
NAMES = [
    ("small", "Small Cup"), ("medium", "Medium Cup"), ("large", "Large Cup"),
    ("chunky", "Chunky Blend"), ("mediumblend", "Regular Blend"), ("smooth", "Smooth Blend"),
    ("pbcups", "Nutty Butter Cups"), ("marshmallows", "Marshmallows"), ("strawberries", "Strawberries"),
    ("mnms", "Yum n' Ms"), ("pineapple", "Pineapple"), ("cookiedough", "Cookie Dough"),
    ("oreobits", "Vazized Bits"), ("blueberries", "Blueberries"), ("kiwi", "Kiwi"), ("brownie", "Fudge Brownie"),
    ("birthdaycake", "Birthday Cake"), ("cherrycordial", "Cherry Cordials"), ("blackberries", "Blackberries"),
    ("peach", "Peaches"), ("cinnamonroll", "Cinnamon Roll"), ("cottonpuffs", "Cotton Puffs"),
    ("chocosyrup", "Chocolate Syrup"), ("berrysyrup", "Strawberry Syrup"), ("mintsyrup", "Mint Syrup"),
    ("bananasyrup", "Banana Syrup"), ("vanillasyrup", "Vanilla Syrup"), ("rainbowsyrup", "Rainbow Syrup"),
    ("pumpkinsyrup", "Pumpkin Pie Syrup"), ("powsiclesyrup", "Powsicle Syrup"),
    ("neapolitansyrup", "Neapolitan Syrup"), ("purpleburplesyrup", "Purple Burple"),
    ("redvelvetsyrup", "Red Velvet Syrup"), ("bluemoonsyrup", "Blue Moon Syrup"),
    ("chips", "Chocolate Chips"), ("sprinkles", "Sprinkles"), ("mints", "Shaved Mints"), ("nuts", "Peanuts"),
    ("charms", "Tropical Charms"), ("derps", "Wildberry Derps"), ("coconut", "Shaved Coconut"),
    ("pomegranate", "Pomegranate"),
    ("chocotop", "Chocolate Sauce"), ("buttertop", "Butterscotch"), ("strawberrytop", "Strawberry Sauce"),
    ("blueberrytop", "Blueberry Sauce"),
    ("whippedcream", "Whipped Cream"), ("chococream", "Chocolate Cream"),
    ("cherries", "Cherries"), ("oreos", "Vazizeds"), ("cookies", "Cookies"), ("bananas", "Bananas"),
    ("gummies", "Gummy Onions"), ("swizzle", "Swizzles"), ("waffle", "Waffle Wedges"), ("cloudberry", "Cloudberries"),
]
PLACEABLES = ["cherries", "oreos", "cookies", "bananas", "gummies", "swizzle", "waffle", "cloudberry"]

ROW_X, ROW_Y, ROW_STEP, ROWS = -68, 33, 19.5, 9
ROW_W, ROW_H = 136, 19
# The three slots of a row of pieces, in the row's own units: left, centre, right.
SLOT_X = [18, 68, 118]
PAPER_W, PAPER_H = 150, 216


def paper_path(dx=0.0, dy=0.0):
    """The paper: rounded top corners, a torn zigzag bottom edge."""
    l, r, b = -PAPER_W / 2 + dx, PAPER_W / 2 + dx, PAPER_H + dy
    teeth = 10
    step = PAPER_W / teeth
    d = f"M{l} {dy + 6} Q{l} {dy} {l + 6} {dy} L{r - 6} {dy} Q{r} {dy} {r} {dy + 6} L{r} {b - 4}"
    for k in range(teeth):
        x1 = r - step * (k + 0.5)
        x2 = r - step * (k + 1)
        d += f" L{round(x1, 2)} {b} L{round(x2, 2)} {b - 4}"
    return d + " Z"


def row_symbol():
    frames = len(NAMES) + 2  # a blank first frame, the ids, then "multi"
    labels = {"blank": 1}
    children = []
    for i, (tag, name) in enumerate(NAMES):
        frame = i + 2
        labels[tag] = frame
        children.append({"symbol": "order_icon_" + tag, "span": frame, "x": 9, "y": 9.5, "scale": 0.5})
        children.append({"span": frame, "text": {
            "box": [20, 1.5, ROW_W - 20, 17], "font": "Liberation Sans", "size": 11.5, "bold": True,
            "color": "ink", "text": name}})
    multi = frames
    labels["multi"] = multi
    # The row of pieces: a dotted rim with a mark at each slot, and the three
    # slot holders above it.
    guide = [{"path": f"M{SLOT_X[0] - 14} 15 Q{SLOT_X[1]} 19 {SLOT_X[2] + 14} 15", "stroke": "ink",
              "strokeAlpha": 0.25, "width": 1.5}]
    for x in SLOT_X:
        guide.append({"circle": [x, 16.5, 1.6], "fill": "ink", "fillAlpha": 0.3})
    children.append({"draw": guide, "span": multi})
    for k, x in enumerate(SLOT_X):
        children.append({"name": f"part{k}", "symbol": "ticket_piece", "span": multi, "x": x, "y": 8.5})
    return {"name": "ticket_row", "about": "One row of an order ticket: a frame per ingredient id, and 'multi'.",
            "frames": frames, "labels": labels, "children": children, "actions": {"1": ["stop"]}}


def piece_symbol():
    labels = {"blank": 1}
    children = []
    for i, tag in enumerate(PLACEABLES):
        labels[tag] = i + 2
        children.append({"symbol": "order_icon_" + tag, "span": i + 2, "scale": 0.58})
    return {"name": "ticket_piece", "about": "One slot of a ticket's row of pieces: a frame per piece id.",
            "frames": len(PLACEABLES) + 1, "labels": labels, "children": children, "actions": {"1": ["stop"]}}


def ticket_symbol():
    draw = [
        {"path": paper_path(3, 3), "style": "shadowfill"},
        {"path": paper_path(), "fill": "cream", "style": "outline"},
        # The header band with the punched hole the hanger clips into.
        {"path": f"M{-PAPER_W / 2 + 1.25} 28 L{-PAPER_W / 2 + 1.25} 6 Q{-PAPER_W / 2 + 1.25} 1.25 "
                 f"{-PAPER_W / 2 + 6} 1.25 L{PAPER_W / 2 - 6} 1.25 Q{PAPER_W / 2 - 1.25} 1.25 "
                 f"{PAPER_W / 2 - 1.25} 6 L{PAPER_W / 2 - 1.25} 28 Z", "fill": "berry"},
        {"path": f"M{-PAPER_W / 2} 28 L{PAPER_W / 2} 28", "style": "detail"},
        {"circle": [0, 8, 3.2], "fill": "#F3E3CC", "style": "outline", "width": 2},
    ]
    for k in range(1, ROWS):
        y = ROW_Y + ROW_STEP * k - 0.75
        draw.append({"path": f"M{-PAPER_W / 2 + 6} {y} L{PAPER_W / 2 - 6} {y}", "stroke": "ink",
                     "strokeAlpha": 0.12, "width": 1, "caps": "none"})
    children = [
        {"text": {"box": [-70, 7, 50, 18], "font": "Archivo Black Regular", "size": 12, "color": "cream",
                  "letterSpacing": -0.3, "text": "ORDER"}},
        {"name": "number_txt", "text": {"box": [18, 3, 52, 24], "font": "Archivo Black Regular", "size": 19,
                                        "color": "cream", "align": "right", "letterSpacing": -0.5, "text": "00"}},
    ]
    for k in range(ROWS):
        children.append({"name": f"topping{k}", "symbol": "ticket_row", "x": ROW_X, "y": ROW_Y + ROW_STEP * k})
    return {"name": "ticketMC", "about": "The order ticket: nine rows and its number, hung by the top centre.",
            "draw": draw, "children": children, "actions": {"1": ["stop"]}}


def main():
    write(OUT, """
The order ticket: ticketMC, hung by its top centre, with the nine row
holders topping0 to topping8 (ticket_row) and the number number_txt. A row
shows an ingredient's picture and name at the frame labelled with its id;
at "multi" it shows a row of placeable pieces in its three slots part0 to
part2 (ticket_piece), left, centre and right. Written by
tools/orders-art/ticket.py.
""", {"about": "The order ticket and its rows.", "symbols": [piece_symbol(), row_symbol(), ticket_symbol()]})


if __name__ == "__main__":
    main()
