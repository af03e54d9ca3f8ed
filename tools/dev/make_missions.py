#!/usr/bin/env python3
"""Writes assets/missions/m04.json ... m30.json: the level designer's sheet for chapter 1.

Each mission is set up from its briefing on the town of assets/world.json. Run it again after
changing a mission here; the JSON files are what the game reads.
"""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "missions")
EYE = [0, 21.7, 5.5]  # the sniper's vantage point: soldiers who shoot face it
SW = 0.22   # sidewalk top
RD = 0.1    # road top


def walker(name, waypoints, dest=None, speed=1, tangent=2, **kw):
    c = {"name": name, "kind": kw.pop("kind", "target"), "characterClass": kw.pop("cls", 1),
         "state": kw.pop("state", "walking"), "look": kw.pop("look", "civilian"),
         "path": {"waypoints": waypoints, "tangentLengths": tangent, "speed": speed,
                  "moving": kw.pop("moving", True)}}
    if "start" in kw:
        c["path"]["startTime"] = kw.pop("start")
    if dest is not None:
        c["destination"] = dest
    c.update(kw)
    return c


def stander(name, pos, yaw=180, **kw):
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


def civilians(prefix, routes):
    out = []
    for i, (pts, start) in enumerate(routes):
        out.append(walker(f"{prefix}{i + 1}", pts, kind="civilian", clothes=(i * 3 + 1) % 6, start=start))
    return out


FRONT_NEAR = [[-60, SW, 53.5], [60, SW, 53.5], [64, SW, 66.5], [-64, SW, 66.5]]     # a loop round Front St
FRONT_FAR = [[70, SW, 66.5], [-70, SW, 66.5], [-74, SW, 53.5], [74, SW, 53.5]]
CANAL = [[-70, SW, 143.5], [70, SW, 143.5], [70, SW, 156.5], [-70, SW, 156.5]]
AVENUE0 = [[6.5, SW, 70], [6.5, SW, 140], [-6.5, SW, 140], [-6.5, SW, 70]]
PLAZA = [[30, SW, 96], [48, SW, 98], [48, SW, 116], [30, SW, 114]]


def intro(target, far=(60, 35, 20)):
    tx, ty, tz = target
    return [
        {"time": 0, "position": [far[0], far[1], far[2]], "lookAt": [tx, ty, tz]},
        {"time": 3, "position": [(tx + EYE[0]) / 2, 12, (tz + EYE[2]) / 2 - 10], "lookAt": [tx, ty + 1, tz]},
        {"time": 5, "position": EYE, "lookAt": [tx, ty + 1, tz]},
    ]


M = {}

# 4 BOILER BOMB: a man walks to the crate at the middle boiler, works, and runs off if left alone.
crate4 = [-114, SW, 103.5]
escape4 = [-150, SW, 80]
M[4] = dict(
    characters=[walker("boilerBomber", [[-60, SW, 66.5], [-100, SW, 70], crate4, [-136, SW, 110], escape4,
                                        [-110, SW, 66.5]],
                       dest=crate4, look="terrorist", clothes=2, item="detonator"),
                *civilians("passerby", [(FRONT_FAR, 0.5), (AVENUE0, 1.2)])],
    completionTargets=["boilerBomber"],
    bomb={"worker": "boilerBomber", "crate": [-114, 0.1, 105], "escape": escape4},
    intro=intro([-114, 1, 104], (-40, 40, 20)))

# 5 PICKPOCKET: running away along Front Street towards the edge of town, among the people he robbed.
escape5 = [150, SW, 66.5]
M[5] = dict(
    characters=[walker("pickpocket", [[-40, SW, 66.5], [20, SW, 66.5], [90, SW, 66.5], escape5, [150, SW, 53.5],
                                      [-40, SW, 53.5]],
                       dest=escape5, state="running", look="terrorist", clothes=3, speed=2),
                *civilians("passerby", [(FRONT_NEAR, 0.4), (FRONT_FAR, 1.3), (FRONT_NEAR, 2.6), (AVENUE0, 0.2),
                                        (PLAZA, 1.0)])],
    completionTargets=["pickpocket"],
    intro=intro([-40, 1, 66]))

# 6 ARMED PATROLLING: three armed men walk Canal Street towards the barrier (radius 3 fails).
barrier6 = [-41, RD, 150]
def patrol6(name, x0, z, kind):
    return walker(name, [[x0, RD, z], [(x0 + barrier6[0]) / 2, RD, z], [barrier6[0], RD, z], [-70, RD, z],
                         [-70, RD, z + 3], [x0, RD, z + 3]],
                  dest=barrier6, **soldier(soldierType=kind))
M[6] = dict(
    characters=[patrol6("patrol1", 40, 147, "runner"), patrol6("patrol2", 52, 150, "stopper"),
                patrol6("patrol3", 64, 153, "")],
    completionTargets=["patrol1", "patrol2", "patrol3"],
    intro=intro([20, 1, 150], (80, 30, 100)))

# 7 ROOFTOPS: two snipers on the rooftops of the apartment blocks.
M[7] = dict(
    characters=[stander("rooftopSniper1", [-18, 18.0, 76], 180, **soldier(look="terrorist")),
                stander("rooftopSniper2", [60, 13.0, 76], 200, **soldier(look="terrorist", clothes=1)),
                *civilians("passerby", [(FRONT_NEAR, 0.8), (CANAL, 1.5)])],
    completionTargets=["rooftopSniper1", "rooftopSniper2"],
    intro=intro([20, 15, 78], (0, 45, 40)))

# 8 FACTORY: three shooters take positions round the factory's front.
def guard_walk(name, pts, dest, **kw):
    return walker(name, pts, dest=dest, **soldier(**kw))
M[8] = dict(
    characters=[guard_walk("factoryShooter1", [[-20, SW, 170], [-30, SW, 180], [-40, SW, 190], [-20, SW, 176]],
                           [-40, SW, 190], soldierType="stopper"),
                guard_walk("factoryShooter2", [[10, SW, 168], [0, SW, 178], [-8, SW, 170]], [0, SW, 178],
                           soldierType="runner", look="terrorist"),
                guard_walk("factoryShooter3", [[30, SW, 172], [40, SW, 184], [24, SW, 178]], [40, SW, 184],
                           soldierType="")],
    completionTargets=["factoryShooter1", "factoryShooter2", "factoryShooter3"],
    intro=intro([0, 2, 180], (40, 40, 120)))

# 9 SUSPICION: a rogue agent paces round the road blocks, then goes to them.
block9 = [33, RD, 60]
M[9] = dict(
    characters=[walker("rogueAgent", [[20, SW, 66.5], [45, SW, 66.5], [45, RD, 60], block9, [20, RD, 60]],
                       dest=block9, look="agent", start=0.2),
                *civilians("passerby", [(FRONT_NEAR, 0.1), (FRONT_FAR, 2.0), (AVENUE0, 0.6)])],
    completionTargets=["rogueAgent"],
    intro=intro([33, 1, 60], (70, 30, 30)))

# 10 Chemical Containers: three armed men make for the tanks.
def chem10(name, pts, dest, kind, look="terrorist"):
    return walker(name, pts, dest=dest, **soldier(soldierType=kind, look=look))
M[10] = dict(
    characters=[chem10("chemMan1", [[110, SW, 70], [110, SW, 100], [110, SW, 122], [94, SW, 122], [94, SW, 70]],
                       [110, SW, 122], "runner"),
                chem10("chemMan2", [[125, SW, 70], [125, SW, 100], [124, SW, 121], [140, SW, 120], [140, SW, 70]],
                       [124, SW, 121], "stopper", "soldier"),
                chem10("chemMan3", [[96, SW, 90], [96, SW, 112], [100, SW, 122], [90, SW, 110]],
                       [100, SW, 122], "")],
    completionTargets=["chemMan1", "chemMan2", "chemMan3"],
    intro=intro([118, 2, 110], (60, 35, 60)))

# 11 SUICIDE BOMBER: works at the bomb by the containers, then runs off.
crate11 = [111, SW, 74]
escape11 = [150, SW, 74]
M[11] = dict(
    characters=[walker("suicideBomber", [[70, SW, 66.5], [95, SW, 70], crate11, [130, SW, 74], escape11,
                                         [120, SW, 66.5]],
                       dest=crate11, look="terrorist", clothes=4, item="detonator"),
                *civilians("passerby", [(FRONT_NEAR, 1.1), (AVENUE0, 2.2)])],
    completionTargets=["suicideBomber"],
    bomb={"worker": "suicideBomber", "crate": [111, 0.1, 76], "escape": escape11},
    intro=intro([111, 1, 75], (60, 30, 40)))

# 12 SNIPERS ON BOILERS: two snipers on the boilers' catwalks.
M[12] = dict(
    characters=[stander("boilerSniper1", [-132, 13.65, 90.2], 160, **soldier()),
                stander("boilerSniper2", [-108, 13.65, 90.2], 200, **soldier(look="terrorist"))],
    completionTargets=["boilerSniper1", "boilerSniper2"],
    intro=intro([-120, 13, 96], (-70, 40, 40)))

# 13 HOSTAGE SITUATION: three gunmen round a kneeling civilian on the plaza.
M[13] = dict(
    characters=[stander("captor1", [35, SW, 104], 220, **soldier(look="terrorist", soldierType="stopper")),
                stander("captor2", [42, SW, 104.5], 150, **soldier(look="terrorist", clothes=1)),
                stander("captor3", [38.5, SW, 110], 0, **soldier(soldierType="runner")),
                walker("hostage", [[38.5, SW, 106.5], [30, SW, 96], [6.5, SW, 96], [6.5, SW, 70]], kind="civilian",
                       state="hostage", moving=False, dest=[6.5, SW, 72], clothes=2)],
    completionTargets=["captor1", "captor2", "captor3"],
    intro=intro([38.5, 1, 106], (70, 30, 70)))

# 14 FACTORY SITUATION: two armed men walk up to the factory door.
door14 = [0, SW, 183]
M[14] = dict(
    characters=[guard_walk("factoryIntruder1", [[-30, SW, 160], [-10, SW, 170], door14, [-30, SW, 176]], door14,
                           look="terrorist"),
                guard_walk("factoryIntruder2", [[30, SW, 158], [12, SW, 168], [2, SW, 182], [30, SW, 170]],
                           [2, SW, 182])],
    completionTargets=["factoryIntruder1", "factoryIntruder2"],
    intro=intro([0, 2, 180], (-50, 35, 120)))

# 15 RUNNING SCARED: two abductors run for the edge of town along Canal Street.
edge15 = [165, RD, 150]
M[15] = dict(
    characters=[walker("abductor1", [[-80, RD, 148], [40, RD, 148], edge15, [165, RD, 156], [-80, RD, 156]],
                       dest=edge15, state="running", look="terrorist", speed=2),
                walker("abductor2", [[-95, RD, 152], [30, RD, 152], [164, RD, 152], [164, RD, 146], [-95, RD, 146]],
                       dest=[164, RD, 152], state="running", look="terrorist", clothes=2, speed=2),
                *civilians("passerby", [(CANAL, 0.3), (AVENUE0, 1.5)])],
    completionTargets=["abductor1", "abductor2"],
    intro=intro([0, 1, 150], (-60, 30, 100)))

# 16 PABLO: the man in the green shirt among the passers-by on Front Street.
dest16 = [-74, SW, 120]
M[16] = dict(
    characters=[walker("pablo", [[40, SW, 66.5], [-20, SW, 66.5], [-74, SW, 70], dest16, [-74, SW, 140],
                                 [-20, SW, 53.5]],
                       dest=dest16, look="green"),
                *civilians("passerby", [(FRONT_NEAR, 0.2), (FRONT_NEAR, 1.0), (FRONT_FAR, 0.6), (FRONT_FAR, 1.6),
                                        (AVENUE0, 0.4), (PLAZA, 2.0)])],
    completionTargets=["pablo"],
    intro=intro([20, 1, 66], (60, 25, 30)))

# 17 SNIPER OUTPOST: a sniper on the outpost's watchtower.
M[17] = dict(
    characters=[stander("outpostSniper", [112, 8.5, 177], 200, **soldier(look="guard"))],
    completionTargets=["outpostSniper"],
    intro=intro([112, 9, 178], (80, 40, 120)))

# 18 OUTPOST SECURITY: two guards walk their rounds to their posts.
M[18] = dict(
    characters=[guard_walk("outpostGuard1", [[104, SW, 170], [128, SW, 172], [132, SW, 186], [104, SW, 184]],
                           [132, SW, 186], look="guard", soldierType="stopper"),
                guard_walk("outpostGuard2", [[110, SW, 200], [136, SW, 200], [140, SW, 218], [112, SW, 210]],
                           [140, SW, 218], look="guard", soldierType="runner")],
    completionTargets=["outpostGuard1", "outpostGuard2"],
    intro=intro([120, 1, 190], (70, 30, 140)))

# 19 DRUG DEAL: the drug lord walks to the deal by the park; his guard takes his place beside it.
deal19 = [-92, SW, 160]
M[19] = dict(
    characters=[walker("drugLord", [[-40, SW, 156.5], [-70, SW, 156.5], deal19, [-110, SW, 160], [-60, SW, 143.5]],
                       dest=deal19, look="boss"),
                walker("drugGuard", [[-46, SW, 143.5], [-75, SW, 150], [-95, SW, 156], [-60, SW, 156.5]],
                       dest=[-95, SW, 156], **soldier(look="guard")),
                stander("buyer", [-96, SW, 162], 140, kind="civilian", state="idle", clothes=5),
                *civilians("passerby", [(CANAL, 0.9)])],
    completionTargets=["drugLord", "drugGuard"],
    intro=intro([-90, 1, 158], (-40, 30, 110)))

# 20 LAST CALL PART 2: Sergio Krug walks along the street with his phone to his ear.
dest20 = [-80, SW, 72]
M[20] = dict(
    characters=[walker("sergioKrug", [[30, SW, 66.5], [-40, SW, 66.5], dest20, [-86, SW, 90], [-20, SW, 53.5]],
                       dest=dest20, state="talking", look="agent", item="phone"),
                *civilians("passerby", [(FRONT_FAR, 0.9), (AVENUE0, 0.1), (PLAZA, 0.5)])],
    completionTargets=["sergioKrug"],
    intro=intro([10, 1, 66], (50, 25, 30)))

# 21 ENEMY ALERTED: the outpost knows the player is there: the alarm is up from the start.
M[21] = dict(
    characters=[guard_walk("alertedGuard1", [[104, SW, 170], [118, SW, 176], [126, SW, 170]], [118, SW, 176],
                           look="guard", soldierType="stopper"),
                guard_walk("alertedGuard2", [[136, SW, 184], [128, SW, 192], [140, SW, 200]], [128, SW, 192],
                           look="guard", soldierType="runner")],
    completionTargets=["alertedGuard1", "alertedGuard2"],
    intro=intro([122, 1, 182], (70, 30, 130)))

# 22 THE INFORMENT: two enemies guard our kneeling informant by the warehouses.
M[22] = dict(
    characters=[guard_walk("informentCaptor1", [[-125, SW, 150], [-120, SW, 156.5], [-112, SW, 150]],
                           [-120, SW, 156.5], look="terrorist", soldierType="stopper"),
                guard_walk("informentCaptor2", [[-100, SW, 150], [-104, SW, 157], [-96, SW, 152]],
                           [-104, SW, 157], look="terrorist", clothes=1),
                stander("informent", [-112, SW, 159], 180, kind="civilian", state="hostage", clothes=4,
                        path={"waypoints": [[-112, SW, 159], [-88, SW, 156.5], [-88, SW, 100], [-88, SW, 70]],
                              "tangentLengths": 2, "speed": 1, "moving": False},
                        destination=[-88, SW, 72])],
    completionTargets=["informentCaptor1", "informentCaptor2"],
    intro=intro([-112, 1, 157], (-60, 30, 110)))

# 23 THE LAST STAND: three guards left in the ruined outpost; the runners take cover positions.
M[23] = dict(
    characters=[guard_walk("lastGuard1", [[100, SW, 172], [112, SW, 168], [118, SW, 174]], [112, SW, 168],
                           look="guard", soldierType="runner"),
                stander("lastGuard2", [126, SW, 212], 200, **soldier(look="guard", soldierType="stopper")),
                guard_walk("lastGuard3", [[140, SW, 186], [132, SW, 180], [144, SW, 176]], [132, SW, 180],
                           look="soldier", soldierType="")],
    completionTargets=["lastGuard1", "lastGuard2", "lastGuard3"],
    intro=intro([120, 1, 190], (80, 35, 140)))

# 24 REMOTE DETONATION: Sean Morgan walks with a detonator towards the chemical tanks.
dest24 = [100, SW, 121]
M[24] = dict(
    characters=[walker("seanMorgan", [[40, SW, 66.5], [80, SW, 66.5], [92, SW, 90], dest24, [92, SW, 140],
                                      [72, SW, 100]],
                       dest=dest24, look="terrorist", clothes=5, item="detonator"),
                *civilians("passerby", [(FRONT_NEAR, 0.7), (FRONT_FAR, 1.9), (AVENUE0, 2.5)])],
    completionTargets=["seanMorgan"],
    intro=intro([80, 1, 70], (60, 30, 20)))

# 25 STOPPING THE ALARM: one guard keeps the player pinned down, the other runs for the alarm.
alarm25 = [-20, SW, 143.5]
M[25] = dict(
    characters=[stander("alarmGunner", [-60, 12.0, 126], 200, **soldier(look="guard", soldierType="stopper")),
                walker("alarmRunner", [[-70, SW, 143.5], [-45, SW, 143.5], alarm25, [10, SW, 156.5],
                                       [-70, SW, 156.5]],
                       dest=alarm25, **soldier(look="guard", soldierType="runner"))],
    completionTargets=["alarmGunner", "alarmRunner"],
    m25="alarmGunner",
    intro=intro([-40, 6, 140], (-20, 35, 100)))

# 26 FOLLOWING HOSTAGE: two abductors close in on a kneeling hostage in the plaza.
hostage26 = [40, SW, 108]
M[26] = dict(
    characters=[walker("follower1", [[6.5, SW, 90], [20, SW, 100], hostage26, [50, SW, 120], [6.5, SW, 120]],
                       dest=hostage26, look="terrorist"),
                walker("follower2", [[70, SW, 96], [56, SW, 102], [41, SW, 109], [56, SW, 118], [70, SW, 118]],
                       dest=[41, SW, 109], look="terrorist", clothes=2),
                stander("hostage", [40.5, SW, 110], 180, kind="civilian", state="hostage", clothes=3,
                        path={"waypoints": [[40.5, SW, 110], [30, SW, 114], [6.5, SW, 114], [6.5, SW, 140]],
                              "tangentLengths": 2, "speed": 1, "moving": False},
                        destination=[6.5, SW, 138])],
    completionTargets=["follower1", "follower2"],
    intro=intro([40, 1, 108], (70, 30, 70)))

# 27 TWO BOMBERS: each walks to his own spot with a detonator.
bomb27a = [-100, SW, 72]
bomb27b = [92, SW, 140]
M[27] = dict(
    characters=[walker("bomber1", [[-30, SW, 66.5], [-70, SW, 66.5], bomb27a, [-100, SW, 53.5], [-30, SW, 53.5]],
                       dest=bomb27a, look="terrorist", item="detonator"),
                walker("bomber2", [[75, SW, 80], [75, SW, 120], bomb27b, [92, SW, 150], [72, SW, 150]],
                       dest=bomb27b, look="terrorist", clothes=3, item="detonator"),
                *civilians("passerby", [(FRONT_FAR, 0.4), (CANAL, 2.3)])],
    completionTargets=["bomber1", "bomber2"],
    intro=intro([0, 2, 90], (0, 45, 40)))

# 28 THREE TERRORISTS: three gunmen cross town, each to his own place.
M[28] = dict(
    characters=[guard_walk("gunman1", [[-40, RD, 58], [-75, RD, 60], [-80, RD, 100], [-60, RD, 60]],
                           [-80, RD, 100], look="terrorist", soldierType="runner"),
                guard_walk("gunman2", [[20, RD, 150], [60, RD, 150], [80, RD, 180], [60, RD, 155]],
                           [80, RD, 180], look="terrorist", soldierType="stopper"),
                guard_walk("gunman3", [[0, RD, 100], [0, RD, 130], [0, RD, 145], [-2, RD, 110]],
                           [0, RD, 145], look="soldier", soldierType=""),
                *civilians("passerby", [(FRONT_NEAR, 1.7), (CANAL, 0.8)])],
    completionTargets=["gunman1", "gunman2", "gunman3"],
    intro=intro([0, 2, 110], (50, 40, 50)))

# 29 BOMBER AND SNIPERS: a bomber plants the bomb by the tanks; two snipers cover him from the roofs.
plant29 = [116, SW, 122]
M[29] = dict(
    characters=[stander("coverSniper1", [64, 17.0, 104], 220, **soldier(look="terrorist")),
                stander("coverSniper2", [-30, 14.0, 100], 160, **soldier(look="terrorist", clothes=1)),
                walker("plantingBomber", [[80, SW, 66.5], [92, SW, 80], [108, SW, 110], plant29, [140, SW, 120],
                                          [92, SW, 100]],
                       dest=plant29, look="terrorist", clothes=4, item="detonator")],
    completionTargets=["coverSniper1", "coverSniper2", "plantingBomber"],
    m29_1="coverSniper1", m29_2="coverSniper2",
    intro=intro([60, 10, 110], (20, 45, 60)))

# 30 THE BOSS: the boss's car drops him off on Canal Street; his guards hold the road.
stop30 = [20, RD, 148]
escape30 = [-60, SW, 156.5]
M[30] = dict(
    characters=[walker("boss", [[20, SW, 156.5], [-20, SW, 156.5], escape30, [-60, SW, 170], [20, SW, 170]],
                       dest=escape30, look="boss"),
                stander("bossGuard1", [10, RD, 146], 190, **soldier(look="guard", soldierType="stopper")),
                stander("bossGuard2", [30, RD, 152], 170, **soldier(look="guard", soldierType="stopper")),
                guard_walk("bossGuard3", [[-10, SW, 143.5], [-30, SW, 143.5], [-20, SW, 130]], [-30, SW, 143.5],
                           look="soldier", soldierType="runner"),
                guard_walk("bossGuard4", [[50, SW, 143.5], [40, SW, 156.5], [60, SW, 156.5]], [40, SW, 156.5],
                           look="soldier", soldierType="stopper")],
    completionTargets=["bossGuard1", "bossGuard2", "bossGuard3", "bossGuard4", "boss"],
    bossCar={"start": [160, RD, 148], "yaw": -90, "stop": stop30, "client": "boss"},
    intro=intro([20, 1, 150], (80, 35, 110)))

for n, m in sorted(M.items()):
    doc = {"mission": n, **m}
    with open(os.path.join(OUT, f"m{n:02d}.json"), "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")
print("wrote", len(M), "missions")
