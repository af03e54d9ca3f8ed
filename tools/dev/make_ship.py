#!/usr/bin/env python3
"""Writes assets/regions/ship/: the harbour's world (world.json) and the ship's ten levels
(level01.json ... level10.json), the level designer's sheet for the region.

The harbour, seen from the control tower on the quay (the vantage point, looking north over the
water): the quay along the tower's foot, with its bollards, stacked containers and warehouses; the
cargo ship moored alongside, its bow to the east: the captain's cabin (the white superstructure
with the bridge and the funnel) at the stern, two blocks of containers on the deck, the deck crane
amidships with a container hanging from its jib on four wires, the helicopter on its pad on the
bow, drums on deck, the gangway down to the quay.

Each level is set up from its briefing with the mission systems (targets and their places, the
prisoners who must not be hit, enemy fire) and the region's set pieces: red fuel barrels that blow
up and kill whoever is near, the container whose sling is shot through where its wires meet and
falls on the men beneath, the helicopter the gunners board. Run it again after changing a level
here; the JSON files are what the game reads.
"""
import os

from make_missions import path, walker, stander, soldier, passerby, hostage
import region_kit
from region_kit import piece, arrival

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "regions", "ship")
EYE = [0, 26.0, 0.2]  # the sniper at the front of the control tower's roof, clear of its parapet

QY = 2.5       # the quay's top
DECK = 9.0     # the ship's deck
SZ = 54.0      # the ship's middle line (z)
ROOF = 22.0    # the captain's cabin's roof
CRANE = 14.0   # the deck crane's column: its platform is at DECK + CRANE
CRANE_TOP = DECK + CRANE
TIER = 2.59    # a container's height
PAD = DECK + 0.3  # the helicopter pad's top

# The deck crane amidships and its jib's tip; the hook hangs 5 below it.
CRANE_AT = [0, DECK, SZ]
HOOK = [17.0, CRANE_TOP + 3.0 - 5.0, SZ]
# The helicopter on the bow.
HELI = [57, PAD, SZ]
# The cabin: its front (and door) faces the bow at x = -47.
CABIN = [-55, DECK, SZ]
CABIN_SIZE = [16, ROOF - DECK, 20]
CABIN_DOOR = [-46.4, DECK, SZ]
# The near walkway along the deck's quay side, and the gangway down from it.
WALK = 44.6
GANGWAY_FOOT = [-40, QY, 41.2]
GANGWAY_TOP = [-26, DECK, 41.2]

# The deck's container blocks: columns (x of each container's middle) and rows (z), a tier count
# for each; low on the quay side so the deck beyond shows.
BLOCK_A = [-26.4, -14.0]
BLOCK_B = [31.0]
ROWS = [47.8, 50.4, 53.0, 55.6, 58.2, 60.8, 63.4]
TIERS_A = [1, 1, 2, 2, 3, 3, 2]
TIERS_B = [1, 2, 2, 3, 2, 3, 1]
STACK2 = DECK + 2 * TIER  # the top of a stack two high


# --- the world ------------------------------------------------------------------------------------

def world():
    props = [piece("water", [0, 0, 200], size=2600)]
    props.append(piece("quay", [0, 0, -10], size=[480, QY, 100]))
    # The ship alongside, its cabin at the stern, the crane amidships, the helicopter on the bow.
    props.append(piece("shiphull", [0, 0, SZ], length=150, beam=24, freeboard=DECK))
    props.append(piece("cabin", CABIN, size=CABIN_SIZE))
    props.append(piece("deckcrane", CRANE_AT, height=CRANE))
    props.append(piece("hangingcontainer", HOOK, colour=3, name="craneLoad"))
    props.append(piece("helipad", [HELI[0], DECK, SZ], size=15))
    props.append(piece("parkedhelicopter", HELI, 90, name="parkedHelicopter"))
    props.append(piece("gangway", GANGWAY_FOOT, length=GANGWAY_TOP[0] - GANGWAY_FOOT[0], rise=DECK - QY))
    for block, tiers, colour0 in ((BLOCK_A, TIERS_A, 0), (BLOCK_B, TIERS_B, 2)):
        for i, x in enumerate(block):
            for j, (z, n) in enumerate(zip(ROWS, tiers)):
                for t in range(n):
                    props.append(piece("container", [x, DECK + t * TIER, z], 90, colour=(colour0 + i + j * 2 + t) % 5))
    # Drums on deck, by the cabin and on the foredeck.
    for i, (x, z) in enumerate(((-44, 60), (-44.7, 60.6), (-43.9, 61.3), (-44.6, 62), (40, 62.5), (40.7, 63.2),
                                (41.3, 62.4))):
        props.append(piece("drum", [x, DECK, z], 0, colour=i % 3))
    # The quay: bollards and the ship's lines, containers stacked for loading, lamps, warehouses.
    for x, to in ((-68, [6, 7.2, 4.4]), (-52, [-5, 7.2, 4.4]), (48, [6, 7.2, 4.4]), (66, [-6, 7.2, 4.4])):
        props.append(piece("bollard", [x, QY, 38.6], 0))
        props.append(piece("mooring", [x, QY, 38.6], 0, to=to))
    for x, z, colour, tiers in ((70, 24, 1, 2), (70, 21.4, 3, 1), (86, 24, 0, 3), (86, 21.4, 4, 2), (-80, 22, 2, 2),
                                (-96, 22, 1, 1), (-80, 19.4, 0, 1)):
        for t in range(tiers):
            props.append(piece("container", [x, QY + t * TIER, z], 90, colour=(colour + t) % 5))
    for x in range(-150, 160, 36):
        if abs(x) > 8:
            props.append(piece("lamp", [x, QY, 33], 0))
    for x, colour, yaw in ((-30, 1, 90), (24, 4, -90), (40, 2, 90)):
        props.append(piece("car", [x, QY, 14], yaw, colour=colour))
    # Across the water, the far shore.
    for i, (x, z, r, h) in enumerate(((-500, 700, 260, 90), (0, 820, 320, 120), (520, 700, 260, 80),
                                      (-900, 420, 200, 60), (900, 400, 220, 70))):
        props.append(piece("hill", [x, -4, z], 0, radius=r, height=h, far=True, seed=40 + i))

    buildings = [
        # The control tower the sniper lies on.
        {"at": [0, -4], "size": [10, EYE[1] - 2, 8], "yaw": 0, "style": "tower", "colour": 4, "seed": 91},
        # The harbour's sheds and offices behind it.
        {"at": [-50, -22], "size": [40, 11, 18], "yaw": 0, "style": "warehouse", "colour": 3, "seed": 21},
        {"at": [48, -22], "size": [36, 12, 18], "yaw": 0, "style": "warehouse", "colour": 6, "seed": 22},
        {"at": [-110, -18], "size": [20, 9, 14], "yaw": 0, "style": "apartment", "colour": 2, "seed": 23},
        {"at": [110, -16], "size": [18, 8, 12], "yaw": 0, "style": "shop", "colour": 1, "seed": 24},
    ]
    return {
        "vantage": {"position": EYE, "yaw": 0},
        "buildings": buildings,
        "props": props,
    }


# --- people -----------------------------------------------------------------------------------------

def intro(target, far):
    return region_kit.intro(target, far, EYE, rise=8, lowest=16, back=6)


def armed(**kw):
    """One of the ship's guards: class 2, a rifle, turned to the tower when he shoots."""
    kw.setdefault("look", "guard")
    kw.setdefault("lookingDirection", EYE)
    return soldier(**kw)


# Dock workers along the quay in front of the ship.
QUAY_NEAR = [[-90, QY, 30], [90, QY, 30], [90, QY, 31], [-90, QY, 31]]
QUAY_EDGE = [[80, QY, 36.5], [-80, QY, 36.5], [-80, QY, 35.5], [80, QY, 35.5]]


def dock_life(prefix, routes):
    """Dock workers on routes (loop, start)."""
    return [passerby(f"{prefix}{i + 1}", loop, start, clothes=(i * 3 + 2) % 8) for i, (loop, start) in enumerate(routes)]


L = {}

# 1 SHIP SECURITY: two guards walk the cabin's roof, looking over the ship; when one of them gets
# to the roof's front edge over the quay he has found the tower. Missed, they shoot back.
edge1a, edge1b = [-58, ROOF, 45.0], [-51, ROOF, 45.0]
L[1] = dict(
    enemyFire=True,
    characters=[walker("roofGuard1", [[-60, ROOF, 61], [-50, ROOF, 61], [-49.5, ROOF, 54], [-56, ROOF, 50], [-61, ROOF, 56],
                                      [-55, ROOF, 58], edge1a, [-61, ROOF, 50]],
                       dest=edge1a, arrival=arrival(1, stop=True, fail=True, state="shoot"), **armed(soldierType="stopper")),
                walker("roofGuard2", [[-49.5, ROOF, 48], [-49.5, ROOF, 60], [-58, ROOF, 61.5], [-61.5, ROOF, 52],
                                      [-53, ROOF, 49], [-50, ROOF, 56], edge1b, [-55, ROOF, 47]],
                       dest=edge1b, arrival=arrival(1, stop=True, fail=True, state="shoot"),
                       **armed(soldierType="stopper", clothes=1)),
                *dock_life("dockWorker", [(QUAY_NEAR, 0.4), (QUAY_EDGE, 1.8)])],
    completionTargets=["roofGuard1", "roofGuard2"],
    intro=intro([-55, ROOF, SZ], (-100, 40, 20)))

# 2 CAPTAIN'S LAST BREATH: the captain walks the deck from the bow to his cabin's door with his
# guard beside him; once through it he is lost. His guard shoots back when the shooting starts.
walk2 = [[44, DECK, WALK], [20, DECK, WALK], [-10, DECK, WALK], [-36, DECK, WALK], [-44, DECK, 49], CABIN_DOOR,
         [-42, DECK, 60], [44, DECK, 46]]
L[2] = dict(
    enemyFire=True,
    characters=[walker("captain", walk2, dest=CABIN_DOOR, arrival=arrival(1.2, stop=True, fail=True), look="boss",
                       item="none"),
                walker("captainsGuard", [[p[0] + 2.0, p[1], p[2] + 1.1] for p in walk2], start=0.0,
                       **armed(soldierType="stopper")),
                *dock_life("dockWorker", [(QUAY_NEAR, 1.2), (QUAY_EDGE, 0.3)])],
    completionTargets=["captain", "captainsGuard"],
    intro=intro([20, DECK + 1, WALK], (60, 30, 10)))

# 3 EXPLODING BARRELS: two guards talk by a red barrel in front of the cabin; two more walk the deck
# to the second barrel by the crane and stand there. Each barrel takes its guards with it.
barrel3a, barrel3b = [-40, DECK, 47.0], [6, DECK, 46.2]
L[3] = dict(
    enemyFire=True,
    characters=[{"name": "fuelBarrel1", "kind": "target", "body": "barrel", "state": "", "look": "civilian",
                 "position": barrel3a},
                stander("deckGuard1", [-41.6, DECK, 45.6], 60, state="talking", **armed(soldierType="stopper")),
                stander("deckGuard2", [-38.2, DECK, 48.1], 240, state="talking", **armed(soldierType="stopper", clothes=1)),
                {"name": "fuelBarrel2", "kind": "target", "body": "barrel", "state": "", "look": "civilian",
                 "position": barrel3b},
                walker("deckGuard3", [[22, DECK, WALK], [7.4, DECK, 45.0], [30, DECK, 44]], dest=[7.4, DECK, 45.0],
                       arrival=arrival(0.8, stop=True, state="idle"), **armed(clothes=2)),
                walker("deckGuard4", [[-4, DECK, 47.5], [4.6, DECK, 47.6], [-6, DECK, 46]], dest=[4.6, DECK, 47.6],
                       arrival=arrival(0.8, stop=True, state="idle"), **armed(clothes=3))],
    completionTargets=["fuelBarrel1", "deckGuard1", "deckGuard2", "fuelBarrel2", "deckGuard3", "deckGuard4"],
    intro=intro([-17, DECK, 46], (-60, 30, 15)))

# 4 CARGO GUARDS: three guards walk the tops of the containers two high; the lookout among them
# goes to the near edge of his stack, and from there he sees the tower.
lookout4 = [-20, STACK2, 52.0]
L[4] = dict(
    enemyFire=True,
    characters=[walker("cargoGuard1", [[-32, STACK2, 53.4], [-8.5, STACK2, 53.4], [-8.5, STACK2, 55.8], [-32, STACK2, 55.8]],
                       **armed(soldierType="stopper")),
                walker("cargoGuard2", [[-10, STACK2, 55.0], [-31, STACK2, 54.6], [-31, STACK2, 53.2], [-10, STACK2, 53.6]],
                       start=1.5, **armed(soldierType="stopper", clothes=1)),
                walker("cargoLookout", [[-30, STACK2, 55], [-12, STACK2, 55.5], [-14, STACK2, 53], [-28, STACK2, 53.5],
                                        lookout4, [-26, STACK2, 55.2]],
                       dest=lookout4, arrival=arrival(1, stop=True, fail=True, state="shoot"),
                       **armed(soldierType="stopper", clothes=2)),
                *dock_life("dockWorker", [(QUAY_NEAR, 2.4), (QUAY_EDGE, 2.2)])],
    completionTargets=["cargoGuard1", "cargoGuard2", "cargoLookout"],
    intro=intro([-20, STACK2, 54], (-50, 35, 25)))

# 5 SNIPER ON THE CRANE: the ship's sniper paces the crane's platform; when he comes to its quay
# side he looks down the scope at the tower. Missed, he shoots first.
edge5 = [0, CRANE_TOP, SZ - 1.45]
L[5] = dict(
    enemyFire=True,
    hitDamage=25,
    characters=[walker("craneSniper", [[-1.2, CRANE_TOP, SZ + 1.3], [1.2, CRANE_TOP, SZ + 1.3], [1.2, CRANE_TOP, SZ + 0.2],
                                       [-1.2, CRANE_TOP, SZ + 0.2], [-1.2, CRANE_TOP, SZ + 1.2], [1.0, CRANE_TOP, SZ + 1.3],
                                       [0.8, CRANE_TOP, SZ + 0.3], [-1.1, CRANE_TOP, SZ + 0.3], [-1.1, CRANE_TOP, SZ + 1.3],
                                       [1.1, CRANE_TOP, SZ + 1.2], edge5, [-1.2, CRANE_TOP, SZ + 0.6]],
                       dest=edge5, arrival=arrival(0.4, stop=True, fail=True, state="shoot"), speed=0.5, tangent=0.4,
                       **armed(soldierType="stopper", look="soldier")),
                *dock_life("dockWorker", [(QUAY_NEAR, 2.2), (QUAY_EDGE, 0.1)])],
    completionTargets=["craneSniper"],
    intro=intro([0, CRANE_TOP, SZ], (40, 40, 30)))

# 6 FOUR TARGETS: four soldiers keep the deck; one walks to the rail over the quay, and from there
# he sees the tower.
rail6 = [10, DECK, 42.7]
L[6] = dict(
    enemyFire=True,
    characters=[walker("deckSoldier1", [[-44, DECK, 46], [-36, DECK, 46], [-36, DECK, 62], [-44, DECK, 62]],
                       **armed(look="soldier", soldierType="stopper")),
                walker("deckSoldier2", [[4, DECK, 48], [12, DECK, 48], [12, DECK, 60], [4, DECK, 60]], start=1.0,
                       **armed(look="soldier", soldierType="stopper", clothes=1)),
                walker("deckSoldier3", [[40, DECK, 46], [46, DECK, 50], [44, DECK, 60], [39, DECK, 56]],
                       **armed(look="soldier", soldierType="stopper", clothes=2)),
                walker("deckSoldier4", [[-2, DECK, 45.4], [24, DECK, 45.4], [24, DECK, 46.5], [-4, DECK, 46.5],
                                        [-4, DECK, 45.4], [20, DECK, 45.6], rail6, [-4, DECK, 46]],
                       dest=rail6, arrival=arrival(1, stop=True, fail=True, state="shoot"),
                       **armed(look="soldier", soldierType="stopper", clothes=3)),
                *dock_life("dockWorker", [(QUAY_NEAR, 0.7)])],
    completionTargets=["deckSoldier1", "deckSoldier2", "deckSoldier3", "deckSoldier4"],
    intro=intro([0, DECK, SZ], (70, 35, 20)))

# 7 CRANE ACCIDENT: two soldiers talk on the deck right under the container on the crane. Shot
# where its wires meet, the sling lets go and the container comes down on them.
under7 = HOOK[0]
L[7] = dict(
    characters=[{"name": "craneHook", "kind": "target", "body": "craneLoad", "state": "", "look": "civilian",
                 "position": HOOK},
                stander("craneSoldier1", [under7 - 1.6, DECK, SZ - 0.5], 80, state="talking", **armed(look="soldier")),
                stander("craneSoldier2", [under7 + 1.4, DECK, SZ + 0.6], 260, state="talking",
                        **armed(look="soldier", clothes=2))],
    completionTargets=["craneHook", "craneSoldier1", "craneSoldier2"],
    replaces=["craneLoad"],
    intro=intro([under7, DECK + 4, SZ], (50, 30, 20)))

# 8 RETALIATION: two gunners walk the deck to the helicopter on the bow; once both are aboard (or
# the one left alive) it lifts off for the tower.
door8 = [HELI[0] + 0.3, PAD, HELI[2] - 1.7]
gunner8 = [[-6, DECK, WALK], [30, DECK, WALK], [44, DECK, 46], [50, PAD, 50.5], door8, [40, DECK, 45]]
L[8] = dict(
    enemyFire=True,
    characters=[walker("gunner1", gunner8, dest=door8, **armed(look="soldier", soldierType="runner")),
                walker("gunner2", [[p[0] - 5, p[1], p[2] + 0.6] for p in gunner8[:3]] + gunner8[3:], dest=door8,
                       **armed(look="soldier", soldierType="runner", clothes=1))],
    completionTargets=["gunner1", "gunner2"],
    helicopter={"at": HELI, "yaw": 90, "passenger": "gunner1", "crew": ["gunner2"]},
    replaces=["parkedHelicopter"],
    intro=intro([30, DECK + 1, WALK], (80, 30, 10)))

# 9 RELEASING THE HOSTAGES: two prisoners kneel on the deck by the gangway while their guards walk
# the deck in front of the cabin; when a guard comes back up to them it is over for them. Once the
# shooting starts they run down the gangway and away along the quay.
flee9 = [GANGWAY_TOP, [-33, QY + 3.2, 41.2], GANGWAY_FOOT, [-44, QY, 37], [-90, QY, 34]]
guard9a, guard9b = [-31.6, DECK, 45.7], [-27.4, DECK, 45.8]
L[9] = dict(
    enemyFire=True,
    characters=[hostage("prisoner1", [-28.5, DECK, 44.6], 200, [[-26.5, DECK, 43.6]] + flee9, clothes=4),
                hostage("prisoner2", [-30.6, DECK, 44.9], 160, [[-27.5, DECK, 43.4]] + flee9, clothes=6),
                walker("prisonGuard1", [[-44, DECK, 58], [-36, DECK, 58], [-35, DECK, 50], [-43, DECK, 47], guard9a,
                                        [-40, DECK, 52]],
                       dest=guard9a, arrival=arrival(1.2, stop=True, fail=True, state="shoot"),
                       **armed(soldierType="stopper")),
                walker("prisonGuard2", [[-38, DECK, 61], [-45, DECK, 55], [-38, DECK, 49.5], [-34, DECK, 46.2], guard9b,
                                        [-40, DECK, 50]],
                       dest=guard9b, arrival=arrival(1.2, stop=True, fail=True, state="shoot"), start=0.3,
                       **armed(soldierType="stopper", clothes=1))],
    completionTargets=["prisonGuard1", "prisonGuard2"],
    intro=intro([-33, DECK, 48], (-70, 25, 20)))

# 10 BOOOOOM: three red fuel barrels on the deck, a guard by each; blow all three.
barrels10 = [[-40, DECK, 47.2], [5.5, DECK, 46.4], [42, DECK, 47.0]]
L[10] = dict(
    characters=[*[{"name": f"fuelBarrel{i + 1}", "kind": "target", "body": "barrel", "state": "", "look": "civilian",
                   "position": b} for i, b in enumerate(barrels10)],
                *[stander(f"barrelGuard{i + 1}", [b[0] + 1.8, DECK, b[2] + 1.2], 200 + 30 * i, state="idle",
                          **armed(clothes=i)) for i, b in enumerate(barrels10)]],
    completionTargets=["fuelBarrel1", "barrelGuard1", "fuelBarrel2", "barrelGuard2", "fuelBarrel3", "barrelGuard3"],
    intro=intro([0, DECK, 47], (0, 40, 100)))


def main():
    region_kit.write_region(OUT, "ship", "the ship", world(), L)


if __name__ == "__main__":
    main()
