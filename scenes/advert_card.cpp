/*
 * Builds the advert overlay as one hidden tree on a canvas that outlives scene loads. The
 * AdvertCard component sits on that canvas, which stays shown, and is handed the root, two labels
 * and the close button. Nothing here opens the card or runs the countdown.
 */
#include "scenes/advert_card.h"

#include "platform/core/keep_across_loads.h"
#include "scenes/ui_builder.h"
#include "services/advert_card.h"

using namespace ui;
namespace A = fs::anchor;

void BuildAdvertCard(fs::Scene& s) {
    const Sprites& sp = SharedSprites();
    // Above every screen's own canvases, whatever they sort by.
    fs::Object& canvas = MakeCanvas(s, "AdvertCanvas", 1000);
    canvas.Add<fs::KeepAcrossLoads>();
    auto& advert = canvas.Add<AdvertCard>();

    // The backdrop takes every touch: nothing under an advert can be pressed.
    fs::Object& root = BleedNode(s, canvas, "advertCard");
    Picture(root, nullptr, {6, 8, 12, 236});
    // The component gets the full-screen root, not the panel below, so hiding or showing it takes
    // the touch-blocking backdrop along.
    advert.card = root;

    fs::Object& card = Card(s, root, "advertPanel", A::Center, {0, 0}, {780, 500}, PanelLight);
    fs::Object& header = Node(s, card, "advertHeader", A::Top, {0, 0}, {780, 64});
    Picture(header, sp.flat, {28, 34, 44, 255}).raycastTarget = false;
    Label(Node(s, header, "advertTitle", A::Left, {28, 0}, {400, 64}), "Advertisement", 30, White,
          fs::TextAlign::Left, true);
    // Stops 96 units short of the right edge, because the close button's square reaches 68 units
    // in (40 + 56 / 2).
    advert.kindLabel =
        Label(Node(s, header, "advertKind", A::Right, {-96, 0}, {220, 64}), "Sponsored", 22, Muted, fs::TextAlign::Right);

    // The advert itself: a made-up poster for the game's own rifles.
    fs::Object& poster = Node(s, card, "advertPoster", A::Top, {0, 88}, {716, 280});
    Picture(poster, sp.panel, {34, 86, 150, 255}).raycastTarget = false;
    fs::Object& glow = Node(s, poster, "advertGlow", A::Left, {40, 0}, {220, 220});
    Picture(glow, sp.glow, {255, 200, 90, 200}).raycastTarget = false;
    fs::Object& star = Node(s, glow, "advertStar", A::Center, {0, 0}, {120, 120});
    Picture(star, sp.star, {255, 226, 120, 255}).raycastTarget = false;
    Label(Node(s, poster, "advertHeadline", A::TopLeft, {290, 56}, {400, 60}), "Sharper scopes", 44, White,
          fs::TextAlign::Left, true)
        .shadow = true;
    Label(Node(s, poster, "advertLine", A::TopLeft, {290, 128}, {400, 90}),
          "Every rifle in the armory,\nnow with a clearer view.", 26, White, fs::TextAlign::Left);

    advert.countdown = Label(Node(s, card, "advertCountdown", A::Bottom, {0, -44}, {600, 48}), "Closes in 5 s", 30,
                             Dark, fs::TextAlign::Center, true);

    // A child of the root, yet placed by the card's size, which works because both share a centre:
    // {350, -210} is 40 units in from the card's top right corner.
    fs::Button& close = Handler(s, root, advert, &AdvertCard::CloseAdvert, "CloseAdvert", "X", A::Center,
                                {390 - 40, -250 + 40}, {56, 56}, Red, "advertClose");
    advert.closeButton = close.object();
    // Hidden separately from the root, so showing the root does not bring the button with it.
    close.object().Hide();
    root.Hide();
}
