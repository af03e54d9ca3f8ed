// The region cards of the mission list, in its bottom row between BACK and START, and the regions'
// pictures they and the region level screen show.

#include <string>

#include "campaign/region_catalogue.h"
#include "campaign/region_choice.h"
#include "content/region_pictures.h"
#include "scenes/frontend_ui.h"
#include "scenes/region_scenes.h"

using namespace ui;
using frontend::TextIn;

namespace {
namespace A = fs::anchor;
}  // namespace

const RegionPictures& SharedRegionPictures() {
    static const RegionPictures pictures{
        content::PaintRegion(content::RegionPicture::TrainYard),
        content::PaintRegion(content::RegionPicture::Ship),
        content::PaintRegion(content::RegionPicture::Camp),
        content::PaintRegion(content::RegionPicture::AbandonedCity),
    };
    return pictures;
}

void RegionCards(fs::Scene& s, fs::Object& body, const fs::Ref<fs::Object>& loadingPanel,
                 const fs::Ref<fs::Object>& loadingImage) {
    // Between BACK and START, the other ways to play: apart from the mission row, so a finger
    // never takes one for the other.
    constexpr float Width = 150, Height = 66, Gap = 8;
    fs::Object& row = Node(s, body, "regionCards", A::Bottom, {-50, 0}, {4 * Width + 3 * Gap, Height});
    auto& choice = row.Add<RegionChoice>();
    choice.loadingPanel = loadingPanel;
    choice.loadingImage = loadingImage;
    const fs::SpriteRef pictures[] = {SharedRegionPictures().area69, SharedRegionPictures().city,
                                      SharedRegionPictures().desert, SharedRegionPictures().zombified};
    for (int n = 1; n <= 4; ++n) {
        const Region& r = *RegionOf(n);
        const std::string id = std::to_string(n);
        fs::Object& card = Node(s, row, "region" + id, A::TopLeft, {(n - 1) * (Width + Gap), 0}, {Width, Height});
        Picture(card, pictures[n - 1]);
        Picture(FillNode(s, card, "regionShade" + id), SharedSprites().flat, {0, 0, 0, 110}).raycastTarget = false;
        const bool opens = RegionChoice::Opens(n);
        // Two lines at most: "PATGONIAN CAMP" breaks, "TRAIN YARD" does not.
        fs::Text& title = TextIn(s, RowNode(s, card, "regionTitle" + id, 4, 4, opens ? 10 : 4, opens ? 46 : 40),
                                 std::string(r.title), 14, White, fs::TextAlign::Center, true);
        title.wrap = true;
        title.verticalAlign = fs::VerticalAlign::Middle;
        if (!opens)
            TextIn(s, RowNode(s, card, "regionSoon" + id, 4, 4, 45, 18), "COMING SOON", 12, Orange.ToColor(),
                   fs::TextAlign::Center, true);
        card.Add<fs::Button>().OnClick("Region" + id, [c = fs::Ref<RegionChoice>(choice), n] {
            if (RegionChoice* rc = c.get()) rc->ChooseRegion(n);
        });
    }
}
