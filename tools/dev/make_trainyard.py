#!/usr/bin/env python3
"""Writes assets/regions/trainyard/: the train yard's world (world.json) and its fifteen levels
(level01.json ... level15.json), the level designer's sheet for the region.

The yard, seen from the signal tower south of it (the vantage point, looking north): the road along
the tower's foot; the station house and its platform beyond it, with a passenger train standing at
the platform on track 1; an island platform with a canopy between tracks 1 and 2; a freight train on
track 2 east of the passenger train; the yard lane between tracks 2 and 3; freight wagons on tracks
3 and 4 running into the engine shed on the west; the goods warehouse and the helicopter pad behind
them; a level crossing on the east, and the tunnel in the hillside where tracks 1 and 2 leave.

Each level is set up from its briefing with the mission systems (targets and their places,
civilians and a hostage, run-offs, enemy fire) and the region's set pieces: a red barrel and a
truck that blow up when shot, drones flying a search pattern, a helicopter a target boards, a level
won only by one shot, a boss who takes three bullets. Run it again after changing a level here; the
JSON files are what the game reads.
"""
import os

from make_missions import path, walker, stander, soldier, passerby, onlooker, wanderers
import region_kit
from region_kit import piece, arrival

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "regions", "trainyard")
EYE = [0, 18.0, 0.2]  # the sniper leaning over the front of the signal tower, clear of its parapet

GND = 0.05    # the yard's gravel
RD = 0.1      # the road
SW = 0.22     # the road's sidewalks
PLAT = 0.9    # a platform's top
DECK = 1.35   # a flat wagon's deck
FLOOR = 1.25  # a compartment's floor
WAREHOUSE_ROOF = 8.0
OFFICE_ROOF = 10.0
TUNNEL_ROOF = 10.5

# Where the tracks run (z), west to east along x.
T1, T2, T3, T4 = 34, 42, 56, 64
LANE = 49  # the yard lane between tracks 2 and 3
CROSSING_X = 70  # the level crossing's road


# --- the world ------------------------------------------------------------------------------------

def along_x(type_, x, z, y=0, **kw):
    """A long piece (a track, a train, a platform) laid along x."""
    return piece(type_, [x, y, z], 90, **kw)


def world():
    props = []
    # Tracks 1 and 2 run into the tunnel; 3 and 4 end at buffer stops short of the crossing.
    for z in (T1, T2):
        props.append(along_x("track", -40, z, length=270))
    for z, end in ((T3, 60), (T4, 50)):
        props.append(along_x("track", (end - 170) / 2, z, length=end + 170))
        props.append(piece("buffer", [end - 1, 0.2, z], -90))
    # The platforms and the canopy.
    props.append(along_x("platform", -35, 29.7, size=[5.4, PLAT, 80]))
    props.append(along_x("platform", -42, 38, size=[4.8, PLAT, 70]))
    props.append(along_x("canopy", -60, 38, y=PLAT, size=[4.4, 4.2, 30]))
    # The station house stands at the platform's west end, out of the sightlines to the platform.
    props.append(along_x("station", -85, 23, size=[7, 6.5, 28]))
    # The passenger train at the platform, bound for the tunnel; the middle compartment's fifth
    # window on the platform side is broken open.
    props.append(along_x("locomotive", 12, T1, colour=1))
    for x, hole in ((-5.5, 4), (-23, -1), (-40.5, -1)):
        props.append(along_x("carriage", x, T1, colour=1, hole=hole))
    # A short freight on track 2 east of it: a flat wagon and its locomotive.
    props.append(along_x("wagon", 30, T2, kind="flat", colour=2))
    props.append(along_x("locomotive", 46.5, T2, colour=2))
    # The freight yard: a train on track 3, wagons on track 4.
    props.append(along_x("locomotive", -5, T3, colour=3))
    for x, kind, colour in ((-21.5, "flat", 4), (-36, "box", 0), (-50.5, "tank", 4), (-65, "box", 3), (-79.5, "box", 0)):
        props.append(along_x("wagon", x, T3, kind=kind, colour=colour))
    for x, kind, colour in ((-15, "flat", 4), (-30, "box", 5), (-45, "box", 1), (-60, "tank", 2), (-90, "box", 4)):
        props.append(along_x("wagon", x, T4, kind=kind, colour=colour))
    props.append(piece("crates", [-21.5, DECK, T3], 90, seed=3))
    props.append(piece("crates", [-15, DECK, T4], 90, seed=8))
    # The engine shed over tracks 3 and 4, the water tower beside it.
    props.append(piece("shed", [-125, 0, 60], 90, size=[20, 9, 40]))
    props.append(piece("watertower", [-96, 0, 78], 0))
    # The yard lane's crates and the level crossing's signals.
    for i, (x, z, seed) in enumerate(((-28, LANE + 1.5, 11), (-12, LANE - 1.2, 4), (12, LANE + 1.8, 6), (58, LANE, 9))):
        props.append(piece("crates", [x, GND, z], 15 * i, seed=seed))
    for x, z, yaw in ((CROSSING_X - 6, 30, 90), (CROSSING_X + 6, 46, -90), (-78, 31.5, 90), (58, 38, 90)):
        props.append(piece("signal", [x, 0, z], yaw))
    # The tunnel in the hillside.
    props.append(piece("tunnel", [96, 0, 38], -90, size=[26, 10, 30]))
    props.append(piece("hill", [150, 0, 40], 0, radius=55, height=26, seed=5))
    props.append(piece("hill", [165, 0, 120], 0, radius=45, height=18, seed=9))
    # The helicopter pad behind the yard, its hut, fences.
    props.append(piece("helipad", [62, 0.02, 96], 0, size=18))
    props.append(piece("fence", [20, 0, 112], 90, length=160))
    props.append(piece("fence", [-60, 0, 16.5], 90, length=110))
    # Containers by the warehouse.
    for x, z, colour, yaw in ((14, 80, 0, 90), (14, 82.6, 2, 90), (14, 81.3, 3, 90)):
        props.append(piece("container", [x, GND if z != 81.3 else 2.61, z], yaw, colour=colour))
    # Lamps along the platforms and the road.
    for x in (-66, -50, -34):  # none east of the station: they would stand in the sightlines to the train
        props.append(piece("lamp", [x, PLAT, 27.4], 0))
    for x in range(-150, 160, 30):
        props.append(piece("lamp", [x, SW, 15.8], 0))
    # The road's parked cars.
    for x, colour, yaw in ((-100, 1, 90), (-112, 4, 90), (46, 2, -90), (100, 0, -90)):
        props.append(piece("car", [x, RD, 11.5], yaw, colour=colour))
    # Trees and hills round the yard.
    for i, (x, z) in enumerate(((-150, 20), (-165, 45), (-140, 100), (-100, 120), (140, 10), (125, 130),
                                (60, 135), (-20, 125), (160, 70), (-60, 130))):
        props.append(piece("tree", [x, 0, z], 0, height=7 + (i % 3) * 1.5, seed=i + 3))
    for i, (x, z, r, h) in enumerate(((-300, 420, 220, 110), (60, 520, 260, 120), (380, 380, 200, 90),
                                      (-420, 160, 160, 70), (420, 100, 150, 60))):
        props.append(piece("hill", [x, 0, z], 0, radius=r, height=h, far=True, seed=20 + i))

    buildings = [
        # The signal tower the sniper lies on.
        {"at": [0, -4], "size": [10, 16, 8], "yaw": 0, "style": "tower", "colour": 3, "seed": 77},
        # The goods warehouse (a sniper walks its roof) and the office by the station.
        {"at": [-20, 86], "size": [34, WAREHOUSE_ROOF, 14], "yaw": 0, "style": "warehouse", "colour": 7, "seed": 31,
         "solid": "mesh"},
        {"at": [-62, 22], "size": [14, OFFICE_ROOF, 9], "yaw": 0, "style": "apartment", "colour": 1, "seed": 12,
         "solid": "mesh"},
        {"at": [30, 98], "size": [8, 3.5, 6], "yaw": 0, "style": "house", "colour": 4, "seed": 5},
        # Behind the road: the town the line serves.
        {"at": [-40, -12], "size": [20, 12, 12], "yaw": 0, "style": "apartment", "colour": 0, "seed": 41},
        {"at": [30, -12], "size": [18, 9, 12], "yaw": 0, "style": "shop", "colour": 2, "seed": 42},
        {"at": [-75, -10], "size": [16, 8, 10], "yaw": 0, "style": "house", "colour": 6, "seed": 43},
        {"at": [70, -11], "size": [22, 14, 12], "yaw": 0, "style": "apartment", "colour": 5, "seed": 44},
    ]
    return {
        "vantage": {"position": EYE, "yaw": 0},
        # The road, the square in front of the station and its platform: where people wander.
        "navigation": {"min": [-90, -1, 0], "max": [90, 6, 33], "cellSize": 0.5},
        "ground": [{"at": [0, 0, 100], "size": 2400, "colour": "grass"},
                   {"at": [-20, 0.04, 62], "size": 300, "colour": "gravel"}],
        "streets": [{"from": [-170, 9], "to": [170, 9], "width": 8, "sidewalk": 4},
                    {"from": [CROSSING_X, 13], "to": [CROSSING_X, 112], "width": 7, "sidewalk": 0}],
        "crossings": [{"at": [CROSSING_X, 9], "size": 12}],
        "buildings": buildings,
        "props": props,
    }


# --- people -----------------------------------------------------------------------------------------

def intro(target, far):
    return region_kit.intro(target, far, EYE, rise=8, lowest=10, back=8)


# Everyday life at the station: people walking the near platform, waiting on it, crossing the
# road's sidewalks; some of them leave.
NEAR_PLATFORM = [[-72, PLAT, 28.2], [0, PLAT, 28.2], [2, PLAT, 31.2], [-72, PLAT, 31.2]]
NEAR_PLATFORM_WEST = [[-72, PLAT, 28.6], [-40, PLAT, 28.6], [-40, PLAT, 31], [-72, PLAT, 31]]
SIDEWALK = [[-150, SW, 15.2], [150, SW, 15.2], [150, SW, 14.2], [-150, SW, 14.2]]
SIDEWALK_FAR = [[-140, SW, 2.6], [140, SW, 2.6], [140, SW, 3.4], [-140, SW, 3.4]]
ISLAND_WEST = [[-76, PLAT, 37], [-40, PLAT, 37], [-40, PLAT, 39], [-76, PLAT, 39]]


def station_life(prefix, routes, waiting=()):
    """Passers-by on routes (loop, start, leave point or None) and people waiting (pos, yaw)."""
    people = [passerby(f"{prefix}{i + 1}", loop, start, clothes=(i * 3 + 2) % 8, leave=leave)
              for i, (loop, start, leave) in enumerate(routes)]
    for j, (pos, yaw) in enumerate(waiting):
        people.append(stander(f"{prefix}Waiting{j + 1}", pos, yaw, kind="civilian", clothes=(j * 5 + 1) % 8))
    return people


def armed(**kw):
    """An armed man of the yard's enemies (class 2, a rifle, facing the sniper when he shoots)."""
    kw.setdefault("look", "terrorist")
    return soldier(**kw)


L = {}

# 1 THE SNIPER: a sniper scouts from the goods warehouse's roof; when he gets to its front edge he
# has found the tower, and the level is lost. Missed, he shoots back.
edge1 = [-6, WAREHOUSE_ROOF, 79.8]
L[1] = dict(
    enemyFire=True,
    characters=[walker("roofSniper", [[-32, WAREHOUSE_ROOF, 90], [-10, WAREHOUSE_ROOF, 91], [-4, WAREHOUSE_ROOF, 86],
                                      [-26, WAREHOUSE_ROOF, 84], [-30, WAREHOUSE_ROOF, 81], edge1,
                                      [-2, WAREHOUSE_ROOF, 90]],
                       dest=edge1, arrival=arrival(1, stop=True, fail=True, state="shoot"),
                       **armed(soldierType="stopper")),
                *station_life("passenger", [(NEAR_PLATFORM, 0.4, None), (SIDEWALK, 0.2, None)],
                              [([-30, PLAT, 30.5], 160)])],
    completionTargets=["roofSniper"],
    intro=intro([-18, 9, 86], (-50, 35, 50)))

# 2 THE SHOOTER: two gunmen on the office roof aim down at the people in front of the station; when
# they reach the parapet they open fire.
edge2a, edge2b = [-68.3, OFFICE_ROOF, 18.4], [-55.8, OFFICE_ROOF, 18.4]
L[2] = dict(
    enemyFire=True,
    characters=[walker("roofShooter1", [[-60, OFFICE_ROOF, 20.2], [-65, OFFICE_ROOF, 19.6], [-59.5, OFFICE_ROOF, 19.4],
                                        [-64.5, OFFICE_ROOF, 20.3], [-61, OFFICE_ROOF, 19.6], edge2a,
                                        [-63, OFFICE_ROOF, 20.4]],
                       dest=edge2a, arrival=arrival(1, stop=True, fail=True, state="shoot"),
                       **armed(lookingDirection=[-55, SW, 15])),
                walker("roofShooter2", [[-65, OFFICE_ROOF, 19.5], [-59, OFFICE_ROOF, 20.2], [-64, OFFICE_ROOF, 19.3],
                                        [-58.8, OFFICE_ROOF, 20.1], [-62.5, OFFICE_ROOF, 19.8], edge2b,
                                        [-61, OFFICE_ROOF, 20.4]],
                       dest=edge2b, arrival=arrival(1, stop=True, fail=True, state="shoot"),
                       **armed(clothes=1, lookingDirection=[-50, SW, 15])),
                *station_life("passerby", [(SIDEWALK, 0.35, None), (SIDEWALK, 2.4, None), (NEAR_PLATFORM_WEST, 1.0, None)],
                              [([-52, SW, 16.4], 170), ([-48, SW, 16.8], 200)])],
    completionTargets=["roofShooter1", "roofShooter2"],
    intro=intro([-62, 11, 23], (-20, 30, 40)))

# 3 THE LOCAL THUGS: two thugs with revolvers shoot in front of the station; the people run. They
# stand their ground: nothing ends the level but the sniper.
L[3] = dict(
    characters=[stander("thug1", [-36, SW, 16.2], 200, arrival=arrival(0, raisesAlarm=True), destination=[-36, SW, 16.2],
                        **soldier(look="civilian", clothes=5, item="revolver", dropsGun=False,
                                  soldierType="stopper", lookingDirection=[-30, 8, 30])),
                stander("thug2", [-22, SW, 15.6], 150, arrival=arrival(0, raisesAlarm=True), destination=[-22, SW, 15.6],
                        **soldier(look="green", item="revolver", dropsGun=False, soldierType="stopper",
                                  lookingDirection=[-28, 9, 2])),
                *station_life("passerby", [(SIDEWALK, 0.5, [150, SW, 15.2]), (SIDEWALK, 2.5, [-150, SW, 14.2]),
                                           (SIDEWALK_FAR, 0.2, [140, SW, 2.6]), (NEAR_PLATFORM, 2.2, [2, PLAT, 31.2])]),
                *wanderers("wanderer", [[-60, SW, 15], [20, SW, 15]], radius=8)],
    completionTargets=["thug1", "thug2"],
    intro=intro([-29, 1, 16], (-70, 20, 40)))

# 4 THROUGH THE HOLE: a terrorist has taken a compartment; through its broken window he is seen
# pacing the aisle, and he goes for a passenger at its far end. One shot: a miss and he knows.
hole4 = -5.5 + 0.86  # the broken window's middle, along the compartment
L[4] = dict(
    singleShot=True,
    characters=[walker("compartmentTerrorist",
                       [[-8.8, FLOOR, T1 - 0.15], [1.3, FLOOR, T1 - 0.15], [1.3, FLOOR, T1 + 0.15], [-11.6, FLOOR, T1 + 0.15]],
                       dest=[-11.6, FLOOR, T1 + 0.15], arrival=arrival(1, stop=True, fail=True, state="shoot"),
                       look="terrorist", item="revolver", speed=1, tangent=0.3),
                # The passengers at both ends of the compartment; when the shooting starts they make
                # for its doors.
                {**onlooker("passengerA", [-13, FLOOR, T1], 90, [[-13.5, FLOOR, T1], [-13.7, FLOOR, T1 + 1.2]], clothes=2),
                 "state": "hostage"},
                onlooker("passengerB", [1.0, FLOOR, T1 + 0.4], 270, [[1.9, FLOOR, T1], [2.1, FLOOR, T1 + 1.2]],
                         clothes=6),
                *station_life("passerby", [(NEAR_PLATFORM_WEST, 0.6, None)], [([-30, PLAT, 29], 190)])],
    completionTargets=["compartmentTerrorist"],
    intro=intro([hole4, 2.5, T1], (-40, 14, 18)))

# 5 THE WEAPON EXPERT: he walks the platform to the passenger train's door; once aboard he is lost.
door5 = [1, PLAT, 32.1]
L[5] = dict(
    characters=[walker("weaponExpert", [[-52, PLAT, 29.5], [-30, PLAT, 29.8], [-12, PLAT, 30.4], door5, [4, PLAT, 28],
                                        [-52, PLAT, 28.5]],
                       dest=door5, arrival=arrival(1, stop=True, fail=True), look="agent", item="detonator"),
                *station_life("passenger", [(NEAR_PLATFORM, 0.15, None), (NEAR_PLATFORM, 2.3, None),
                                            (SIDEWALK, 1.0, None)],
                              [([-50, PLAT, 31], 170), ([-20, PLAT, 31.4], 200), ([-33, PLAT, 28.4], 10)]),
                *wanderers("wanderer", [[-60, SW, 15]], radius=8)],
    completionTargets=["weaponExpert"],
    intro=intro([-40, 2, 30], (-80, 20, 60)))

# 6 HOSTAGE SITUATION: a terrorist pushes a man ahead of him along the platform and down to his car
# at the level crossing. The man walks right beside him.
shield6 = [[-24, PLAT, 29.5], [-12, PLAT, 29.5], [0, PLAT, 29.5], [10, 0.3, 24], [50, SW, 16],
           [CROSSING_X - 4, RD, 16], [CROSSING_X - 4, RD, 40], [-24, PLAT, 31]]
car6 = [CROSSING_X - 4, RD, 16]
L[6] = dict(
    characters=[walker("shieldTerrorist", shield6, dest=car6, arrival=arrival(1, stop=True, fail=True),
                       look="terrorist", item="revolver", start=0.0),
                walker("humanShield", [[p[0], p[1], p[2] - 0.6] for p in shield6], kind="civilian", clothes=3,
                       start=0.04, destination=[CROSSING_X - 4, RD, 15.4]),
                *station_life("passenger", [(NEAR_PLATFORM_WEST, 1.7, None), (SIDEWALK_FAR, 0.6, None)],
                              [([-60, PLAT, 30.5], 140)])],
    completionTargets=["shieldTerrorist"],
    intro=intro([-20, 2, 30], (10, 22, 50)))

# 7 BOMBS ON WHEELS: a truck with a red barrel on its bed drives along the road and up to the level
# crossing; at the train it goes off. The barrel is its weak point.
truck7 = [[-150, RD, 7], [-60, RD, 7], [20, RD, 7.2], [CROSSING_X - 6, RD, 9], [CROSSING_X - 1.8, RD, 16],
          [CROSSING_X - 1.8, RD, 30], [CROSSING_X - 1.8, RD, 60], [-150, RD, 60]]
L[7] = dict(
    characters=[{"name": "bombTruck", "kind": "target", "body": "truck", "state": "", "look": "civilian",
                 "path": path(truck7, speed=4.5, tangent=3), "destination": [CROSSING_X - 1.8, RD, 30],
                 "arrival": arrival(3, stop=True, fail=True)},
                *station_life("passenger", [(NEAR_PLATFORM_WEST, 0.3, None), (ISLAND_WEST, 1.2, None)],
                              [([-45, PLAT, 30.8], 180)])],
    completionTargets=["bombTruck"],
    intro=intro([-60, 1, 7], (-100, 20, 40)))

# 8 KILLER DRONES: three drones sweep the yard in search patterns and each ends its sweep over the
# tower; the first to get there has found the sniper.
def drone(name, sweep, speed=3):
    over_tower = [0, 21, 4]
    return {"name": name, "kind": "target", "body": "drone", "state": "", "look": "civilian",
            "path": path(sweep + [over_tower, [20, 24, -10]], speed=speed, tangent=4),
            "destination": over_tower, "arrival": arrival(8, fail=True, raisesAlarm=False)}
L[8] = dict(
    enemyFire=True,
    # They sweep low over the wagons and the platforms, then climb to the tower.
    characters=[drone("drone1", [[-70, 10, 95], [-30, 9, 70], [-60, 8, 55], [-20, 9, 45], [-25, 12, 20]]),
                drone("drone2", [[60, 11, 105], [20, 9, 80], [50, 8, 60], [10, 9, 52], [30, 10, 70], [8, 13, 25]],
                      speed=3.2),
                drone("drone3", [[-110, 12, 80], [-80, 10, 110], [-40, 9, 100], [-10, 8, 70], [30, 8, 90],
                                 [40, 10, 50], [15, 13, 28]], speed=3.4),
                *station_life("passenger", [(NEAR_PLATFORM, 0.9, None)], [([-25, PLAT, 29], 200)])],
    completionTargets=["drone1", "drone2", "drone3"],
    intro=intro([-10, 13, 70], (40, 30, 20)))

# 9 THE UNEXPECTED PETROL: three soldiers come down the crossing road from the pad and make for the
# tower's foot; when the first gets there the sniper is found.
def patrol(name, x, z0, dest, kind, clothes=0):
    return walker(name, [[x, RD, z0], [x, RD, 40], [x - 2, RD, 20], [CROSSING_X - 10, SW, 14.5], dest,
                         [x + 10, RD, z0 + 20]],
                  dest=dest, arrival=arrival(2, stop=True, fail=True, state="shoot"),
                  **soldier(soldierType=kind, look="soldier", clothes=clothes))
L[9] = dict(
    enemyFire=True,
    characters=[patrol("patrolLeader", CROSSING_X + 1.5, 48, [9, SW, 3], "runner"),
                patrol("patrolSoldier1", CROSSING_X - 1.5, 52, [7, SW, 2.5], "stopper", 1),
                patrol("patrolSoldier2", CROSSING_X + 1, 56, [11, SW, 2.8], "", 2)],
    completionTargets=["patrolLeader", "patrolSoldier1", "patrolSoldier2"],
    intro=intro([CROSSING_X, 1, 70], (30, 30, 30)))

# 10 THE TRAIN MECHANIC: the mechanic walks the yard lane to the freight locomotive and climbs into
# its cab; once in, he takes the train away.
cab10 = [2.5, 0.4, T3 - 1.7]
L[10] = dict(
    characters=[walker("trainMechanic", [[-44, GND, LANE], [-26, GND, LANE - 0.5], [-10, GND, LANE + 0.6],
                                         [0, GND, LANE + 1.5], cab10, [6, GND, LANE], [-44, GND, LANE - 1]],
                       dest=cab10, arrival=arrival(1, stop=True, fail=True), look="civilian", clothes=7,
                       item="detonator"),
                passerby("yardWorker1", [[-40, GND, LANE - 2], [-5, GND, LANE - 2], [-5, GND, LANE - 3],
                                         [-40, GND, LANE - 3]], 1.2, 2),
                *station_life("passenger", [(NEAR_PLATFORM_WEST, 0.8, None)], [([-5, PLAT, 30], 190)])],
    completionTargets=["trainMechanic"],
    intro=intro([-20, 1, LANE], (-60, 25, 30)))

# 11 THE EXPLOSIVE CRATES: a terrorist walks the yard lane to a stack of crates and unboxes them;
# five seconds into his work he has the explosives, and they go off.
crate11 = [-12, GND, LANE - 1.2]
L[11] = dict(
    characters=[walker("crateTerrorist", [[-44, GND, LANE + 0.5], [-30, GND, LANE - 0.4], [-13, GND, LANE + 0.3],
                                          [-12.3, GND, LANE + 0.4], [-5, GND, LANE + 1], [-44, GND, LANE - 0.6]],
                       dest=[-12.3, GND, LANE + 0.4], arrival=arrival(1, stop=True, state="work"),
                       look="terrorist", clothes=2, item="detonator"),
                passerby("yardWorker1", [[10, GND, LANE + 3], [40, GND, LANE + 3], [40, GND, LANE + 2],
                                         [10, GND, LANE + 2]], 0.5, 4)],
    completionTargets=["crateTerrorist"],
    bomb={"worker": "crateTerrorist", "crate": [crate11[0], GND, crate11[2] - 0.6], "runsOff": False},
    intro=intro([-12, 1, LANE], (-50, 25, 25)))

# 12 THE HELICOPTOR: a soldier crosses from the warehouse to the helicopter on its pad; once he is
# aboard it lifts off and flies away.
heli12 = [62, 0.32, 96]
door12 = [62.3, 0.32, 94.3]
L[12] = dict(
    characters=[walker("boardingSoldier", [[4, GND, 92], [24, GND, 93], [44, GND, 91.5], door12, [58, GND, 90],
                                           [4, GND, 91]],
                       dest=door12, **soldier(look="soldier")),
                passerby("padWorker", [[26, GND, 91], [36, GND, 91], [36, GND, 92], [26, GND, 92]], 0.3, 6)],
    completionTargets=["boardingSoldier"],
    helicopter={"at": heli12, "yaw": 90, "passenger": "boardingSoldier"},
    intro=intro([50, 2, 94], (20, 30, 60)))

# 13 THE TRAIN: a red barrel of explosives on the flat wagon of the freight on track 2; a soldier
# walks the wagon's deck to arm it. Shoot the barrel and it takes him with it.
barrel13 = [28.5, DECK, T2]
L[13] = dict(
    characters=[{"name": "trainBarrel", "kind": "target", "body": "barrel", "state": "", "look": "civilian",
                 "position": barrel13},
                walker("barrelGuard", [[35.5, DECK, T2 + 0.6], [31, DECK, T2 + 0.9], [24, DECK, T2 + 0.7],
                                       [29.6, DECK, T2 - 0.9], [35, DECK, T2 - 0.5]],
                       dest=[29.6, DECK, T2 - 0.9], arrival=arrival(0.8, stop=True, state="work"),
                       **soldier(look="soldier", soldierType="stopper"))],
    completionTargets=["trainBarrel", "barrelGuard"],
    bomb={"worker": "barrelGuard", "crate": [29.7, DECK, T2 - 0.2], "runsOff": False},
    intro=intro([28.5, 2, T2], (0, 20, 20)))

# 14 THE SNIPERS: two snipers walk the tunnel's roof to its parapet over the tracks; from there they
# would shoot the train. Missed, they shoot back.
def tunnel_sniper(name, pts, dest, clothes=0):
    return walker(name, pts, dest=dest, arrival=arrival(1, stop=True, fail=True, state="shoot"),
                  **armed(soldierType="stopper", clothes=clothes, lookingDirection=[40, 2, T1]))
L[14] = dict(
    enemyFire=True,
    characters=[tunnel_sniper("tunnelSniper1", [[108, TUNNEL_ROOF, 30], [112, TUNNEL_ROOF, 44], [104, TUNNEL_ROOF, 46],
                                                [110, TUNNEL_ROOF, 33], [95.2, TUNNEL_ROOF, 33], [103, TUNNEL_ROOF, 29]],
                              [95.2, TUNNEL_ROOF, 33]),
                tunnel_sniper("tunnelSniper2", [[114, TUNNEL_ROOF, 47], [106, TUNNEL_ROOF, 30], [114, TUNNEL_ROOF, 33],
                                                [105, TUNNEL_ROOF, 44], [95.2, TUNNEL_ROOF, 44], [112, TUNNEL_ROOF, 48]],
                              [95.2, TUNNEL_ROOF, 44], 1)],
    completionTargets=["tunnelSniper1", "tunnelSniper2"],
    intro=intro([97, 11, 38], (60, 30, 10)))

# 15 THE BOSS: the leader runs from the engine shed down the yard lane for the tunnel; he takes
# three bullets. The yard's workers run when the shooting starts.
boss15 = [[-100, GND, LANE + 2], [-60, GND, LANE], [-20, GND, LANE + 0.5], [20, GND, LANE - 0.5],
          [60, GND, LANE + 0.5], [CROSSING_X + 8, GND, 40], [86, GND, 38], [60, GND, 60], [-100, GND, 56]]
L[15] = dict(
    characters=[walker("boss", boss15, dest=[86, GND, 38], arrival=arrival(2, stop=True, fail=True), state="running",
                       look="boss", speed=2, hits=3),
                onlooker("yardWorker1", [-30, GND, LANE - 2.5], 160, [[-40, GND, LANE - 3], [-80, GND, LANE - 3]], clothes=3),
                onlooker("yardWorker2", [15, GND, LANE + 3], 200, [[30, GND, LANE + 3], [64, GND, LANE + 3]], clothes=1),
                *station_life("passenger", [(NEAR_PLATFORM, 1.3, None)], [([-12, PLAT, 30.3], 200)])],
    completionTargets=["boss"],
    intro=intro([-90, 1, LANE], (-120, 25, 20)))


def main():
    region_kit.write_region(OUT, "trainyard", "the train yard", world(), L)


if __name__ == "__main__":
    main()
