"""Body poses the segments are built from: where the hands go for each
gesture (by inverse kinematics from wrist spots in the figure's rest frame),
and small helpers to combine them."""
from .skeleton import arm

# arms hanging at ease, a little bent
HANG = {"fs": 3.0, "fe": 6.0, "fw": 2.0, "bs": -3.0, "be": 6.0, "bw": 2.0}


def pose(*parts, **joints):
    out = {}
    for p in parts:
        out.update(p)
    out.update(joints)
    return out


def front(x, y, hand=None, bend=1):
    return arm("front", (x, y), hand, bend)


def back(x, y, hand=None, bend=1):
    return arm("back", (x, y), hand, bend)


# The near hand steadying the served cup, which stands on the counter at the
# figure's front side (see the cupholder); the other hand at ease.
HOLD_CUP = pose(front(68, 244, hand=6), back(-26, 232, hand=-40))
# hands clasped in front of the tummy
CLASPED = pose(front(34, 244, hand=30), back(20, 246, hand=-20))
# both arms thrown up in joy
ARMS_UP = pose(front(96, 62, hand=-165, bend=-1), back(-38, 58, hand=170))
# fists pumped by the chest
FISTS_CHEST = pose(front(64, 180, hand=160, bend=1), back(-2, 178, hand=-160, bend=-1))
# the front arm raised with a thumb up / a finger up by the face
THUMB_UP = front(8, 128, hand=150)
FINGER_UP = front(0, 120, hand=175)
# both hands flat at the cheeks
CHEEKS = pose(front(50, 118, hand=-170, bend=-1), back(-6, 116, hand=170))
# a shrug: forearms out to the sides, palms up
SHRUG = pose(front(112, 214, hand=-95, bend=-1), back(-52, 212, hand=95, bend=1))
# arms crossed over the chest
CROSSED = pose(front(-4, 200, hand=80), back(60, 204, hand=-70, bend=-1))
# fists held stiff at the sides
FISTS_DOWN = pose(front(74, 238, hand=-6), back(-14, 238, hand=6))
# hands raised in exasperation, fingers clawed
CLAWS = pose(front(110, 150, hand=-140, bend=-1), back(-50, 150, hand=140))
