#!/usr/bin/env python3
"""Writes assets/missions/m01.json ... m30.json: the level designer's sheet for chapter 1.

Each mission is set up from its briefing on the town of assets/world.json, in the parts of the town
the vantage point can see (the near street below the tower, the avenue up to the factory, the gap of
Front Street, the boiler yard, the east yard by the containers and tanks, the outpost's west side,
the rooftops). Run it again after changing a mission here; the JSON files are what the game reads.
"""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "missions")
EYE = [0, 21.7, 5.5]  # the sniper's vantage point: soldiers who shoot face it
SW = 0.22   # sidewalk top
RD = 0.1    # road top
GND = 0.02  # the yards' dirt

# Roof tops (the top of each building's outline, where a man stands).
ROOF_M18 = 20.8   # the tall apartment block at (-18, 80)
ROOF_E60 = 15.8   # the apartment block at (60, 80)
ROOF_W60 = 17.6   # the apartment block at (-60, 80)
ROOF_E64 = 19.8   # the apartment block at (64, 108)
BOILER_CATWALK = 13.65
CONTAINER_TOP = 5.18
TANK_TOP = 8.9


# --- people ---------------------------------------------------------------------------------------

def path(points, speed=1, tangent=2, moving=True, start=None, reverse=False):
    p = {"waypoints": points, "tangentLengths": tangent, "speed": speed}
    if not moving:
        p["moving"] = False
    if start is not None:
        p["startTime"] = start
    if reverse:
        p["reverse"] = True
    return p


def walker(name, waypoints, dest=None, speed=1, tangent=2, **kw):
    """Someone who walks a closed path (and, with `dest`, has a place to reach)."""
    c = {"name": name, "kind": kw.pop("kind", "target"), "characterClass": kw.pop("cls", 1),
         "state": kw.pop("state", "walking"), "look": kw.pop("look", "civilian"),
         "path": path(waypoints, speed, tangent, kw.pop("moving", True), kw.pop("start", None))}
    if dest is not None:
        c["destination"] = dest
    c.update(kw)
    return c


def stander(name, pos, yaw=180, **kw):
    """Someone who stands in one place (yaw 180 faces the vantage point)."""
    c = {"name": name, "kind": kw.pop("kind", "target"), "characterClass": kw.pop("cls", 1),
         "state": kw.pop("state", "idle"), "look": kw.pop("look", "civilian"), "position": pos, "yaw": yaw}
    c.update(kw)
    return c


def soldier(**kw):
    """The fields of an armed soldier (class 2, a rifle, facing the sniper when shooting)."""
    kw.setdefault("cls", 2)
    kw.setdefault("look", "soldier")
    kw.setdefault("item", "rifle")
    kw.setdefault("dropsGun", True)
    kw.setdefault("lookingDirection", EYE)
    return kw


def passerby(name, loop, start=0.0, clothes=0, leave=None, speed=1):
    """A civilian walking a loop; with `leave` (a point on the loop) he leaves the scene there."""
    c = walker(name, loop, kind="civilian", clothes=clothes, start=start, speed=speed)
    if leave is not None:
        c["destination"] = leave
    return c


def onlooker(name, pos, yaw, flee, clothes=0):
    """A civilian standing about; when the alarm goes up he runs along `flee` and leaves at its end."""
    return {"name": name, "kind": "civilian", "state": "idle", "look": "civilian", "clothes": clothes,
            "position": pos, "yaw": yaw, "path": path([pos] + flee + [[flee[-1][0] + 0.5, flee[-1][1], flee[-1][2]]],
                                                      moving=False),
            "destination": flee[-1]}


def hostage(name, pos, yaw, flee, clothes=2):
    """A kneeling civilian; when the alarm goes up he runs along `flee` and leaves at its end."""
    c = onlooker(name, pos, yaw, flee, clothes)
    c["state"] = "hostage"
    return c


def wanderers(prefix, spots, radius=10):
    """People who only wander about the streets (the navigation mesh) near their spots."""
    return [{"name": f"{prefix}{i + 1}", "kind": "wanderer", "look": "civilian", "clothes": (i * 5 + 3) % 8,
             "position": p, "wanderRadius": radius} for i, p in enumerate(spots)]


# --- streets the vantage point sees -----------------------------------------------------------------

# The near street right below the tower (z = 22): sidewalks at z 15.5 and 28.5.
NEAR_W = [[-70, SW, 28.5], [-8, SW, 28.5], [-8, SW, 15.5], [-70, SW, 15.5]]
NEAR_E = [[8, SW, 15.5], [70, SW, 15.5], [70, SW, 28.5], [8, SW, 28.5]]
NEAR_LONG = [[-90, SW, 28.5], [90, SW, 28.5], [90, SW, 15.5], [-90, SW, 15.5]]
# The avenue (x = 0) from the near street to the factory: sidewalks at x -6.5 and 6.5.
AVENUE = [[6.5, SW, 32], [6.5, SW, 140], [-6.5, SW, 140], [-6.5, SW, 32]]
AVENUE_NEAR = [[-6.5, SW, 34], [-6.5, SW, 95], [6.5, SW, 95], [6.5, SW, 34]]
# Front Street (z = 60): the stretch the vantage point sees lies between x -28 and 28.
FRONT_NEAR = [[-60, SW, 53.5], [60, SW, 53.5], [64, SW, 66.5], [-64, SW, 66.5]]
FRONT_FAR = [[70, SW, 66.5], [-70, SW, 66.5], [-74, SW, 53.5], [74, SW, 53.5]]
# The boiler yard (x -185 to -100, z 65 to 115) and the east yard (x 130 to 185, z 60 to 165).
BOILER_YARD = [[-170, GND, 78], [-118, GND, 74], [-140, GND, 104], [-176, GND, 100]]
EAST_YARD = [[150, GND, 70], [178, GND, 72], [176, GND, 140], [146, GND, 132]]

# Where people leave the scene: a door, a corner out of town.
NEAR_WEST_END = [-90, SW, 28.5]
NEAR_EAST_END = [90, SW, 15.5]


def street_life(prefix, routes):
    """Passers-by on the given routes: (loop, start, leave point or None)."""
    return [passerby(f"{prefix}{i + 1}", loop, start, clothes=(i * 3 + 1) % 8, leave=leave)
            for i, (loop, start, leave) in enumerate(routes)]


def intro(target, far=(60, 35, 20)):
    tx, ty, tz = target
    return [
        {"time": 0, "position": [far[0], far[1], far[2]], "lookAt": [tx, ty, tz]},
        {"time": 3, "position": [(tx + EYE[0]) / 2, 12, (tz + EYE[2]) / 2 - 10], "lookAt": [tx, ty + 1, tz]},
        {"time": 5, "position": EYE, "lookAt": [tx, ty + 1, tz]},
    ]


M = {}

# 1 LAST CALL: the terrorist talks on his phone on Front Street while the town goes about its day.
M[1] = dict(
    characters=[stander("terroristOnPhone", [-22, SW, 67.2], 200, state="talking", look="terrorist", item="phone"),
                passerby("passerby1", [[60, SW, 53.5], [-60, SW, 53.5], [-64, SW, 66.5], [64, SW, 66.5]], 0.3, 1),
                passerby("passerby2", [[-74, SW, 70], [-74, SW, 140], [-86, SW, 140], [-86, SW, 70]], 0, 3),
                passerby("passerby3", NEAR_LONG, 0.6, 5, leave=NEAR_EAST_END),
                *wanderers("wanderer", [[-20, SW, 28.5], [30, SW, 15.5]])],
    completionTargets=["terroristOnPhone"],
    intro=[{"time": 0, "position": [40, 40, 20], "lookAt": [-22, 2, 67]},
           {"time": 3, "position": [-5, 12, 45], "lookAt": [-22, 1.5, 67]},
           {"time": 5, "position": EYE, "lookAt": [-22, 1.5, 67]}])

# 2 BOILERS PART 1: a man walks along Front Street into the boiler yard to break the valve.
M[2] = dict(
    characters=[walker("valveBreaker", [[-30, SW, 66.5], [-70, SW, 66.5], [-100, SW, 66.5], [-110, SW, 73.5],
                                        [-120, SW, 66.5], [-70, SW, 64]],
                       dest=[-110, SW, 73.5], look="terrorist", clothes=1, item=""),
                passerby("passerby1", [[10, SW, 66.5], [70, SW, 66.5], [74, SW, 140], [6, SW, 140]], 0, 2),
                passerby("passerby2", NEAR_W, 1.4, 4, leave=[-70, SW, 15.5]),
                *wanderers("wanderer", [[12, SW, 28.5]])],
    completionTargets=["valveBreaker"],
    intro=[{"time": 0, "position": [-60, 30, 30], "lookAt": [-110, 6, 90]},
           {"time": 3, "position": [-30, 18, 40], "lookAt": [-70, 1.5, 66]},
           {"time": 5, "position": EYE, "lookAt": [-40, 1.5, 66]}])

# 3 THREE ARMED MEN: three gunmen walk Front Street's road terrorizing the neighbourhood.
def gunman3(name, pts, dest, kind, look="terrorist", clothes=0):
    return walker(name, pts, dest=dest, **soldier(soldierType=kind, look=look, clothes=clothes))
M[3] = dict(
    characters=[gunman3("gunman1", [[24, RD, 58], [-4, RD, 58], [-30, RD, 58], [-30, RD, 62], [24, RD, 62]],
                        [-30, RD, 58], "stopper"),
                gunman3("gunman2", [[20, RD, 61], [-8, RD, 61], [-36, RD, 61], [-36, RD, 57], [20, RD, 57]],
                        [-36, RD, 61], "runner", clothes=1),
                gunman3("gunman3", [[28, RD, 59.5], [0, RD, 59.5], [-24, RD, 59.5], [-24, RD, 63], [28, RD, 63]],
                        [-24, RD, 59.5], "", look="soldier"),
                *street_life("passerby", [(AVENUE_NEAR, 0.5, None), (NEAR_E, 2.2, None)])],
    completionTargets=["gunman1", "gunman2", "gunman3"],
    intro=[{"time": 0, "position": [60, 25, 30], "lookAt": [20, 1, 60]},
           {"time": 3, "position": [20, 10, 40], "lookAt": [0, 1.5, 60]},
           {"time": 5, "position": EYE, "lookAt": [15, 1.5, 60]}])

# 4 BOILER BOMB: a man crosses the boiler yard to the crate by the middle boiler, works at it, and
# runs off to the yard's far end if he is left alone.
crate4 = [-111, GND, 87]
escape4 = [-152, GND, 102]
M[4] = dict(
    characters=[walker("boilerBomber", [[-142, GND, 76], [-128, GND, 80], crate4, [-126, GND, 100], escape4,
                                        [-170, GND, 84]],
                       dest=crate4, look="terrorist", clothes=2, item="detonator"),
                *street_life("passerby", [(NEAR_W, 0.5, None), (AVENUE_NEAR, 1.2, [-6.5, SW, 95])])],
    completionTargets=["boilerBomber"],
    bomb={"worker": "boilerBomber", "crate": [-111, GND, 88.5], "escape": escape4},
    intro=intro([-111, 1, 88], (-40, 40, 20)))

# 5 PICKPOCKET: he runs off along Front Street towards the edge of town; the people he robbed stand
# about where it happened.
escape5 = [150, SW, 66.5]
M[5] = dict(
    characters=[walker("pickpocket", [[-40, SW, 66.5], [20, SW, 66.5], [90, SW, 66.5], escape5, [150, SW, 53.5],
                                      [-40, SW, 53.5]],
                       dest=escape5, state="running", look="terrorist", clothes=3, speed=2),
                onlooker("robbed1", [-16, SW, 67], 150, [[-24, SW, 66.5], [-60, SW, 66.5]], clothes=2),
                onlooker("robbed2", [-13.5, SW, 67.6], 210, [[-6.5, SW, 72], [-6.5, SW, 110]], clothes=7),
                *street_life("passerby", [(FRONT_NEAR, 0.4, None), (FRONT_FAR, 1.3, None), (AVENUE, 0.2, None),
                                          (NEAR_E, 1.0, NEAR_EAST_END)]),
                *wanderers("wanderer", [[-10, SW, 28.5], [20, SW, 62]])],
    completionTargets=["pickpocket"],
    intro=intro([-40, 1, 66]))

# 6 ARMED PATROLLING: three armed men patrol down the avenue and along Front Street to the road
# blocks; the first to come within 3 of the barrier fails the mission.
barrier6 = [31, RD, 60]
def patrol6(name, x0, z0, kind, look="soldier", clothes=0):
    return walker(name, [[x0, RD, z0], [x0, RD, 72], [x0 + 6, RD, 61], barrier6, [40, RD, 66], [x0 + 4, RD, z0 + 8]],
                  dest=barrier6, **soldier(soldierType=kind, look=look, clothes=clothes))
M[6] = dict(
    characters=[patrol6("patrol1", -2.5, 108, "runner"), patrol6("patrol2", 0, 114, "stopper", look="terrorist"),
                patrol6("patrol3", 2.5, 120, "", clothes=1)],
    completionTargets=["patrol1", "patrol2", "patrol3"],
    intro=intro([0, 1, 100], (30, 30, 60)))

# 7 ROOFTOPS: two snipers cross their rooftops to the edge that overlooks the vantage point; the
# first to get there fails the mission.
def rooftop(name, x, z0, top, edge, kind, clothes=0):
    return walker(name, [[x - 4, top, z0], [x + 4, top, z0 - 2], [x - 4, top, z0 - 6], [x + 4, top, z0 - 8],
                         [x - 2, top, z0 - 10], [x + 3, top, edge], [x + 5, top, z0 + 1]],
                  dest=[x + 3, top, edge], **soldier(look="terrorist", soldierType=kind, clothes=clothes))
M[7] = dict(
    characters=[rooftop("rooftopSniper1", -18, 86, ROOF_M18, 74.5, "stopper"),
                rooftop("rooftopSniper2", 60, 86, ROOF_E60, 74.5, "", clothes=1),
                *street_life("passerby", [(NEAR_LONG, 0.8, None), (AVENUE_NEAR, 1.5, None), (NEAR_W, 3.1, None)]),
                *wanderers("wanderer", [[-30, SW, 15.5], [40, SW, 28.5]])],
    completionTargets=["rooftopSniper1", "rooftopSniper2"],
    intro=intro([20, 15, 78], (0, 45, 40)))

# 8 FACTORY: three shooters walk in from either side and take their places round the factory's front.
def shooter8(name, pts, dest, kind, look="terrorist", clothes=0):
    return walker(name, pts, dest=dest, **soldier(soldierType=kind, look=look, clothes=clothes))
M[8] = dict(
    characters=[shooter8("factoryShooter1", [[-6.5, SW, 144], [-6.5, SW, 158], [-14, GND, 170], [-15, GND, 178],
                                             [-8, GND, 176]],
                         [-15, GND, 178], "stopper"),
                shooter8("factoryShooter2", [[1, RD, 138], [0, RD, 160], [-2, GND, 172], [4, GND, 168]],
                         [-2, GND, 172], "runner", look="soldier"),
                shooter8("factoryShooter3", [[6.5, SW, 146], [6.5, SW, 160], [9, GND, 176], [10, GND, 181],
                                             [3, GND, 178]],
                         [10, GND, 181], "", clothes=1)],
    completionTargets=["factoryShooter1", "factoryShooter2", "factoryShooter3"],
    intro=intro([0, 2, 170], (40, 40, 120)))

# 9 SUSPICION: a rogue agent in a dark suit paces about the road blocks on Front Street, then goes
# to them.
block9 = [33, RD, 60]
M[9] = dict(
    characters=[walker("rogueAgent", [[20, SW, 66.5], [45, SW, 66.5], [45, RD, 60], block9, [20, RD, 60]],
                       dest=block9, look="agent", start=0.2),
                *street_life("passerby", [(FRONT_NEAR, 0.1, None), (FRONT_FAR, 2.0, None), (AVENUE_NEAR, 0.6, None),
                                          (NEAR_E, 2.4, NEAR_EAST_END)]),
                *wanderers("wanderer", [[-12, SW, 64], [-30, SW, 28.5]])],
    completionTargets=["rogueAgent"],
    intro=intro([33, 1, 60], (70, 30, 30)))

# 10 Chemical Containers: three men come across the east yard to the chemical tanks: two soldiers
# take their places to cover the third, who sets a charge at the tank; 5 s after he stops there it
# goes off, unless he is dead by then.
charge10 = [141, GND, 124]
def chem10(name, pts, dest, kind, look="terrorist", clothes=0):
    return walker(name, pts, dest=dest, **soldier(soldierType=kind, look=look, clothes=clothes))
M[10] = dict(
    characters=[walker("chemBomber", [[178, GND, 92], [160, GND, 108], charge10, [160, GND, 140], [182, GND, 120]],
                       dest=charge10, look="terrorist", clothes=2, item="detonator"),
                chem10("chemMan2", [[180, GND, 150], [162, GND, 142], [142, GND, 133], [166, GND, 130]],
                       [142, GND, 133], "stopper", "soldier"),
                chem10("chemMan3", [[172, GND, 76], [156, GND, 92], [146, GND, 118], [168, GND, 104]],
                       [146, GND, 118], "", clothes=1)],
    completionTargets=["chemBomber", "chemMan2", "chemMan3"],
    bomb={"worker": "chemBomber", "crate": [139.5, GND, 125.5]},
    intro=intro([140, 2, 126], (100, 35, 60)))

# 11 SUICIDE BOMBER: the terrorist works at his bomb beside the containers, then runs off down the
# east yard.
crate11 = [138, GND, 77]
escape11 = [178, GND, 150]
M[11] = dict(
    characters=[walker("suicideBomber", [[174, GND, 98], [156, GND, 86], crate11, [150, GND, 100], [156, GND, 126],
                                         escape11, [182, GND, 120]],
                       dest=crate11, look="terrorist", clothes=4, item="detonator"),
                passerby("worker1", EAST_YARD, 0.6, 3, leave=[176, GND, 140]),
                *street_life("passerby", [(NEAR_E, 1.1, None), (AVENUE_NEAR, 2.2, None)])],
    completionTargets=["suicideBomber"],
    bomb={"worker": "suicideBomber", "crate": [138, GND, 78.5], "escape": escape11},
    intro=intro([138, 1, 78], (100, 30, 50)))

# 12 SNIPERS ON BOILERS: two snipers keep watch from the boilers' catwalks.
M[12] = dict(
    characters=[stander("boilerSniper1", [-132, BOILER_CATWALK, 90.2], 160, **soldier()),
                stander("boilerSniper2", [-108, BOILER_CATWALK, 90.2], 200, **soldier(look="terrorist"))],
    completionTargets=["boilerSniper1", "boilerSniper2"],
    intro=intro([-120, 13, 96], (-70, 40, 40)))

# 13 HOSTAGE SITUATION: three gunmen close round a kneeling civilian at the avenue's crossing with
# Canal Street, their rifles on him.
hostage13 = [-3, RD, 152]
def captor13(name, pts, dest, kind, look="terrorist", clothes=0):
    return walker(name, pts, dest=dest, **soldier(soldierType=kind, look=look, clothes=clothes,
                                                  lookingDirection=hostage13))
M[13] = dict(
    characters=[captor13("captor1", [[-20, RD, 148], [-14, RD, 149], [-8, RD, 150], [-16, RD, 146]], [-8, RD, 150],
                         "stopper"),
                captor13("captor2", [[10, RD, 160], [5, RD, 157], [1.5, RD, 155], [8, RD, 152]], [1.5, RD, 155],
                         "", clothes=1),
                captor13("captor3", [[-3, RD, 170], [-3.5, RD, 163], [-4, RD, 157.5], [-1, RD, 166]], [-4, RD, 157.5],
                         "runner", look="soldier"),
                hostage("hostage", hostage13, 160, [[-5, RD, 140], [-6.5, SW, 100], [-6.5, SW, 60]], clothes=2)],
    completionTargets=["captor1", "captor2", "captor3"],
    intro=intro([-3, 1, 152], (30, 30, 100)))

# 14 FACTORY SITUATION: two armed men walk up the avenue to the factory door.
door14 = [0, SW, 183]
def intruder14(name, pts, dest, look="terrorist", clothes=0):
    return walker(name, pts, dest=dest, **soldier(look=look, clothes=clothes))
M[14] = dict(
    characters=[intruder14("factoryIntruder1", [[-6, SW, 140], [-6, SW, 162], door14, [-12, SW, 172]], door14),
                intruder14("factoryIntruder2", [[6, SW, 132], [6, SW, 160], [2, SW, 182], [12, SW, 168]], [2, SW, 182],
                           look="soldier")],
    completionTargets=["factoryIntruder1", "factoryIntruder2"],
    intro=intro([0, 2, 170], (-50, 35, 120)))

# 15 RUNNING SCARED: two abductors run down the avenue and away along the near street, one out of
# town to the west, one to the east.
west15 = [-110, RD, 20]
east15 = [110, RD, 24]
M[15] = dict(
    characters=[walker("abductor1", [[-2.5, RD, 110], [-2.5, RD, 30], [-20, RD, 20], west15, [-120, RD, 40],
                                     [-10, RD, 120]],
                       dest=west15, state="running", look="terrorist", speed=2),
                walker("abductor2", [[2.5, RD, 104], [2.5, RD, 32], [20, RD, 24], east15, [120, RD, 40], [10, RD, 114]],
                       dest=east15, state="running", look="terrorist", clothes=2, speed=2),
                *street_life("passerby", [(NEAR_W, 0.3, None), (NEAR_E, 1.5, None), (AVENUE, 2.6, [-6.5, SW, 120])]),
                *wanderers("wanderer", [[-40, SW, 28.5], [45, SW, 15.5]])],
    completionTargets=["abductor1", "abductor2"],
    intro=intro([0, 1, 80], (-40, 30, 40)))

# 16 PABLO: the man in the green shirt walks the near street among the passers-by to his car.
car16 = [62, SW, 28.5]
M[16] = dict(
    characters=[walker("pablo", [[-70, SW, 28.5], [-20, SW, 28.5], [20, SW, 28.5], car16, [80, SW, 15.5],
                                 [-70, SW, 15.5]],
                       dest=car16, look="green", start=1.0),
                *street_life("passerby", [(NEAR_LONG, 0.2, None), (NEAR_LONG, 1.1, None), (NEAR_W, 0.6, None),
                                          (NEAR_E, 1.6, None), (AVENUE_NEAR, 0.4, None),
                                          (NEAR_LONG, 2.4, NEAR_WEST_END), (NEAR_E, 3.2, None)]),
                onlooker("waiting1", [-12, SW, 29], 160, [[-40, SW, 28.5], [-90, SW, 28.5]], clothes=4),
                *wanderers("wanderer", [[0, SW, 28.5], [-45, SW, 15.5], [40, SW, 22]])],
    completionTargets=["pablo"],
    intro=intro([-20, 1, 28], (40, 25, 60)))

# 17 SNIPER OUTPOST: a sniper guards the outpost from its west side.
M[17] = dict(
    characters=[stander("outpostSniper", [104, GND, 214], 200, **soldier(look="guard"))],
    completionTargets=["outpostSniper"],
    intro=intro([104, 2, 214], (80, 40, 150)))

# 18 OUTPOST SECURITY: two guards walk their rounds on the outpost's west side to their posts.
M[18] = dict(
    characters=[walker("outpostGuard1", [[88, GND, 176], [92, GND, 186], [97, GND, 197], [86, GND, 190]], [97, GND, 197],
                       **soldier(look="guard", soldierType="stopper")),
                walker("outpostGuard2", [[116, GND, 236], [110, GND, 228], [103, GND, 212], [112, GND, 220]],
                       [103, GND, 212], **soldier(look="guard", soldierType="runner"))],
    completionTargets=["outpostGuard1", "outpostGuard2"],
    intro=intro([98, 1, 200], (70, 30, 150)))

# 19 DRUG DEAL: the drug lord, in a dark suit, walks along Front Street to his buyer; his guard
# comes with him and keeps watch.
deal19 = [-13, SW, 66.5]
M[19] = dict(
    characters=[walker("drugLord", [[-60, SW, 66.5], [-30, SW, 66.5], deal19, [10, SW, 53.5], [-60, SW, 53.5]],
                       dest=deal19, look="agent", clothes=1),
                walker("drugGuard", [[-64, RD, 63], [-34, RD, 63], [-16, RD, 63], [10, RD, 57], [-64, RD, 57]],
                       dest=[-16, RD, 63], **soldier(look="guard")),
                stander("buyer", [-11.5, SW, 67.2], 240, kind="civilian", state="idle", clothes=5,
                        path=path([[-11.5, SW, 67.2], [-6.5, SW, 80], [-6.5, SW, 130], [-6, SW, 131]], moving=False),
                        destination=[-6.5, SW, 130]),
                *street_life("passerby", [(AVENUE_NEAR, 0.9, None), (NEAR_W, 2.0, None)]),
                *wanderers("wanderer", [[15, SW, 60]])],
    completionTargets=["drugLord", "drugGuard"],
    intro=intro([-13, 1, 66], (-40, 30, 30)))

# 20 LAST CALL PART 2: Sergio Krug walks the near street with his phone to his ear, to his car.
car20 = [-60, SW, 15.5]
M[20] = dict(
    characters=[walker("sergioKrug", [[40, SW, 15.5], [0, SW, 15.5], car20, [-70, SW, 28.5], [40, SW, 28.5]],
                       dest=car20, state="talking", look="agent", item="phone", start=0.1),
                *street_life("passerby", [(NEAR_LONG, 0.9, None), (AVENUE_NEAR, 0.1, None), (NEAR_E, 0.5, None),
                                          (NEAR_W, 2.5, [-70, SW, 28.5])]),
                *wanderers("wanderer", [[20, SW, 28.5], [-25, SW, 28.5]])],
    completionTargets=["sergioKrug"],
    intro=intro([30, 1, 16], (50, 25, 60)))

# 21 ENEMY ALERTED: the outpost knows the player is there: its guards are up from the start and
# shoot back.
M[21] = dict(
    characters=[walker("alertedGuard1", [[90, GND, 180], [94, GND, 188], [99, GND, 200], [88, GND, 192]],
                       [94, GND, 188], **soldier(look="guard", soldierType="stopper")),
                walker("alertedGuard2", [[104, GND, 216], [110, GND, 226], [114, GND, 234], [104, GND, 228]],
                       [110, GND, 226], **soldier(look="guard", soldierType="runner"))],
    completionTargets=["alertedGuard1", "alertedGuard2"],
    intro=intro([100, 1, 205], (70, 30, 150)))

# 22 THE INFORMENT: our informant kneels in the boiler yard; two enemies walk up and hold him at
# gunpoint.
informant22 = [-150, GND, 96]
def captor22(name, pts, dest, kind, clothes=0):
    return walker(name, pts, dest=dest, **soldier(look="terrorist", soldierType=kind, clothes=clothes,
                                                  lookingDirection=informant22))
M[22] = dict(
    characters=[captor22("informentCaptor1", [[-176, GND, 84], [-162, GND, 90], [-155, GND, 94], [-170, GND, 96]],
                         [-155, GND, 94], "stopper"),
                captor22("informentCaptor2", [[-128, GND, 84], [-138, GND, 92], [-145, GND, 97], [-132, GND, 96]],
                         [-145, GND, 97], "", clothes=1),
                hostage("informent", informant22, 170, [[-150, GND, 80], [-120, GND, 74], [-102, GND, 72]], clothes=4)],
    completionTargets=["informentCaptor1", "informentCaptor2"],
    intro=intro([-150, 1, 96], (-110, 30, 50)))

# 23 THE LAST STAND: three guards remain in the ruined outpost: one runs for cover, one holds his
# ground, one walks his round.
M[23] = dict(
    characters=[walker("lastGuard1", [[86, GND, 176], [90, GND, 182], [93, GND, 188], [87, GND, 184]], [93, GND, 188],
                       **soldier(look="guard", soldierType="runner")),
                stander("lastGuard2", [106, GND, 222], 200, **soldier(look="guard", soldierType="stopper")),
                walker("lastGuard3", [[100, GND, 204], [104, GND, 214], [98, GND, 206], [96, GND, 198]], None,
                       **soldier(look="soldier"))],
    completionTargets=["lastGuard1", "lastGuard2", "lastGuard3"],
    intro=intro([98, 1, 205], (80, 35, 150)))

# 24 REMOTE DETONATION: Sean Morgan walks across the east yard with a detonator in his hand,
# towards the chemical tanks.
dest24 = [140, GND, 126]
M[24] = dict(
    characters=[walker("seanMorgan", [[178, GND, 64], [160, GND, 74], [150, GND, 100], dest24, [162, GND, 150],
                                      [182, GND, 110]],
                       dest=dest24, look="terrorist", clothes=5, item="detonator"),
                passerby("worker1", EAST_YARD, 1.8, 1),
                *street_life("passerby", [(NEAR_LONG, 0.7, None), (NEAR_E, 1.9, None), (AVENUE_NEAR, 2.5, None)]),
                *wanderers("wanderer", [[30, SW, 28.5]])],
    completionTargets=["seanMorgan"],
    intro=intro([150, 1, 100], (100, 30, 40)))

# 25 STOPPING THE ALARM: the player is found out: a guard on the rooftop keeps him pinned down while
# another runs down the avenue to raise the alarm.
alarm25 = [-6.5, SW, 64]
M[25] = dict(
    characters=[stander("alarmGunner", [-60, ROOF_W60, 74.5], 170, **soldier(look="guard", soldierType="stopper")),
                walker("alarmRunner", [[-3, RD, 120], [-3, RD, 90], [-5, RD, 70], alarm25, [-12, SW, 60],
                                       [-10, RD, 130]],
                       dest=alarm25, **soldier(look="guard", soldierType="runner"))],
    completionTargets=["alarmRunner", "alarmGunner"],
    m25="alarmGunner",
    intro=intro([-4, 2, 100], (-20, 35, 60)))

# 26 FOLLOWING HOSTAGE: a hostage has hidden on the avenue; two abductors come down after him.
hostage26 = [-7.5, SW, 112]
M[26] = dict(
    characters=[walker("follower1", [[-6, SW, 176], [-6, SW, 150], [-6.5, SW, 114], [-12, SW, 170]], [-6.5, SW, 114],
                       look="terrorist"),
                walker("follower2", [[6, SW, 186], [4, SW, 150], [-5.5, SW, 113.5], [8, SW, 176]], [-5.5, SW, 113.5],
                       look="terrorist", clothes=2),
                hostage("hostage", hostage26, 10, [[-6.5, SW, 90], [-6.5, SW, 40], [-30, SW, 28.5]], clothes=3),
                *street_life("passerby", [(NEAR_W, 0.4, None), (NEAR_E, 2.0, None)])],
    completionTargets=["follower1", "follower2"],
    intro=intro([-6, 1, 130], (20, 30, 80)))

# 27 TWO BOMBERS: each walks to his own spot with a detonator: one to the bus stop on the near
# street, one to the middle of Front Street.
bomb27a = [-36, SW, 28.5]
bomb27b = [12, SW, 66.5]
M[27] = dict(
    characters=[walker("bomber1", [[-100, SW, 28.5], [-70, SW, 28.5], bomb27a, [0, SW, 15.5], [-100, SW, 15.5]],
                       dest=bomb27a, look="terrorist", item="detonator"),
                walker("bomber2", [[-50, SW, 66.5], [-20, SW, 66.5], bomb27b, [40, SW, 53.5], [-50, SW, 53.5]],
                       dest=bomb27b, look="terrorist", clothes=3, item="detonator"),
                onlooker("waiting1", [-34, SW, 29.2], 170, [[-60, SW, 28.5], [-90, SW, 28.5]], clothes=1),
                onlooker("waiting2", [-38.5, SW, 29.4], 190, [[-20, SW, 28.5], [-8, SW, 40], [-6.5, SW, 90]], clothes=6),
                *street_life("passerby", [(FRONT_FAR, 0.4, None), (NEAR_E, 2.3, NEAR_EAST_END), (AVENUE_NEAR, 1.0, None)]),
                *wanderers("wanderer", [[20, SW, 15.5]])],
    completionTargets=["bomber1", "bomber2"],
    intro=intro([-10, 2, 45], (0, 45, 40)))

# 28 THREE TERRORISTS: three gunmen cross town, each to his own place: down the avenue, and along the
# near street from either end.
def gunman28(name, pts, dest, kind, look="terrorist", clothes=0):
    return walker(name, pts, dest=dest, **soldier(soldierType=kind, look=look, clothes=clothes))
M[28] = dict(
    characters=[gunman28("gunman1", [[-1, RD, 130], [-1, RD, 80], [-1, RD, 40], [4, RD, 60], [3, RD, 130]],
                         [-1, RD, 40], "runner"),
                gunman28("gunman2", [[-120, RD, 20], [-60, RD, 20], [-30, RD, 20], [-60, RD, 24], [-120, RD, 24]],
                         [-30, RD, 20], "stopper"),
                gunman28("gunman3", [[120, RD, 24], [60, RD, 24], [30, RD, 24], [60, RD, 20], [120, RD, 20]],
                         [30, RD, 24], "", look="soldier"),
                *street_life("passerby", [(NEAR_W, 1.7, [-70, SW, 15.5]), (NEAR_E, 0.8, NEAR_EAST_END),
                                          (AVENUE_NEAR, 2.2, None)]),
                *wanderers("wanderer", [[-10, SW, 15.5], [15, SW, 28.5]])],
    completionTargets=["gunman1", "gunman2", "gunman3"],
    intro=intro([0, 2, 60], (50, 40, 50)))

# 29 BOMBER AND SNIPERS: a bomber walks across the east yard to plant his bomb at the tanks; two
# snipers cover him from the container stacks.
plant29 = [140, GND, 124]
M[29] = dict(
    characters=[stander("coverSniper1", [118, CONTAINER_TOP, 96], 220, **soldier(look="terrorist")),
                stander("coverSniper2", [104, CONTAINER_TOP, 84], 200, **soldier(look="terrorist", clothes=1)),
                walker("plantingBomber", [[180, GND, 66], [158, GND, 78], [148, GND, 104], plant29, [170, GND, 140],
                                          [184, GND, 100]],
                       dest=plant29, look="terrorist", clothes=4, item="detonator")],
    completionTargets=["coverSniper1", "coverSniper2", "plantingBomber"],
    m29_1="coverSniper1", m29_2="coverSniper2",
    intro=intro([130, 4, 100], (100, 40, 50)))

# 30 THE BOSS: Mr. Victor's car comes down the avenue and drops him off at Front Street; his guards
# hold the crossing while he makes off west along Front Street.
stop30 = [-2.5, RD, 50]
escape30 = [-26, SW, 66.5]
M[30] = dict(
    characters=[walker("boss", [[-6.5, SW, 50], [-7, SW, 60], [-12, SW, 66.5], escape30, [-30, SW, 53.5],
                                [-8, SW, 44]],
                       dest=escape30, look="boss"),
                stander("bossGuard1", [-10, RD, 60], 170, **soldier(look="guard", soldierType="stopper")),
                stander("bossGuard2", [12, RD, 61], 190, **soldier(look="guard", soldierType="stopper")),
                stander("bossGuard3", [-6, SW, 42], 160, **soldier(look="soldier", soldierType="stopper")),
                stander("bossGuard4", [-13, ROOF_M18, 74.2], 200, **soldier(look="soldier", soldierType="stopper")),
                onlooker("waiting1", [20, SW, 15.8], 0, [[40, SW, 15.5], [90, SW, 15.5]], clothes=5),
                onlooker("waiting2", [15, SW, 67], 200, [[28, SW, 66.5], [60, SW, 66.5]], clothes=1),
                *street_life("passerby", [(NEAR_E, 0.8, NEAR_EAST_END), (NEAR_W, 2.5, [-70, SW, 15.5]),
                                          (AVENUE_NEAR, 1.8, None), (FRONT_NEAR, 0.2, None)]),
                *wanderers("wanderer", [[30, SW, 28.5], [-40, SW, 15.5]])],
    completionTargets=["bossGuard1", "bossGuard2", "bossGuard3", "bossGuard4", "boss"],
    bossCar={"start": [-2.5, RD, 140], "yaw": 180, "stop": stop30, "client": "boss"},
    intro=intro([0, 1, 52], (-80, 35, 40)))

def main():
    for n, m in sorted(M.items()):
        doc = {"mission": n, **m}
        with open(os.path.join(OUT, f"m{n:02d}.json"), "w") as f:
            json.dump(doc, f, indent=1)
            f.write("\n")
    print("wrote", len(M), "missions")


# The helpers above also set up the regions' levels (make_trainyard.py imports them).
if __name__ == "__main__":
    main()
