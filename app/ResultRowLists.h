#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/PlayRecords.h"

// The seven text lists of the play-by-play list: list 0 the caption "PLAY数", lists 1-5 the
// sub-items "PLAY数2", "確定役", "モード", "メダル数", "備考", list 6 always empty.
// Texts are built when asked for. The rows of one run's records, appended in order from the
// first, are not copied at all: the lists read them from the records, which must then stay
// unchanged until Detach or clear. Rows from anywhere else, and the rows of records that are
// about to change, are kept in five bytes or so each: a new run fills its records while the
// list still shows the last one, so that copy adds to the run's peak memory.
class ResultRowLists {
public:
    static constexpr int ListCount = 7;

    // Column header of list `list` ("PLAY数" ... "備考", empty for list 6 and others).
    static QString ListCaption(int list);

    // Empties the lists and gives back their room.
    void clear();
    int Count() const;
    // Room for rows held as copies of their own (none while the lists read the records
    // themselves), and the bytes that the copies take.
    size_t Capacity() const { return packed.capacity(); }
    size_t HeldBytes() const;

    // Appends the row of record `index`.
    void Append(const PlayRecords& records, size_t index);
    // Appends a row from its values (the columns 9, 2, 0, 6, 3, 4 and 1 of a record).
    void Append(bool bonusGame, int32_t playNumber, int32_t gamesSinceBonus, int32_t roleCode,
                int32_t mode, int32_t bonusKind, int32_t medals);
    // The records that the lists read are about to change: their rows are copied first.
    void Detach();

    // Text of list `list` (0-6) at row `row`; empty for any index out of range.
    QString Entry(int list, int row) const;

private:
    struct Row {
        int32_t playNumber;
        int32_t gamesSinceBonus;
        int32_t medals;
        int8_t role;      // role code 0-17, -1 for a code without a label
        int8_t modeText;  // mode 0-5, BigMark, RegMark, or -1 for the empty text
        uint8_t bonusGame;
    };
    static constexpr int8_t BigMark = 6;
    static constexpr int8_t RegMark = 7;

    static Row MakeRow(bool bonusGame, int32_t playNumber, int32_t gamesSinceBonus, int32_t roleCode,
                       int32_t mode, int32_t bonusKind, int32_t medals);
    static Row RecordRow(const PlayRecords& records, size_t index);
    Row RowAt(size_t row) const;

    // A row of the lists' own. Its numbers (play number, games since bonus, medals) are kept as
    // their change from the row before, a byte each, which holds what one game moves them in
    // all but a few rows; a row whose numbers move further, and the first row of every block
    // of rows, keeps them whole in `wholeNumbers`, so that a row is found from the start of
    // its block.
    struct PackedRow {
        uint8_t label;    // role + 1 (0 for -1), BonusGameBit for a bonus game
        int8_t modeText;
        int8_t change[3]; // WholeNumbers in change[0] when the numbers are kept whole
    };
    static_assert(sizeof(PackedRow) == 5);
    struct Numbers {
        int32_t value[3];
    };
    static constexpr uint8_t BonusGameBit = 0x80;
    static constexpr int8_t WholeNumbers = -128;
    static constexpr size_t BlockRows = 64;

    // Appends a row to the lists' own.
    void Pack(const Row& row);
    // Row `row` of the lists' own, worked out from the first row of its block.
    Row Unpack(size_t row) const;

    // The records read in place, and how many of their rows the lists hold.
    const PlayRecords* records = nullptr;
    size_t recordRows = 0;
    std::vector<PackedRow> packed;
    std::vector<Numbers> wholeNumbers;
    // Where in wholeNumbers each block's first row is.
    std::vector<uint32_t> blockStarts;
    // The numbers of the last row packed.
    Numbers lastNumbers{};
};
