/*
 * Runs Pinyin drill types 3 to 6 on a four-slot board. PrepareBoard draws targets, either four
 * characters from PYsTable or two words from PYTwoTable into slots 1 and 3, and sets the labels.
 * Edit1KeyPress judges each spelling submitted with Space and redraws the slot that was hit.
 * hintKey answers F1 to F4, hitDisplayEnded moves the follow types on after a hit, and Timer8Timer
 * finishes a word's sound. Each of these entry points stores its type in type_ so that the helpers
 * read the current type.
 */
#include "drills/pinyin_drill.h"

#include "drills/drill_input.h"
#include "drills/table_draw.h"
#include "drills/target_check.h"

namespace quorvin::drills {

namespace {

// Cycles the follow order 1, 2, 3, 4, 1: after slot 4 comes slot 1.
int nextSlot(int slot) {
    return slot == 4 ? 1 : slot + 1;
}

// Table spellings are uppercased the same way as the submitted text, so judge compares like with
// like.
std::string upper(const std::string& spelling) {
    return submittedCode(spelling, LetterCase::Upper);
}

}  // namespace

PinyinDrill::PinyinDrill(model::TForm1& form, model::PracticeSession& session,
                         ui::Platform& platform, sound::Sound& sound, HitDisplay& hits,
                         const data::PinyinTables& tables, const model::Settings& settings)
    : form_(form),
      session_(session),
      platform_(platform),
      sound_(sound),
      hits_(hits),
      tables_(tables),
      settings_(settings) {}

bool PinyinDrill::hasTargets(int type) const {
    return isWordType(type) ? holdsUsableEntry(tables_.PYTwoTable, usablePinyinWord)
                            : holdsUsableEntry(tables_.PYsTable, usablePinyinChar);
}

void PinyinDrill::draw(int slot) {
    if (isWordType(type_)) {
        // A word's table position is not kept; word(slot) maps slot 1 to words_[0] and any other
        // slot to words_[1].
        word(slot) = drawPosition(tables_.PYTwoTable, platform_, usablePinyinWord).first;
        return;
    }
    const auto [entry, position] = drawPosition(tables_.PYsTable, platform_, usablePinyinChar);
    // RevealStep restarts at 1, so a new character's F-key hints begin with its first alternative
    // reading.
    chars_[slot - 1u] = {.Reading = entry.Reading,
                         .Char = entry.Char,
                         .Spelling = entry.Spelling,
                         .Position = position,
                         .Sound = entry.Sound,
                         .RevealStep = 1};
}

std::string PinyinDrill::slotTarget(int slot) const {
    return isWordType(type_) ? word(slot).Word.str() : chars_[slot - 1u].Char;
}

const data::orvcharsetpy2* PinyinDrill::groupOf(const orvcharsetpy& target) const {
    // No group when the position lies in none (0) or the group has fewer than two readings; such
    // characters are hinted like single-reading ones.
    const int g = data::PYsGroups::groupHolding(target.Position);
    if (g == 0 || tables_.PYsGroupTable.readingCount(g) < 2) return nullptr;
    return &tables_.PYsGroupTable[g];
}

void PinyinDrill::placeHints() {
    // With PYOldTip 1, hints appear in the reading labels above the targets and the hint line is
    // hidden. Otherwise the line for the type is shown (Label5 for words, Label8 for characters).
    // The other line is always hidden, and word boards show only the reading labels of slots 1 and
    // 3.
    const bool above = settings_.PYOldTip == 1;
    const bool words = isWordType(type_);
    ui::Label& line = words ? form_.Label5 : form_.Label8;
    ui::Label& other = words ? form_.Label8 : form_.Label5;
    other.setEnabled(false);
    other.hide();
    line.setEnabled(!above);
    line.setVisible(!above);
    for (int slot = 1; slot <= 4; ++slot)
        readingLabel(slot).setVisible(above && (!words || slot % 2 == 1));
}

void PinyinDrill::PrepareBoard(int type) {
    type_ = type;
    // Registers this board with the hit display, which calls slotTarget and hitDisplayEnded back.
    hits_.setBoard(this);
    const bool words = isWordType(type);
    // Two-target boards use slots 1 and 3.
    for (int slot = 1; slot <= 4; slot += words ? 2 : 1)
        draw(slot);
    auto labels = form_.targetLabels();
    for (int slot = 1; slot <= 4; ++slot) {
        if (words && slot % 2 == 0)
            labels[slot - 1u]->hide();
        else
            labels[slot - 1u]->setCaption(slotTarget(slot));
    }
    form_.Label5.setCaption({});
    form_.Label8.setCaption({});
    // The follow types start at once: type 4 spells slot 1 and shows the readings of slots 2 to 4;
    // type 6 spells word 1, shows both words' readings and speaks word 1.
    if (type == 4) {
        spellCharacter(1);
        for (int slot = 2; slot <= 4; ++slot)
            readingLabel(slot).setCaption(chars_[slot - 1u].Reading);
        sound_.SpeakSyllable(chars_[0].Sound);
    } else if (type == 6) {
        form_.Label5.setCaption(withTarget(words_[0].Spelling, words_[0].Word));
        form_.Label11.setCaption(words_[0].Reading);
        form_.Label13.setCaption(words_[1].Reading);
        speakWord(1);
    }
    placeHints();
}

void PinyinDrill::spellCharacter(int slot) {
    const orvcharsetpy& target = chars_[slot - 1u];
    form_.Label8.setCaption(withTarget(target.Spelling, target.Char));
    readingLabel(slot).setCaption(target.Reading);
}

void PinyinDrill::spellWord(int slot) {
    const data::orvcharsetpyTwo& target = word(slot);
    form_.Label5.setCaption(withTarget(target.Spelling, target.Word));
    readingLabel(slot).setCaption(target.Reading);
}

void PinyinDrill::speakWord(int slot) {
    sound_.SpeakSyllable(word(slot).Sounds[0]);
    // Records which word Timer8 must finish: 1 for slot 1, 2 for slot 3, later used as index plus
    // one into words_.
    pendingWordSound_ = slot == 1 ? 1 : 2;
    form_.Timer8.setEnabled(true);
}

int PinyinDrill::judge(const std::string& spelling) const {
    if (isWordType(type_)) {
        for (int slot : {1, 3})
            if (upper(word(slot).Spelling) == spelling) return slot;
        return 0;
    }
    if (type_ == 4) {
        for (int slot = 1; slot <= 4; ++slot)
            if (upper(chars_[slot - 1u].Spelling) == spelling) return slot;
        return 0;
    }
    // Type 3 searches from slot 4 down and type 4 from slot 1 up, so if slots 2 and 4 both spell
    // MA, type 3 scores slot 4 and type 4 scores slot 2.
    for (int slot = 4; slot >= 1; --slot)
        if (upper(chars_[slot - 1u].Spelling) == spelling) return slot;
    // Another reading of a polyphonic character hits too.
    for (int slot = 1; slot <= 4; ++slot) {
        const data::orvcharsetpy2* group = groupOf(chars_[slot - 1u]);
        if (!group) continue;
        for (const data::TableText& reading : group->Spellings)
            if (!reading.empty() && upper(reading) == spelling) return slot;
    }
    return 0;
}

void PinyinDrill::Edit1KeyPress(int type, ui::KeyChar& ch) {
    type_ = type;
    // Only a Space that passes the key filter submits; every other key returns here unchanged.
    if (!filterDrillKey(form_.Edit1, ch) || ch != ' ') return;
    const std::string spelling = submittedCode(form_.Edit1.text(), LetterCase::Upper);
    // The box is emptied before judging, so a miss clears it too.
    form_.Edit1.clear();
    if (spelling.empty()) return;
    const int slot = judge(spelling);
    // A miss leaves ch untouched and only counts an error.
    if (slot == 0) {
        ++session_.ErrorCount;
        return;
    }
    ch = 0;
    sound_.PlayHitSound();
    hits_.show(slot);
    // The hit slot is redrawn at once, so hitDisplayEnded later finds the new target in it.
    draw(slot);
    // Type 3 clears every reading revealed by F-keys; type 5 clears both word readings.
    if (type == 3)
        for (int k = 1; k <= 4; ++k)
            readingLabel(k).setCaption({});
    if (type == 5) {
        form_.Label11.setCaption({});
        form_.Label13.setCaption({});
    }
    ++session_.CorrectCodes;
}

void PinyinDrill::hintKey(int type, int key) {
    type_ = type;
    if (key < ui::vk::F1 || key > ui::vk::F4) return;
    // F1 maps to slot 1, and so on up to F4 for slot 4.
    const int slot = key - ui::vk::F1 + 1;
    if (isWordType(type)) {
        // Word types answer only F1 and F2, for slots 1 and 3; type 5 clears the other word's
        // reading so that one hint shows at a time.
        if (slot > 2) return;
        const int target = slot == 1 ? 1 : 3;
        spellWord(target);
        if (type == 5) readingLabel(target == 1 ? 3 : 1).setCaption({});
        speakWord(target);
        return;
    }
    orvcharsetpy& target = chars_[slot - 1u];
    // Only type 3 steps through alternative readings; type 4 always spells the character's own
    // reading and clears the other readings.
    const data::orvcharsetpy2* group = type == 3 ? groupOf(target) : nullptr;
    if (!group) {
        spellCharacter(slot);
        if (type == 4)
            for (int k = 1; k <= 4; ++k)
                if (k != slot) readingLabel(k).setCaption({});
        sound_.SpeakSyllable(target.Sound);
        return;
    }
    // Each press reveals the next reading of the polyphonic character.
    const int readings =
        tables_.PYsGroupTable.readingCount(data::PYsGroups::groupHolding(target.Position));
    // RevealStep is 1-based. With 3 readings, successive presses show readings 1, 2, 3, then 1
    // again.
    const std::size_t s = target.RevealStep - 1u;
    form_.Label8.setCaption(withTarget(group->Spellings[s], target.Char));
    readingLabel(slot).setCaption(group->Readings[s]);
    sound_.SpeakSyllable(group->Sounds[s]);
    target.RevealStep = target.RevealStep >= readings ? 1 : target.RevealStep + 1;
}

void PinyinDrill::hitDisplayEnded(int slot) {
    if (type_ == 4) {
        const int next = nextSlot(slot);
        // The slot already holds its newly drawn target, so this shows the new target's reading.
        // The next slot is then spelled and spoken; a hit at slot 4 moves on to slot 1.
        readingLabel(slot).setCaption(chars_[slot - 1u].Reading);
        spellCharacter(next);
        sound_.SpeakSyllable(chars_[next - 1u].Sound);
    } else if (type_ == 6) {
        // Type 6 alternates between the words in slots 1 and 3.
        const int other = slot == 1 ? 3 : 1;
        readingLabel(slot).setCaption(word(slot).Reading);
        form_.Label5.setCaption(withTarget(word(other).Spelling, word(other).Word));
        speakWord(other);
    }
}

void PinyinDrill::Timer8Timer(int type) {
    // The timer disables itself, so it speaks once for each speakWord.
    if (isWordType(type)) sound_.SpeakSyllable(words_[pendingWordSound_ - 1u].Sounds[1]);
    form_.Timer8.setEnabled(false);
}

}  // namespace quorvin::drills
