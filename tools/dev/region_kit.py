"""What the region makers share: a piece of a region's map, a place's arrival rule, the intro's
three camera keys and the writing of a region's files. Imported by make_trainyard.py,
make_ship.py and make_city.py."""

import json
import os


def piece(type_, at, yaw=0, **kw):
    return {"type": type_, "at": at, "yaw": yaw, **kw}


def arrival(radius, stop=False, fail=False, state="", **kw):
    rule = {"radius": radius}
    if stop:
        rule["stop"] = True
    if fail:
        rule["fail"] = True
    if state:
        rule["state"] = state
    rule.update(kw)
    return rule


def intro(target, far, eye, rise=8, lowest=10, back=8):
    """From `far` to the vantage point `eye`, over the target: half way there the camera is `rise`
    above it (never under `lowest`) and `back` short of the middle."""
    tx, ty, tz = target
    return [
        {"time": 0, "position": list(far), "lookAt": [tx, ty, tz]},
        {"time": 3, "position": [(tx + eye[0]) / 2, max(ty + rise, lowest), (tz + eye[2]) / 2 - back],
         "lookAt": [tx, ty + 1, tz]},
        {"time": 5, "position": eye, "lookAt": [tx, ty + 1, tz]},
    ]


def write_region(out, region, title, world, levels, **every_level):
    """Writes `world.json` and `levelNN.json` for each of `levels` (number -> set-up) into `out`;
    `every_level` goes into each level's file."""
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "world.json"), "w") as f:
        json.dump(world, f, indent=1)
        f.write("\n")
    for n, level in sorted(levels.items()):
        doc = {"region": region, "level": n, **every_level, **level}
        with open(os.path.join(out, f"level{n:02d}.json"), "w") as f:
            json.dump(doc, f, indent=1)
            f.write("\n")
    print("wrote", title, "and", len(levels), "levels")
