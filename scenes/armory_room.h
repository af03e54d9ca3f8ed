#pragma once
// What the armory's two screens share in 3D: the room the rifles are shown in, and rifles put on
// display (centred on their middle, not animated).

#include <string>

#include "platform/core/math.h"
#include "platform/core/scene.h"

namespace armory_room {

/// The room's light: a warm key light from above and in front, a cool fill, no fog, and a sky the
/// colour of the room's back wall.
void Light(fs::Scene& s);
/// A floor and, along the back wall at `wallZ` (the sky's colour), racks and light strips, under
/// `parent` (z forward); returns the room's root.
fs::Object& Room(fs::Scene& s, fs::Object* parent, float wallZ);
/// A soft lit panel on the wall behind a display, `size` wide and high, so a dark rifle stands out.
fs::Object& Backlight(fs::Scene& s, fs::Object& parent, fs::Vec3 at, fs::Vec2 size);
/// A round plinth `height` high whose top is at the parent's origin.
fs::Object& Plinth(fs::Scene& s, fs::Object& parent, const std::string& name, float radius, float height);
/// Rifle `model` lying level along +X, centred on its middle at the holder's origin; the holder
/// is named `name` and its z axis points up, so `rotatinGuns` on it turns the rifle about the
/// vertical. Returns the holder.
fs::Object& StandingRifle(fs::Scene& s, fs::Object& parent, const std::string& name, int model);
/// The same rifle with no turning frame: level along +X, centred at `parent`'s origin.
fs::Object& LevelRifle(fs::Scene& s, fs::Object& parent, const std::string& name, int model);

}  // namespace armory_room
