"""Writes customers/rigs.json: the figure rigs customerMC, customerParadeMC and
customerBleachersMC, with their motion and their frame tables (see rig/)."""
import sys

from common import out_path, write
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
    write(out_path("customers/rigs.json"), HEADER,
          {"about": "Customer figure rigs: customerMC, customerParadeMC and customerBleachersMC.", "symbols": symbols})


if __name__ == "__main__":
    main()
