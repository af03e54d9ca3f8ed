#pragma once
// The share button: hands the game's store link to the phone's share sheet as plain text. A
// desktop has no share sheet: the link goes onto the clipboard, and a note on screen says so for a
// few seconds.

#include <string>

#include "platform/core/behaviour.h"
#include "platform/ui/widgets.h"

class ShareGame : public fs::Behaviour {
public:
    /// Seconds of game time the note stays.
    static constexpr double NoteSeconds = 3;
    /// What the note says once the link is on the clipboard, and when it could not be put there.
    static constexpr std::string_view CopiedNote = "LINK COPIED TO THE CLIPBOARD";
    static constexpr std::string_view FailedNote = "THE LINK COULD NOT BE COPIED";

    /// The text shared: by default the game's store page between double quotation marks.
    std::string link;
    /// The game's name; the share sheet is given no subject.
    std::string subject = "Farshot";
    /// The note, shown for a few seconds, and its text.
    fs::Ref<fs::Object> notePanel;
    fs::Ref<fs::Text> note;

    ShareGame();
    /// The share button.
    void shareText();

    /// `text` between double quotation marks, as the game shares its link.
    static std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

private:
    fs::RoutineId noteRoutine_ = 0;
};
