#pragma once
// The harbour's pieces as low-poly meshes: the water, the quay with its bollards and fenders, the
// cargo ship's hull with its deck, rails and hatches, the captain's cabin (the superstructure with
// its bridge, funnel and lifeboats), the deck crane with its jib, the load hanging from it on its
// wires, the gangway, deck drums and mooring lines. Unlike the train yard's pieces these are built
// the way they lie in the harbour: the ship along X with its bow to +X, the quay along X with its
// water edge to +Z; every piece stands on y = 0 at its origin unless said otherwise.

#include "content/shapes.h"

namespace content {

namespace ship {
/// How far the crane's hook hangs below the tip of its jib.
inline constexpr float HookDrop = 5.0f;
/// The crane's jib: from the top of the column, out along +X and up to its tip.
inline constexpr float JibReach = 17.0f;
inline constexpr float JibRise = 3.0f;
/// From the hook down to the top of the container it holds; the four wires spread between them.
inline constexpr float SlingDrop = 2.4f;
/// A cargo container: 2.44 wide (Z once turned along the ship), 2.59 high, 12.19 long (X).
inline constexpr float ContainerHeight = 2.59f;
inline constexpr float ContainerLength = 12.19f;
inline constexpr float ContainerWidth = 2.44f;
}  // namespace ship

/// The harbour's water, a `size` square at y = 0 with a few lighter swells.
Mesh Water(float size);
/// The quay: a concrete block `size` (length X, height Y, depth Z) whose water edge is at +Z, with
/// its kerb, a yellow line, black fenders down the edge and rails for the harbour cranes.
Mesh Quay(Vec3 size);
/// A mooring bollard.
Mesh Bollard();
/// The cargo ship's hull, `length` along X (bow to +X) and `beam` wide, its origin at the waterline
/// amidships, the deck `freeboard` above the water: a dark blue hull with a red boot-top, a raked
/// bow, a square stern, hatch covers, the rails along the deck's edges, the anchors, its name.
Mesh ShipHull(float length, float beam, float freeboard);
/// The captain's cabin: the white superstructure of `size` (X along the ship, Y to its roof, Z
/// across), storeys of windows, the bridge on top with its wings, a railed roof with a mast and a
/// radar, the funnel behind and a lifeboat on each side. Its front (the bridge windows) faces +X.
Mesh CaptainsCabin(Vec3 size);
/// The deck crane: a yellow column `height` high with the operator's cab and a railed platform on
/// top (a man stands on it at y = height), and its lattice jib out along +X to its tip at
/// (`ship::JibReach`, height + `ship::JibRise`, 0).
Mesh DeckCrane(float height);
/// What hangs from a jib's tip: the wire down `ship::HookDrop` to the hook (the origin, where the
/// wires meet), and the four wires of the sling down to the corners of a container's roof.
Mesh CraneSling();
/// What is left hanging from the jib once the sling is shot through: the wire, the hook, the
/// frayed ends of the sling's wires.
Mesh CutWire();
/// The crane's load as the world shows it: the sling and a container of `colour` under it, the
/// hook at the origin.
Mesh HangingContainer(int colour);
/// A gangway from the quay up to the deck: `length` along X rising `rise`, with its rails.
Mesh Gangway(float length, float rise);
/// A steel drum of oil (blue, grey or green by `colour`), 0.9 high: not the red fuel barrels.
Mesh Drum(int colour);
/// A mooring line from a bollard at the origin to `to`, sagging a little.
Mesh MooringLine(Vec3 to);
/// A static helicopter on a pad, its rotor at rest (the one a level flies off is its own piece).
Mesh ParkedHelicopter();

}  // namespace content
