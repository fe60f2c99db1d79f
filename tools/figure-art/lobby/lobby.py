import os, sys; sys.path[:0] = [os.path.join(os.path.dirname(__file__), '..'), os.path.dirname(__file__)]
from common import *
import tables, pieces, oneoffs

HEADER = """
Lobby furniture that stands on the floor grid. Every symbol is named by its
catalogue tag, has its origin at its left end on the floor's base line and
rises above it, one 32-unit cell per footprint cell. Families make the
furniture that comes in kinds (tables, fences, gumball machines, arcade
cabinets, balloons, flags, lamps, pines) in each set's colours with its
emblem (themes.json); the one-of-a-kind pieces are drawn as they are.
"""
syms, fams = tables.build()
s2, arc = pieces.arcades()
s3, fence_fams = pieces.fences()
syms += s2 + s3 + [pieces.pine_art()] + oneoffs.build()
fams += [pieces.gumballs(), arc] + fence_fams + [pieces.balloons(), pieces.flags(), pieces.lamps(), pieces.pines()]
write(out_path('lobby/furniture.json'), HEADER, {"about": "Lobby furniture: every furni_ tag of the catalogue.", "symbols": syms, "families": fams})
