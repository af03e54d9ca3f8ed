#!/usr/bin/env python3
"""Writes assets/regions/zombie/: the destroyed city's world (world.json) and its nine levels
(level01.json ... level09.json), the level designer's sheet for the region.

The city, seen from the roof of a burnt-out block at the south end of its main street (the vantage
point, looking north up the street): the street runs away between gutted buildings with their tops
broken off, burnt cars and heaps of rubble on the road, bent lamp posts; a cross street 70 metres
up, a burnt bus across it; the ruins go on beyond into the smoke and the haze.

The undead walk the navigation mesh towards the people they hunt, or, with nobody left, to the foot
of the player's building, where they hurt him as enemy fire does. A head shot kills one, a body shot
throws it back. The set pieces: fuel barrels whose blast kills every zombie near them, the car broken
down in the road with a family inside, the boss who takes three head shots. Run it again after
changing a level here; the JSON files are what the game reads.
"""
import math
import os
import random

from make_missions import path
import region_kit
from region_kit import piece

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "regions", "zombie")
EYE = [0, 18.0, 0.2]  # the sniper at the parapet of the burnt-out block

RD = 0.1    # the road
SW = 0.22   # the sidewalks
CROSS = 70  # where the cross street runs (z)
STREET_HALF = 9  # the main street with its sidewalks: x from -9 to 9
FUEL_BLAST = 9.5  # how far a barrel of fuel's blast kills


# --- the world ------------------------------------------------------------------------------------

def row(rnd, props, side, z0, z1, depth_range=(10, 14), heights=(7, 22)):
    """Ruins along one side of the main street between z0 and z1, their fronts to the street."""
    z = z0
    while z < z1 - 6:
        w = min(rnd.uniform(10, 18), z1 - z)
        d = rnd.uniform(*depth_range)
        h = rnd.uniform(*heights)
        x = side * (STREET_HALF + d / 2 + 0.4)
        props.append(piece("ruin", [round(x, 2), 0, round(z + w / 2, 2)], 90 if side < 0 else -90,
                           size=[round(w, 2), round(h, 2), round(d, 2)], colour=rnd.randrange(6),
                           seed=rnd.randrange(100000)))
        z += w + rnd.choice([0, 0, 1.5, 3.5])


def cross_row(rnd, props, side, x0, x1):
    """Ruins along one side of the cross street (side -1: its south side, facing north)."""
    x = x0
    while x < x1 - 6:
        w = min(rnd.uniform(10, 18), x1 - x)
        d = rnd.uniform(10, 14)
        h = rnd.uniform(6, 20)
        z = CROSS + side * (STREET_HALF + d / 2 + 0.4)
        props.append(piece("ruin", [round(x + w / 2, 2), 0, round(z, 2)], 0 if side < 0 else 180,
                           size=[round(w, 2), round(h, 2), round(d, 2)], colour=rnd.randrange(6),
                           seed=rnd.randrange(100000)))
        x += w + rnd.choice([0, 1.5, 3])


def world():
    rnd = random.Random(1944)
    props = []
    # The main street's two sides, up to the cross street and on beyond it.
    for side in (-1, 1):
        row(rnd, props, side, 6, CROSS - STREET_HALF - 1)
        row(rnd, props, side, CROSS + STREET_HALF + 1, 215)
        # A second row behind the first, taller, over the lower ruins.
        row(rnd, props, side * 2.6, 10, 44, heights=(14, 30))
        row(rnd, props, side * 2.6, 96, 210, heights=(14, 30))
    # The cross street's sides, east and west of the main street.
    for side in (-1, 1):
        cross_row(rnd, props, side, -140, -STREET_HALF - 16)
        cross_row(rnd, props, side, STREET_HALF + 16, 140)
    # The far city: broken towers standing in the haze.
    for i in range(14):
        x = rnd.choice([-1, 1]) * rnd.uniform(20, 110)
        z = rnd.uniform(230, 330)
        props.append(piece("ruin", [round(x, 1), 0, round(z, 1)], rnd.choice([0, 90, 180, -90]),
                           size=[round(rnd.uniform(14, 24), 1), round(rnd.uniform(28, 55), 1), round(rnd.uniform(12, 20), 1)],
                           colour=rnd.randrange(6), seed=rnd.randrange(100000)))
    # Burnt-out cars left where they stopped, a bus across the cross street.
    for x, z, yaw in ((-3.5, 17, 20), (4.2, 29, -160), (2.6, 43, 95), (-4.4, 62, 170), (3.8, 84, 40),
                      (-2.2, 101, -70), (4.0, 118, 185), (-3.6, 134, 12), (1.0, 152, 110), (-26, 68, 8),
                      (35, 72.5, 172), (-58, 71, -12)):
        props.append(piece("burntcar", [x, RD, z], yaw, seed=rnd.randrange(100000)))
    props.append(piece("burntbus", [-40, RD, 70.5], 84, seed=7))
    # Rubble fallen into the road, and strewn along the sidewalks.
    for x, z, size in ((5.5, 22, 3.5), (-6.2, 37, 5), (6.0, 55, 3), (-1.5, 92, 4.5), (6.2, 110, 5.5),
                       (-5.8, 125, 4), (2.5, 140, 6), (16, 66.5, 4), (-18, 73.5, 5)):
        props.append(piece("rubble", [x, RD, z], rnd.uniform(0, 180), size=size, seed=rnd.randrange(100000)))
    # The lamp posts, most of them bent over.
    for z in range(12, 200, 22):
        for side in (-1, 1):
            kind = "bentlamp" if rnd.random() < 0.7 else "lamp"
            props.append(piece(kind, [side * 8.4, SW, z + side * 5], 90 if side < 0 else -90, seed=rnd.randrange(100000)))
    # What is left of a barricade at the foot of the player's block.
    props.append(piece("sandbags", [-5, SW, 6.5], 0, length=6))
    props.append(piece("barrier", [3.5, RD, 8], 15))
    return {
        "vantage": {"position": EYE, "yaw": 0},
        "navigation": {"min": [-45, -1, 2], "max": [45, 4, 160], "cellSize": 0.5},
        "air": {"fogStart": 25, "fogEnd": 270, "fogColour": [0.45, 0.42, 0.39], "skyTop": [0.33, 0.31, 0.31],
                "skyHorizon": [0.52, 0.47, 0.42], "sunColour": [1.0, 0.64, 0.40], "sunIntensity": 0.8,
                "ambientSky": [0.40, 0.39, 0.40]},
        "ground": [{"at": [0, 0, 120], "size": 2400, "colour": "ash"}],
        "streets": [{"from": [0, 0], "to": [0, 230], "width": 10, "sidewalk": 4},
                    {"from": [-150, CROSS], "to": [150, CROSS], "width": 10, "sidewalk": 4}],
        "crossings": [{"at": [0, CROSS], "size": 18}],
        "buildings": [{"at": [0, -6], "size": [16, 16, 12], "yaw": 0, "style": "apartment", "colour": 6, "seed": 13}],
        "props": props,
    }


# --- people ---------------------------------------------------------------------------------------

def intro(target, far):
    return region_kit.intro(target, far, EYE, rise=9, lowest=10, back=6)


def zombie(name, pos, hunts=(), speed=0.9, clothes=0, reach=None, **kw):
    """One of the undead, standing at `pos`, shambling at `speed` for the people it `hunts` (none:
    for the player's door)."""
    undead = {"speed": speed}
    if hunts:
        undead["hunts"] = list(hunts)
    if reach:
        undead["reach"] = reach
    c = {"name": name, "kind": "target", "state": "", "look": kw.pop("look", "undead"), "clothes": clothes,
         "position": pos, "yaw": kw.pop("yaw", 180), "undead": undead}
    c.update(kw)
    return c


def survivor(name, pos, yaw, flee, clothes=0, state="idle"):
    """A living person the undead come for; when the alarm goes up he runs along `flee` and gets away."""
    return {"name": name, "kind": "civilian", "state": state, "look": "civilian", "clothes": clothes,
            "position": pos, "yaw": yaw,
            "path": path([pos] + flee + [[flee[-1][0] + 0.5, flee[-1][1], flee[-1][2]]], moving=False),
            "destination": flee[-1]}


def seated(name, pos, yaw, clothes):
    """Someone sitting in the broken-down car: low in the seat, seen through the window."""
    return {"name": name, "kind": "civilian", "state": "hostage", "look": "civilian", "clothes": clothes,
            "position": pos, "yaw": yaw}


def barrel(name, pos):
    """A barrel of fuel: it goes up further than the train yard's red barrels."""
    return {"name": name, "kind": "target", "body": "barrel", "state": "", "look": "civilian", "position": pos,
            "blastRadius": FUEL_BLAST}


def names(chars):
    return [c["name"] for c in chars if c["kind"] == "target"]


L = {}

# 1 THE UNDEAD: three of them coming down the street for the player's block, one after another.
z1 = [zombie("zombie1", [-2, RD, 42], speed=0.9, clothes=0),
      zombie("zombie2", [3.5, RD, 57], speed=0.8, clothes=1),
      zombie("zombie3", [-6.5, SW, 73], speed=1.0, clothes=2)]
L[1] = dict(characters=z1, completionTargets=names(z1), intro=intro([0, 1, 55], (30, 30, 110)))

# 2 SAVE THE MAN: a man stands in the street, his back to the zombie shambling up behind him.
z2 = [zombie("zombie", [2, RD, 72], hunts=["man"], speed=0.8, clothes=3),
      survivor("man", [-2.5, RD, 37], 180, [[-7, SW, 30], [-7.5, SW, 8]], clothes=2)]
L[2] = dict(characters=z2, completionTargets=names(z2), intro=intro([0, 1, 50], (-30, 25, 100)))

# 3 SPOTTED: they have seen the roof, and they come for it quicker than the others.
z3 = [zombie("zombie1", [4, RD, 47], speed=1.3, clothes=4),
      zombie("zombie2", [-3, RD, 55], speed=1.2, clothes=5),
      zombie("zombie3", [0.5, RD, 66], speed=1.4, clothes=6)]
L[3] = dict(characters=z3, completionTargets=names(z3), intro=intro([0, 1, 55], (35, 28, 95)))

# 4 STRANDED CITIZEN: a man caught in the middle of the crossing, a zombie coming at him along
# the cross street from either side.
z4 = [zombie("zombieWest", [-34, RD, 69.5], hunts=["citizen"], speed=0.9, clothes=7),
      zombie("zombieEast", [34, RD, 71], hunts=["citizen"], speed=0.9, clothes=1, yaw=-90),
      survivor("citizen", [0.5, RD, 70], 180, [[0, RD, 50], [-7, SW, 12]], clothes=4)]
L[4] = dict(characters=z4, completionTargets=names(z4), intro=intro([0, 1, 70], (0, 40, 120)))

# 5 ZOMBIE HERD: ten of them bunched up, coming down the road past a barrel of fuel; blow it as
# they reach it and they go with it.
rnd5 = random.Random(5)
herd = []
for i in range(10):
    a, r = rnd5.uniform(0, 2 * math.pi), 3.0 * math.sqrt(rnd5.random())
    herd.append(zombie(f"herd{i + 1}", [round(0.5 + r * math.cos(a), 2), RD, round(59 + r * math.sin(a), 2)],
                       speed=round(rnd5.uniform(0.9, 1.0), 2), clothes=i))
L[5] = dict(characters=[barrel("fuelBarrel", [0.5, RD, 51])] + herd,
            completionTargets=["fuelBarrel"] + names(herd), intro=intro([0.5, 1, 55], (25, 25, 95)))

# 6 THE TWO MEN: two men back to back at the crossing, the undead closing in from every side.
z6 = [zombie("zombieWest", [-30, RD, 69], hunts=["man1", "man2"], speed=0.8, clothes=2),
      zombie("zombieEast", [30, RD, 71], hunts=["man1", "man2"], speed=0.8, clothes=3, yaw=-90),
      zombie("zombieNorth", [1, RD, 98], hunts=["man1", "man2"], speed=0.8, clothes=4),
      zombie("zombieSouth", [-1.5, RD, 45], hunts=["man1", "man2"], speed=0.7, clothes=5, yaw=0),
      survivor("man1", [-1.3, RD, 70], 200, [[-1.5, RD, 55], [-7, SW, 12]], clothes=1),
      survivor("man2", [1.3, RD, 70.4], 20, [[2, RD, 55], [7, SW, 12]], clothes=6)]
L[6] = dict(characters=z6, completionTargets=names(z6), intro=intro([0, 1, 70], (-35, 30, 110)))

# 7 THE FAMILY: their car has broken down in the road, the family sitting in it; three of the
# undead come for it from up the street, the cross street and the block's side.
car7, yaw7 = [-1.2, RD, 51], 12


def in_car(local):
    a = math.radians(yaw7)
    x, z = local
    return [round(car7[0] + x * math.cos(a) + z * math.sin(a), 3), RD, round(car7[2] - x * math.sin(a) + z * math.cos(a), 3)]


family = ["father", "mother", "child"]
z7 = [zombie("zombie1", [-2.5, RD, 78], hunts=family, speed=0.8, clothes=6, reach=2.3),
      zombie("zombie2", [-26, RD, 70.5], hunts=family, speed=0.8, clothes=7, reach=2.3, yaw=90),
      zombie("zombie3", [-3.5, RD, 25], hunts=family, speed=0.7, clothes=8, reach=2.3, yaw=0),
      seated("father", in_car([-0.45, 0.2]), yaw7, 3),
      seated("mother", in_car([0.45, 0.2]), yaw7, 5),
      seated("child", in_car([0.4, -1.3]), yaw7, 7)]
L[7] = dict(characters=z7, completionTargets=names(z7), brokenCar={"at": car7, "yaw": yaw7},
            intro=intro(car7, (30, 25, 80)))

# 8 BARRELS OF FUEL: six of them in two bunches, each by a barrel of fuel.
z8 = [barrel("barrel1", [-1.2, RD, 57]), barrel("barrel2", [0.5, RD, 88]),
      zombie("zombie1", [-2, RD, 60], speed=0.8, clothes=1), zombie("zombie2", [0.8, RD, 61], speed=0.8, clothes=2),
      zombie("zombie3", [-1.5, RD, 63], speed=0.8, clothes=3), zombie("zombie4", [-0.5, RD, 91], speed=0.8, clothes=4),
      zombie("zombie5", [2.3, RD, 92], speed=0.8, clothes=5), zombie("zombie6", [0.3, RD, 94.5], speed=0.8, clothes=6)]
L[8] = dict(characters=z8, completionTargets=names(z8), intro=intro([0, 1, 75], (-25, 30, 120)))

# 9 THE ZOMBIE BOSS: the hulk of them comes down the street for the player; three head shots.
z9 = [zombie("zombieBoss", [0, RD, 72], speed=1.0, look="undeadboss", hits=3)]
L[9] = dict(characters=z9, completionTargets=names(z9), intro=intro([0, 1, 72], (20, 30, 115)))


def main():
    # The undead at the door claw harder than a gunman's bullets hit.
    region_kit.write_region(OUT, "zombie", "the destroyed city", world(), L, hitDamage=25)


if __name__ == "__main__":
    main()
