"""The step cycle shared by the customer and parade figures.

The service floor carries a walking customer 4 units a frame at scale 0.6,
6.67 units a frame in the figure's own units, so a foot on the ground slides
back under the hip at exactly that speed and stays put on the floor. A cycle
is 30 frames: each foot stands for 15 frames (a stride of 100 units) and
swings for 15. Counting from the cycle's first frame: the back foot leaves
the ground (on its toe) at 12 and lands at 27; the front foot lands at 12 and
leaves at 27, so the shoes' heel lifts fall on 15-23 and 30-38 of the cycle
that starts at 10.

The parade carries its walkers 2 units a frame at scale 0.21, 9.5 units a
frame of the figure, farther than its legs reach in a step; its walk takes
the longest stride that still looks like walking (7.3 units a frame), and
the feet slip the rest, under half a pixel a frame at that size."""
PARADE_SPEED = 110 / 15
import math

from .motion import Keyed, smooth

SPEED = 4 / 0.6
PERIOD = 30
HALF = SPEED * 15 / 2
LEG = 92.0


def foot(t, leave, speed=SPEED):
    """Ankle offset (x, y) and toe tilt of a foot that leaves the ground at
    `leave` (mod 30) and lands 15 frames later, for a floor moving `speed`."""
    half = speed * 15 / 2
    u = (t - leave) % PERIOD
    if u >= 15:                          # on the ground, sliding back under the hip
        s = u - 15
        return (-half + speed * s, 0.0, 0.0)
    # in the air: the toe has just pushed off (the shoe's own heel lift
    # carries the ankle up for the first frame), then the foot swings
    # forward, toe first lowered, then raised to meet the floor
    x = half - 2 * half * smooth(u / 15)
    lift, tilt = SWING(u)["y"], SWING(u)["x"]
    return (x, lift, tilt)


# the swinging foot's lift (y) and toe tilt (x) over the 15 frames in the air
SWING = Keyed([(0, {"y": 0.0, "x": 0.0}), (1, {"y": -9.0, "x": -16.0}, "out"), (7, {"y": -16.0, "x": 0.0}),
               (12.5, {"y": -5.0, "x": 12.0}), (15, {"y": 0.0, "x": 0.0}, "in")])


def pelvis_drop(dx):
    return 0.75 * (LEG - math.sqrt(max(0.0, LEG * LEG - dx * dx)))


def step(t, back_leaves=12, arms=22.0, lean=3.0, speed=SPEED):
    """The pose of the legs, pelvis and swinging arms at t frames into a
    cycle (the back foot leaving the ground at `back_leaves`)."""
    front_leaves = back_leaves + 15
    bx, by, ba = foot(t, back_leaves, speed)
    fx, fy, fa = foot(t, front_leaves, speed)
    on_ground = [x for x, y, _ in ((bx, by, 0), (fx, fy, 0)) if y == 0.0]
    drop = max(pelvis_drop(x) for x in on_ground) if on_ground else pelvis_drop(speed * 7.5)
    swing = math.cos(2 * math.pi * (t - front_leaves) / PERIOD)
    return {"blx": bx, "bly": by, "bla": ba, "flx": fx, "fly": fy, "fla": fa,
            "y": drop, "lean": lean, "nod": -1.5 + 0.5 * swing,
            "fs": arms * swing, "fe": 14 + 6 * swing, "fw": 4,
            "bs": -arms * swing, "be": 14 - 6 * swing, "bw": 4,
            "hy": 0.25 * drop}
