#pragma once
// The train yard's pieces as low-poly meshes: tracks on their ballast, platforms and a canopy, the
// station house, a locomotive and its compartments, freight wagons, the tunnel with a roof a man can
// stand on, the engine shed, crates, the helicopter pad, signals, the water tower, fences; and the
// set pieces' bodies: a truck, a red barrel, a helicopter, a drone, and what they leave when they
// blow up. Every piece is built around its own origin, standing on y = 0, long pieces along +Z;
// the world layout places and turns them.

#include <cstdint>

#include "content/shapes.h"

namespace content {

namespace yard {
inline constexpr float RailTop = 0.42f;        ///< where wheels stand on a track
inline constexpr float CarriageFloor = 1.25f;  ///< a compartment's floor above the rails' base
inline constexpr float CarriageLength = 17.0f;
inline constexpr float CarriageWidth = 2.9f;
inline constexpr float WagonDeck = 1.35f;      ///< a flat wagon's deck
inline constexpr float TruckBed = 1.3f;        ///< the truck's load bed
}  // namespace yard

/// A stretch of track `length` long along Z: a ballast bed, sleepers and two rails.
Mesh Track(float length);
/// A buffer stop at a track's end.
Mesh BufferStop();
/// A platform of `size` (width X, height Y, length Z) with its yellow safety lines along both edges.
Mesh Platform(Vec3 size);
/// A platform canopy of `size` (width X, height Y to the roof, length Z): posts and a ridged roof.
Mesh Canopy(Vec3 size);
/// The station house: brick, a pitched roof, tall arched windows, a clock over the door.
Mesh StationHouse(Vec3 size);
/// A diesel locomotive, 18 units long, its cab to +Z.
Mesh Locomotive(int colour);
/// A passenger compartment, hollow: seats inside, a row of windows down each side with glass in
/// them, except window `hole` of the +X side (0 to 7 from -Z; -1 = none), which is broken open.
Mesh Carriage(int colour, int hole);
enum class WagonKind { Flat, Box, Tank };
/// A freight wagon, 14 units long.
Mesh Wagon(WagonKind kind, int colour);
/// The tunnel's mouth: a concrete portal `size` wide (X) and high (Y) with an opening for two
/// tracks, a walled flat roof on top (snipers stand there) and the bore going back `size.z`.
Mesh TunnelPortal(Vec3 size);
/// The engine shed: brick walls, a pitched roof, its +Z end open for two tracks.
Mesh EngineShed(Vec3 size);
/// A stack of wooden crates; `seed` varies it.
Mesh CrateStack(uint32_t seed);
/// The helicopter pad: a concrete square with its circle, the H and corner lights.
Mesh Helipad(float size);
/// A railway signal on its post.
Mesh SignalPost();
/// A water tower on legs.
Mesh WaterTower();
/// A wire fence `length` long along Z, on concrete posts.
Mesh Fence(float length);

// --- the set pieces' bodies ------------------------------------------------------------------------

/// A flatbed truck, its cab to +Z; its load is a separate piece.
Mesh Truck(int colour);
/// A red fuel barrel with a hazard label, 1.2 units high.
Mesh RedBarrel();
/// A helicopter's body, its nose to +Z, standing on its skids; the rotors are separate.
Mesh HelicopterBody();
/// The main rotor (turns about Y) and the tail rotor (turns about X).
Mesh HelicopterRotor();
Mesh HelicopterTailRotor();
/// A quad drone's frame with its camera; its four rotors are separate.
Mesh DroneFrame();
Mesh DroneRotor();
/// What a blown-up truck and a shot-down drone leave: burnt, broken.
Mesh TruckWreck();
Mesh DroneWreck();
/// The scorched ground where a barrel stood.
Mesh Scorch();

}  // namespace content
