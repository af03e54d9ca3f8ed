// The chapter-1 catalogue, word for word (misspellings and colour markup are the game's own), and
// the mission list's row: each mission's scroll position brings its card into view.

#include <gtest/gtest.h>

#include <string>

#include "campaign/chapter1_catalogue.h"
#include "campaign/region_selection.h"
#include "frontend/main_menu.h"
#include "platform/store/preference_store.h"
#include "platform/ui/layout.h"
#include "state/keys.h"
#include "state/scenes.h"
#include "tests/frontend/front_end.h"

namespace {

// Expected texts for one card of the mission list. The rows stand in mission order without a
// number of their own, so inserting or moving one shifts what the later missions are compared
// with: mission n is read from List[n - 1].
struct ListRow {
    const char* title;
    const char* description;
    const char* objective;
    // Scroll position from 0 to 1 that the list takes when this mission is selected. The first
    // three missions share 0 and the last has 1; the steps between are uneven, such as 0.636 for
    // mission 19 and 0.637 for mission 20, so a value cannot be computed from the number.
    float scroll;
};

// The mission list's texts, exactly as the player reads them.
const ListRow List[30] = {
    {"LAST CALL", "A Terrorist Is On The Phone Planning The Next Target, Eliminate Him...",
     "Kill The <color=orange>Terrorist On Phone</color>", 0},
    {"BOILERS PART 1", "A Man Is On His Way To Break The Valve Of Boilers, Eliminate Him Before He Does It...",
     "Kill The Guy Messing With <color=orange>The Boilers</color>", 0},
    {"THREE ARMED MEN", "There Are Three Armed Men On The Road Terrorizing The NeighbourHood, Eliminate Them...",
     "Kill All Three Armed Men", 0},
    {"BOILER BOMB", "A Man Is Trying To BlowUp the Boiler, Eliminate The Threat...", "Kill The Man", 0.037f},
    {"PICKPOCKET", "A PickPocket Stole Something From Civilians, He Is Running Away, Shoot Him Before He Escapes...",
     "Kill The Running PickPocket", 0.064f},
    {"ARMED PATROLLING", "Three Armed Men Are Patrolling The Streets, Kill All Of Them Before They Reach The Barrier...",
     "Kill All Three Men", 0.086f},
    {"ROOFTOPS", "There Are Snipers On The RoofTops, Eliminate Them Before They Hurt You...", "Shoot The Snipers",
     0.119f},
    {"FACTORY", "Three Shooters Have Surrounded The Factory, Kill Them Before They Do Any Damage...",
     "Kill The Shooters Surounding The Factory", 0.156f},
    {"SUSPICION", "A Rouge Agent Is Doing Something Weird Near The RoadBlocks, Eliminate Him...", "Kill The Rouge Agent",
     0.196f},
    {"Chemical Containers", "Three Men Are Near The Chemical Containers Trying To Blow Them, Eliminate Them...",
     "Kill All Three Men", 0.247f},
    {"SUICIDE BOMBER", "Terrorists Have Planted A Bomb Near Containers And Trying To Blow It Now, Stop Them...",
     "Kill The Terrorist", 0.289f},
    {"SNIPERS ON BOILERS", "There Are Two Snipers On Boilers, Eliminate Them Now...", "Kill The Snipers", 0.337f},
    {"HOSTAGE SITUATION", "Three Men Have Surrounded A Civilian, Kill Them Before They Kill Him...",
     "Kill The Men Carrying Guns", 0.379f},
    {"FACTORY SITUATION", "Two Armed Men Are Trying To Get Into The Factory, Stop Them...", "Shoot Two Men", 0.424f},
    {"RUNNING SCARED", "Two Abductors Are Trying To Flee The City, Stop And Kill Them...", "Shoot Two Men", 0.466f},
    {"PABLO", "Your Next Targer Is Pable, He is Wearing Green Shirt, Look For Him And Eliminate Him...",
     "Shoot Pablo In Green Shirt", 0.511f},
    {"SNIPER OUTPOST", "A Sniper Is Guarding An Outpost, Locate And Eliminate Him...", "Shoot The Sniper", 0.556f},
    {"OUTPOST SECURITY", "Two Guards Are Guarding The Outpost, Eliminate Them At Once...", "Shoot Two Guards", 0.597f},
    {"DRUG DEAL", "A Drug Deal Is Happening In The City, Kill The Drug Lord And His Guard...", "Shoot Two Men", 0.636f},
    {"LAST CALL PART 2", "Sergio Krug Is Answering His Phone In The Street, Eliminate Him While He Has The Chance...",
     "Shoot The Men On Call", 0.637f},
    {"ENEMY ALERTED", "An OutPost Of Enemies Is Alerted About Your Pressence, Kill The Guards...", "Shoot The Terrorists",
     0.718f},
    {"THE INFORMENT", "Our Informent Has Been Caught By Enemies, Save Him And Kill The Enemies...",
     "Shoot Two Terrorists", 0.756f},
    {"THE LAST STAND", "Outpost Has Been Destroyed But A Few Guards Remain, Eliminate Them...", "Shoot Three Terrorists",
     0.793f},
    {"REMOTE DETONATION", "Sean Morgan Is Walking With A Detonator In Hand, Kill Him Before He Detonates It...",
     "Shoot The Terrorist", 0.829f},
    {"STOPPING THE ALARM",
     "Your Location Has Been Compromised And Guards Are Trying To Raise The Alarm, Eliminate Him...",
     "Shoot Two Terrorists", 0.861f},
    {"FOLLOWING HOSTAGE", "Two Abductors Are Following A Hostage, Kill Them Both Before They Catch Him...",
     "Shoot Two Terrorists", 0.891f},
    {"TWO BOMBERS",
     "Two Terrorists Have Entered The City, They Are About To Explode Bombs On Certain Locations, Kill them...",
     "Shoot Two Terrorists", 0.916f},
    {"THREE TERRORISTS", "Three Gun Men Are Trying To Terrorize The City, Your Job Is To Eliminate Them...",
     "Shoot Three Hostiles", 0.947f},
    {"BOMBER AND SNIPERS",
     "There Is A Bomber Planting The Bomb, And Two Snipers Are Protecting Him, Eliminate Them All...",
     "Shoot Snipers And The Bomber", 0.974f},
    {"THE BOSS", "Mr.Victor Is Trying To Escape The City, Eliminate Him And The Last Of His Forces...",
     "Shoot The Guards And The Boss", 1},
};

// Separate from ListRow, since the two screens word the same mission differently: mission 11 is
// SUICIDE BOMBER in the list and BOMB on the card, and mission 26 is FOLLOWING HOSTAGE there and
// HOSTAGE here. A change to one table therefore does not carry over to the other.
struct CardRow {
    const char* title;
    const char* counter;
    const char* objective;
    // Mission 16, for example, has 15 × 0.034 = 0.51. By the same step mission 30 would reach only
    // 0.986, so its 1 is a special case.
    float bar;
};

// The main menu's next-mission card.
const CardRow Card[30] = {
    {"LAST CALL", "1/30", "Kill the <color=orange>Terrorist</color>", 0},
    {"BOILERS PART 1", "2/30", "Kill the <color=orange>Guy Near Boiler</color>", 0.034f},
    {"THREE ARMED MEN", "3/30", "Kill the <color=orange>Man With Guns</color>", 0.068f},
    {"BOILER BOMB", "4/30", "Stop the Man From <color=orange>Blowing The Boiler</color>", 0.102f},
    {"PICKPOCKET", "5/30", "Shoot the <color=orange>Running Man</color>", 0.136f},
    {"ARMED PATROLLING", "6/30", "Kill All <color=orange>Three Men</color>", 0.17f},
    {"ROOFTOPS", "7/30", "Kill All <color=orange>Snipers</color>", 0.204f},
    {"FACTORY", "8/30", "Kill All <color=orange>Shooters</color> Around Factory", 0.238f},
    {"SUSPICION", "9/30", "Kill All <color=orange>Rogue Agent</color>", 0.272f},
    {"Chemical Containers", "10/30", "Kill All <color=orange>Three Men</color>", 0.306f},
    {"BOMB", "11/30", "Kill The <color=orange>Terrorist</color>", 0.34f},
    {"SNIPERS ON BOILERS", "12/30", "Kill Two <color=orange>Snipers</color>", 0.374f},
    {"HOSTAGE SITUATION", "13/30", "Kill The <color=orange>Captors</color>", 0.408f},
    {"FACTORY SITUATION", "14/30", "Kill Two <color=orange>Shooters</color>", 0.442f},
    {"RUNNING SCARED", "15/30", "Kill The <color=orange>Abductors</color>", 0.476f},
    {"PABLO", "16/30", "Kill The <color=orange>Pablo</color>", 0.51f},
    {"SNIPER OUTPOST", "17/30", "Kill The <color=orange>Sniper</color>", 0.544f},
    {"OUTPOST SECURITY", "18/30", "Kill The <color=orange>Sniper</color>", 0.578f},
    {"DRUG DEAL", "19/30", "Kill The <color=orange>Dealer & Guard</color>", 0.612f},
    {"LAST CALL PART 2", "20/30", "Kill The <color=orange>Man On Phone</color>", 0.646f},
    {"ENEMY ALERTED", "21/30", "Kill The <color=orange>Guards</color>", 0.68f},
    {"THE INFORMENT", "22/30", "Kill The <color=orange>Captors</color>", 0.714f},
    {"THE LAST STAND", "23/30", "Kill The <color=orange>Guards</color>", 0.748f},
    {"REMOTE DETONATION", "24/30", "Kill The <color=orange>Terrorist</color>", 0.782f},
    {"STOPPING THE ALARM", "25/30", "Kill The <color=orange>Guards</color>", 0.816f},
    {"HOSTAGE", "26/30", "Kill The <color=orange>Followers</color>", 0.85f},
    {"TWO BOMBERS", "27/30", "Kill The <color=orange>Bombers</color>", 0.884f},
    {"THREE TERRORISTS", "28/30", "Kill The <color=orange>Terrorists</color>", 0.918f},
    {"BOMB AND SNIPERS", "29/30", "Kill The <color=orange>Guards</color>", 0.952f},
    {"THE BOSS", "30/30", "Kill The <color=orange>Boss & His Guards</color>", 1},
};

// Compares each catalogue entry field by field with both tables, then checks the common labels and
// the numbers outside the range. An edit to a text, even a corrected spelling, has to be made in
// the catalogue and here together.
TEST(Catalogue, EveryMissionReadsExactlyAsWritten) {
    for (int n = 1; n <= 30; ++n) {
        SCOPED_TRACE("mission " + std::to_string(n));
        const Chapter1Mission* m = Chapter1Catalogue(n);
        // A missing entry ends the test, because the checks below read through the pointer.
        ASSERT_NE(m, nullptr);
        const ListRow& list = List[n - 1];
        const CardRow& card = Card[n - 1];
        EXPECT_EQ(m->number, n);
        EXPECT_EQ(m->title, list.title);
        EXPECT_EQ(m->description, list.description);
        EXPECT_EQ(m->objective, list.objective);
        EXPECT_FLOAT_EQ(m->scroll, list.scroll);
        EXPECT_EQ(m->cardTitle, card.title);
        EXPECT_EQ(m->cardCounter, card.counter);
        EXPECT_EQ(m->cardObjective, card.objective);
        // Checked twice, against the table and then against the formula, so a mistyped value that
        // was copied into both the catalogue and the table still fails. The comparison allows for
        // float rounding, as the product need not equal the literal bit for bit.
        EXPECT_FLOAT_EQ(m->cardBar, card.bar);
        // The bar grows by 0.034 a mission and is exactly full for the last one.
        EXPECT_FLOAT_EQ(m->cardBar, n == 30 ? 1.0f : 0.034f * static_cast<float>(n - 1));
    }
    // These labels belong to no single entry, so they are checked once, after the loop.
    EXPECT_EQ(Chapter1Labels::cashReward, "500");
    EXPECT_EQ(Chapter1Labels::goldReward, "50");
    EXPECT_EQ(Chapter1Labels::energyRequired, "1");
    EXPECT_EQ(Chapter1Labels::weaponRequired, "Tier 2 Weapon Required");
    // Tries the numbers just outside the range, 0 and 31, and two farther off. The lookup answers
    // null instead of the nearest mission, so a caller whose number may be out of range has to
    // test the result.
    for (int n : {-1, 0, 31, 1000}) EXPECT_EQ(Chapter1Catalogue(n), nullptr) << n;
}

// Opening the list on mission N scrolls it so that card N lies wholly inside the list's window.
TEST(Catalogue, EachMissionsScrollPositionBringsItsCardIntoView) {
    test::FrontEnd f;
    // Stored before the menu opens, so that its start already finds init at 1.
    f.prefs().Set(keys::init, 1);
    f.Open(scenes::MainMenu);
    f.Frames(1);
    f.Press("PlayFunction");
    f.Frames(1);
    // One list object serves all thirty missions: the test changes the selection on a list that
    // stays open, and does not open a fresh menu for each mission.
    RegionSelection* list = RegionSelection::instance.get();
    ASSERT_NE(list, nullptr);
    fs::Object* view = f.Find("missionView");
    ASSERT_NE(view, nullptr);
    for (int n = 1; n <= 30; ++n) {
        SCOPED_TRACE("mission " + std::to_string(n));
        // The selection is a static field that the list picks up while frames run, so the new
        // value shows no effect until the two frames below have passed.
        RegionSelection::selectedMission = n;
        list->lul = false;  // as at a fresh start of the list
        f.Frames(2);        // the refresh scrolls; the next layout moves the row
        EXPECT_FLOAT_EQ(list->chutiyapa->value(), Chapter1Catalogue(n)->scroll);
        // Placements are looked up again for every mission, after the frames, because the row has
        // moved since the previous pass.
        const fs::PlacedWidget* window = f.ui().FindPlaced(*view);
        // This container is indexed by the mission number itself, unlike the tables above, so it
        // must hold at least 31 entries for mission 30 to be reached.
        const fs::PlacedWidget* card = f.ui().FindPlaced(list->mission[static_cast<size_t>(n)]->object());
        ASSERT_NE(window, nullptr);
        ASSERT_NE(card, nullptr);
        const fs::Rect w = window->ScreenBounds(), c = card->ScreenBounds();
        // Only the left and right edges are compared, as the row scrolls sideways. Half a unit is
        // allowed for rounding: with a window from 100 to 900, a card may span 99.5 to 900.5 and
        // still count as wholly inside.
        EXPECT_GE(c.x, w.x - 0.5f);
        EXPECT_LE(c.x + c.width, w.x + w.width + 0.5f);
    }
}

}  // namespace
