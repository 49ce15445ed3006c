/*
 * Runs the Wubi code drills for types 7 to 16. It fills four target slots from the Wubi tables, or
 * slots 1 and 3 for words, and turns each key typed into Edit1 into a submitted code. It judges
 * that code against the slots and refills a slot once it is hit. PrepareBoard must run first: it
 * stores the type that slotTarget and hitDisplayEnded read, and it registers this board with the
 * hit display. Types 12 to 16 share subjects with 7 to 11. The follow types keep the next target's
 * hint on show; the others show hints only through hintKey.
 */
#include "drills/wubi_drill.h"

#include <cctype>

#include "drills/code_animation.h"
#include "drills/drill_input.h"
#include "drills/table_draw.h"
#include "drills/target_check.h"

namespace quorvin::drills {

namespace {

// Cycles through slots 1 to 4, so the hint after a hit on slot 4 goes to slot 1.
int nextSlot(int slot) {
    return slot == 4 ? 1 : slot + 1;
}

}  // namespace

WubiDrill::WubiDrill(model::TForm1& form, model::PracticeSession& session, ui::Platform& platform,
                     sound::Sound& sound, HitDisplay& hits, const data::WubiTables& tables,
                     const data::MediaResources& resources)
    : form_(form),
      session_(session),
      platform_(platform),
      sound_(sound),
      hits_(hits),
      tables_(tables),
      resources_(resources) {}

WubiDrill::Subject WubiDrill::subjectOf(int type) {
    // Practice types 12 to 16 fold onto 7 to 11, e.g. 14 becomes 9 and so Level2. Any value that
    // lands on none of 7 to 10, such as 11 or 16, is Word.
    switch (type <= 11 ? type : type - 5) {
        case 7:
            return Subject::Radical;
        case 8:
            return Subject::Level1;
        case 9:
            return Subject::Level2;
        case 10:
            return Subject::Character;
        default:
            return Subject::Word;
    }
}

// Checks only the table the subject's draw function takes from, with the same usability test that
// function passes to drawRecord or drawPosition.
bool WubiDrill::hasTargets(int type) const {
    switch (subjectOf(type)) {
        case Subject::Radical:
            return holdsUsableRecord(tables_.WbzgTable, usableOneKeyRecord);
        case Subject::Level1:
            return holdsUsableRecord(tables_.Wb1Table, usableOneKeyRecord);
        case Subject::Level2:
            return holdsUsableRecord(tables_.Wb2Table, usableTwoKeyRecord);
        case Subject::Character:
            return holdsUsableEntry(tables_.WbsTable, usableWubiChar);
        case Subject::Word:
            return holdsUsableEntry(tables_.WbTwoTable, usableWubiWord);
    }
    return false;
}

void WubiDrill::draw(Subject subject, int slot) {
    // Slots count from 1 and the arrays from 0. Words go through word(), which puts slot 1 in the
    // first entry and any other slot in the second.
    const auto i = static_cast<std::size_t>(slot - 1);
    switch (subject) {
        case Subject::Radical:
            radicals_[i] = drawRadical(tables_, platform_);
            break;
        case Subject::Level1:
            level1_[i] = drawLevel1(tables_, platform_);
            break;
        case Subject::Level2:
            level2_[i] = drawLevel2(tables_, platform_);
            break;
        case Subject::Character:
            chars_[i] = drawWubiChar(tables_, platform_);
            break;
        case Subject::Word:
            word(slot) = drawWubiWord(tables_, platform_);
            break;
    }
}

std::string WubiDrill::slotTarget(int slot) const {
    const auto i = static_cast<std::size_t>(slot - 1);
    // Reads the type stored by PrepareBoard, so it answers for the board now shown.
    switch (subjectOf(type_)) {
        case Subject::Radical:
            return radicals_[i].Radical;
        case Subject::Level1:
            return level1_[i].Char;
        case Subject::Level2:
            return level2_[i].Char;
        case Subject::Character:
            return chars_[i].Char;
        case Subject::Word:
            return word(slot).Word;
    }
    return {};
}

void WubiDrill::PrepareBoard(int type) {
    type_ = type;
    hits_.setBoard(this);
    const Subject subject = subjectOf(type);
    const bool words = subject == Subject::Word;
    // Two-target boards use slots 1 and 3.
    for (int slot = 1; slot <= 4; slot += words ? 2 : 1)
        draw(subject, slot);

    auto labels = form_.targetLabels();
    for (int slot = 1; slot <= 4; ++slot) {
        ui::Label& label = *labels[static_cast<std::size_t>(slot - 1)];
        // On a word board slots 2 and 4 hold no target, so their labels are hidden rather than
        // given a caption.
        if (words && slot % 2 == 0) {
            label.hide();
        } else {
            label.setCaption(slotTarget(slot));
        }
    }

    // Label8 shows the radical or character in types 7, 8, 12, 13 and is hidden elsewhere.
    const bool glyphHint = subject == Subject::Radical || subject == Subject::Level1;
    form_.Label8.setEnabled(glyphHint);
    form_.Label8.setVisible(glyphHint);
    // Both hint labels are cleared on every board, so a practice type starts with no hint left
    // from an earlier board.
    form_.Label5.setCaption({});
    form_.Label8.setCaption({});
    // Follow types show the hint for slot 1 at once; a word board shows the first word's code
    // together with the word.
    if (!isFollow(type)) return;
    if (words)
        form_.Label5.setCaption(withTarget(words_[0].Code, words_[0].Word));
    else
        showHint(type, 1);
}

void WubiDrill::showHint(int type, int slot) {
    const auto i = static_cast<std::size_t>(slot - 1);
    switch (subjectOf(type)) {
        case Subject::Radical:
            form_.Label5.setCaption(radicals_[i].Key);
            form_.Label8.setCaption(radicals_[i].Radical);
            break;
        case Subject::Level1:
            form_.Label5.setCaption(level1_[i].Code);
            form_.Label8.setCaption(level1_[i].Char);
            break;
        case Subject::Level2:
            form_.Label5.setCaption(level2_[i].Code);
            ShowCodeAnimation(level2_[i].AnimationNo, resources_, form_.Image1);
            break;
        case Subject::Character:
            // A character may have several codes. The follow hint always shows the first one,
            // while hintKey steps through them.
            form_.Label5.setCaption(chars_[i].Codes[0]);
            ShowCodeAnimation(chars_[i].AnimationNo, resources_, form_.Image1);
            break;
        case Subject::Word:
            form_.Label5.setCaption(withTarget(word(slot).Code, word(slot).Word));
            break;
    }
}

std::string WubiDrill::submission(int type, ui::KeyChar ch) {
    ui::Edit& box = form_.Edit1;
    switch (subjectOf(type)) {
        case Subject::Radical:
            // Every accepted key is a code of its own, Space and Backspace included.
            return std::string(1, static_cast<char>(std::toupper(ch)));
        case Subject::Level1:
        case Subject::Level2:
            // Short codes are submitted only by Space. Any other key just types into the box and
            // nothing is judged.
            if (ch != ' ') return {};
            break;
        case Subject::Character:
        case Subject::Word: {
            if (ch == ' ') {
                std::string code = submittedCode(box.text(), LetterCase::Lower);
                box.clear();
                return code;
            }
            // A fourth letter completes a code, counted without the blank a missed code
            // may have left at the start of the box.
            const std::string typed = submittedCode(box.text(), LetterCase::Lower);
            // Only types 10, 15 and 16 submit on a fourth letter; on type 11 a word code is
            // submitted by Space alone. Example: the box holds "abc" and type 15 gets "d", so the
            // box is cleared and "abcd" is judged.
            const bool fourthKey = type == 10 || type == 15 || type == 16;
            if (!fourthKey || typed.size() != 3) return {};
            box.clear();
            return submittedCode(typed + static_cast<char>(ch), LetterCase::Lower);
        }
    }
    // Level 1 and 2 codes come out upper-case through submittedCode, the same form drawLevel1 and
    // drawLevel2 store.
    std::string code = submittedCode(box.text(), LetterCase::Upper);
    box.clear();
    return code;
}

int WubiDrill::judge(Subject subject, const std::string& code) const {
    // A word board holds targets only in slots 1 and 3.
    if (subject == Subject::Word) {
        for (int slot : {1, 3})
            if (word(slot).Code == code) return slot;
        return 0;
    }
    // The first matching slot wins, so when two slots share a code the lower one is hit and
    // refilled.
    for (int slot = 1; slot <= 4; ++slot) {
        const auto i = static_cast<std::size_t>(slot - 1);
        switch (subject) {
            case Subject::Radical:
                if (radicals_[i].Key == code) return slot;
                break;
            case Subject::Level1:
                if (level1_[i].Code == code) return slot;
                break;
            case Subject::Level2:
                if (level2_[i].Code == code) return slot;
                break;
            case Subject::Character:
                // A character is hit by any one of its stored codes.
                for (const std::string& stored : chars_[i].Codes)
                    if (stored == code) return slot;
                break;
            case Subject::Word:
                break;
        }
    }
    return 0;
}

void WubiDrill::Edit1KeyPress(int type, ui::KeyChar& ch) {
    // A key the filter rejects goes no further and counts as neither a hit nor an error.
    if (!filterDrillKey(form_.Edit1, ch)) return;
    const Subject subject = subjectOf(type);
    const std::string code = submission(type, ch);
    // A key that submits nothing, such as a letter of a code still being typed, counts as neither
    // a hit nor an error.
    if (code.empty()) return;
    const int slot = judge(subject, code);
    if (slot == 0) {
        ++session_.ErrorCount;
        // The key that submitted stays in the box on its own.
        if (subject == Subject::Radical) form_.Edit1.clear();
        return;
    }
    // The radical's key is put into the box here because zeroing ch below keeps the edit from
    // typing it.
    if (subject == Subject::Radical) form_.Edit1.setText(std::string(1, static_cast<char>(ch)));
    // Zeroing the key keeps the edit from taking it. On a miss ch is left alone, so the key is
    // typed into the box.
    ch = 0;
    sound_.PlayHitSound();
    // The hit slot gets its new target before the hit display is shown for it.
    draw(subject, slot);
    hits_.show(slot);
    // Follow types move the hint on to the next slot in the cycle, e.g. a hit on slot 2 shows slot
    // 3's code. Word boards change their hint in hitDisplayEnded instead.
    if (isFollow(type) && subject != Subject::Word) showHint(type, nextSlot(slot));
    ++session_.CorrectCodes;
}

void WubiDrill::hintKey(int type, int key) {
    if (key < ui::vk::F1 || key > ui::vk::F4) return;
    int slot = key - ui::vk::F1 + 1;
    const Subject subject = subjectOf(type);
    if (subject == Subject::Word) {
        // Word boards take F1 for slot 1 and F2 for slot 3; F3 and F4 do nothing there.
        if (slot > 2) return;
        slot = slot == 1 ? 1 : 3;
    }
    if (subject != Subject::Character) {
        showHint(type, slot);
        return;
    }
    orvcharset& target = chars_[static_cast<std::size_t>(slot - 1)];
    // Each press on a character slot shows the code at CodeStep and then advances it: 1, 2, 3, 4
    // and back to 1. CodeStep starts at 1 after every draw.
    form_.Label5.setCaption(target.Codes[target.CodeStep - 1u]);
    target.CodeStep = target.CodeStep == 4 ? 1 : target.CodeStep + 1;
    ShowCodeAnimation(target.AnimationNo, resources_, form_.Image1);
}

void WubiDrill::hitDisplayEnded(int slot) {
    // Only the follow word type changes the hint once a hit display ends. After a hit on slot 1 it
    // shows the word in slot 3, and after a hit on slot 3 the word in slot 1.
    if (type_ != 11) return;
    const data::orvcharsetWBTwo& other = word(slot == 1 ? 3 : 1);
    form_.Label5.setCaption(withTarget(other.Code, other.Word));
}

}  // namespace quorvin::drills
