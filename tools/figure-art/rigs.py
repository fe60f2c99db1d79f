"""Writes customers/rigs.json: the figure rigs customerMC, customerParadeMC and
customerBleachersMC, with their motion and their frame tables (see rig/)."""
import sys

import json

from common import first_line, out_path
from rig import customer, parade, table

HEADER = """
The customer figure rigs, written by tools/figure-art/rigs.py (do not edit by
hand). Every customer is drawn on one of these by filling its part holders
with that customer's parts (customer_<clip>_*). Each holder is one placement
over the whole timeline, so parts put in once stay through every label; its
keys carry the figure's motion. Each rig's frame actions are its frame
table: poses (each holder's first child goes to a frame and stops; the first
empty holder ends the pose), loop-backs and stops.

The figure faces left (towards smaller x); its x origin lies 36 units left
of the body's centre line and its y origin 16 units above the top of the
head, so the portrait cut from y = 0 frames the head and shoulders. Joints at
rest: head and hair at the chin (36, 132), the neck's base at (36, 142),
shoulders at (-6, 154) behind and (66, 154) in front, elbows 46 lower, wrists
43 lower again, hips at (25, 240) and (47, 242), ankles 92 below the hips.
"""


def main():
    symbols = [
        {"name": "customer_part_holder", "about": "An empty holder that takes one part (or one prop) by code."},
        customer.rig(),
        parade.parade_rig(),
        parade.bleachers_rig(),
    ]
    with open(out_path("customers/rigs.json"), "w") as f:
        f.write(first_line())
        for line in HEADER.strip("\n").split("\n"):
            f.write("// " + line + "\n" if line else "//\n")
        f.write('{"about": "Customer figure rigs: customerMC, customerParadeMC and customerBleachersMC.",\n"symbols": [\n')
        f.write(",\n".join(symbol_text(s) for s in symbols))
        f.write("\n]}\n")


def compact(v):
    return json.dumps(v, separators=(",", ":"))


def symbol_text(sym):
    """A rig symbol, a line for each placement's head and for each key, and
    a line for each scripted frame."""
    out = ["{"]
    fields = []
    for k, v in sym.items():
        if k == "children":
            kids = []
            for c in v:
                keys = c.get("keys")
                head = {kk: vv for kk, vv in c.items() if kk != "keys"}
                if keys:
                    text = compact(head)[:-1] + ',"keys":[\n' + ",\n".join(compact(x) for x in keys) + "]}"
                else:
                    text = compact(head)
                kids.append(text)
            fields.append('"children":[\n' + ",\n".join(kids) + "]")
        elif k == "actions":
            fields.append('"actions":{\n' + ",\n".join(compact(f) + ":" + compact(a) for f, a in v.items()) + "}")
        else:
            fields.append(compact(k) + ":" + compact(v))
    out.append(",\n".join(fields))
    out.append("}")
    return "\n".join(out)


if __name__ == "__main__":
    main()
