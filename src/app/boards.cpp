/*
 * Holds one board per practice family and routes the session lifecycle and key events to them. The
 * constructor hands every board the shared form, session, platform and sound, gives one HitDisplay
 * to the letter, Pinyin and Wubi drills, and gives the article board to the line judging.
 * PrepareBoard chooses a board by model::familyOf(type). The key handlers first ask sessionType,
 * so keys typed while no session is on show reach no board. Pause, continue and end only touch the
 * article board's worker.
 */
#include "app/boards.h"

#include "model/typing_types.h"
#include "ui/gbk.h"

namespace quorvin::app {

using model::Family;

// Members are built in header order, so hitDisplay_ exists before the drills that take it and
// articleBoard_ exists before lineJudging_. gameStartLeft and lineLimit are passed on as
// references to the caller's ints.
Boards::Boards(model::TForm1& form, model::PracticeSession& session, ui::Platform& platform,
               sound::Sound& sound, const data::PracticeTables& tables,
               const data::MediaResources& resources, const model::Settings& settings,
               const int& gameStartLeft, std::vector<std::filesystem::path> articleRoots,
               const int& lineLimit)
    : form_(form),
      session_(session),
      platform_(platform),
      hitDisplay_(form),
      letterDrill_(form, session, platform, sound, hitDisplay_),
      pinyinDrill_(form, session, platform, sound, hitDisplay_, tables.pinyin, settings),
      wubiDrill_(form, session, platform, sound, hitDisplay_, tables.wubi, resources),
      typingGame_(form, session, platform, sound, gameStartLeft),
      articleBoard_(form, session, platform, tables, resources, std::move(articleRoots), lineLimit),
      lineJudging_(form, session, sound, articleBoard_) {}

// Returning End stops the session from starting. The message is the type's caption followed by the
// empty-table text.
session::BoardOutcome Boards::refuseEmptyTable(int type) {
    platform_.messageBox(
        model::typingTypeCaption(type) + ui::toGbk("的练习字库是空的或已损坏，无法练习。"),
        ui::toGbk("错误"), ui::MessageIcon::Error);
    return session::BoardOutcome::End;
}

// Only the article board can report an outcome other than Ready. Every other family prepares its
// board and falls through to Ready.
session::BoardOutcome Boards::PrepareBoard(int type) {
    switch (model::familyOf(type)) {
        case Family::LetterDrill:
            letterDrill_.PrepareBoard(type);
            break;
        case Family::PinyinDrill:
            // CorrectCodes is cleared before the table check, so a refused start also leaves it at
            // zero.
            session_.CorrectCodes = 0;
            if (!pinyinDrill_.hasTargets(type)) return refuseEmptyTable(type);
            pinyinDrill_.PrepareBoard(type);
            break;
        case Family::WubiDrill:
            session_.CorrectCodes = 0;
            if (!wubiDrill_.hasTargets(type)) return refuseEmptyTable(type);
            wubiDrill_.PrepareBoard(type);
            break;
        case Family::Game:
            typingGame_.PrepareBoard(type);
            break;
        case Family::Article:
            return articleBoard_.PrepareBoard(type);
    }
    return session::BoardOutcome::Ready;
}

void Boards::RadioGroup1Click() {
    articleBoard_.RadioGroup1Click(form_.RadioGroup1.itemIndex());
}

// The type is RadioGroup1's index. For example, index 3 with the session shown gives 3, and the
// same index while idle gives -1.
int Boards::sessionType() const {
    // Keys reach the window and Edit1 between sessions too; only a session on show judges.
    return form_.sessionShown() ? form_.RadioGroup1.itemIndex() : -1;
}

void Boards::FormKeyPress(ui::KeyChar ch) {
    const int type = sessionType();
    if (type < 0) return;
    const Family family = model::familyOf(type);
    // Window key presses judge only for the letter drills and the game. The Pinyin and Wubi drills
    // judge through Edit1 instead.
    if (family == Family::LetterDrill)
        letterDrill_.judge(type, ch);
    else if (family == Family::Game)
        typingGame_.judge(type, ch);
}

void Boards::Edit1KeyPress(ui::KeyChar& ch) {
    const int type = sessionType();
    if (type < 0) return;
    const Family family = model::familyOf(type);
    // The character is handed on by reference to the drill's own Edit1KeyPress.
    if (family == Family::PinyinDrill)
        pinyinDrill_.Edit1KeyPress(type, ch);
    else if (family == Family::WubiDrill)
        wubiDrill_.Edit1KeyPress(type, ch);
}

void Boards::Edit1HintKey(int key) {
    const int type = sessionType();
    if (type < 0) return;
    const Family family = model::familyOf(type);
    if (family == Family::PinyinDrill)
        pinyinDrill_.hintKey(type, key);
    else if (family == Family::WubiDrill)
        wubiDrill_.hintKey(type, key);
}

// Unlike the key handlers, this does not check sessionType. The Pinyin drill receives the radio
// group's index even while idle.
void Boards::Timer8Timer() {
    pinyinDrill_.Timer8Timer(form_.RadioGroup1.itemIndex());
}

}  // namespace quorvin::app
