#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "app/ResultRowLists.h"
#include "model/Slot.h"

TEST(ResultRowLists, CaptionsOfTheSevenLists)
{
    const QStringList expected = {"PLAY数", "PLAY数2", "確定役", "モード", "メダル数", "備考", ""};
    for (int list = 0; list < ResultRowLists::ListCount; ++list)
        EXPECT_EQ(ResultRowLists::ListCaption(list), expected[list]);
}

TEST(ResultRowLists, NormalAndBonusRows)
{
    ResultRowLists rows;
    rows.Append(false, 1234, 56, 3, 2, 0, -789);   // normal game
    rows.Append(true, 1234, 56, 17, 1, 1, 100);    // BIG game
    rows.Append(true, 1234, 56, 16, 1, 2, 99);     // REG game
    rows.Append(false, 1235, 1, -1, 9, 0, 0);      // unknown role and mode
    rows.Append(false, 1236, 2, 200, 4, 3, -2147483647 - 1); // bonus kind 3 shows the mode
    ASSERT_EQ(rows.Count(), 5);
    auto row = [&](int k) {
        QStringList texts;
        for (int list = 0; list < ResultRowLists::ListCount; ++list)
            texts << rows.Entry(list, k);
        return texts;
    };
    EXPECT_EQ(row(0), (QStringList{"1234", "56", "ラクダ", "高確L", "-789", "", ""}));
    EXPECT_EQ(row(1), (QStringList{"-", "-", "JAC(月)", "BIG!", "100", "", ""}));
    EXPECT_EQ(row(2), (QStringList{"-", "-", "JACハズレ", "REG!", "99", "", ""}));
    EXPECT_EQ(row(3), (QStringList{"1235", "1", "", "", "0", "", ""}));
    EXPECT_EQ(row(4), (QStringList{"1236", "2", "", "前兆", "-2147483648", "", ""}));
}

TEST(ResultRowLists, OutOfRangeIsEmptyAndClearEmpties)
{
    ResultRowLists rows;
    EXPECT_EQ(rows.Entry(0, 0), "");
    rows.Append(false, 1, 1, 0, 0, 0, 0);
    EXPECT_EQ(rows.Entry(0, 0), "1");
    EXPECT_EQ(rows.Entry(0, 1), "");
    EXPECT_EQ(rows.Entry(0, -1), "");
    EXPECT_EQ(rows.Entry(7, 0), "");
    EXPECT_EQ(rows.Entry(-1, 0), "");
    rows.clear();
    EXPECT_EQ(rows.Count(), 0);
    EXPECT_EQ(rows.Entry(0, 0), "");
}

TEST(ResultRowLists, RowsReadFromTheRecordsOutliveTheirChangeOnceDetached)
{
    PlayRecords records;
    const int32_t rowsIn[][PlayRecords::ColumnCount] = {
        {7, -21, 7, 1, 0, 0, 4, 0, 0, 0, 0},  // normal game, 月 in 高確S
        {7, -6, 7, 5, 1, 0, 15, 0, 0, 1, 0},  // BIG game
    };
    for (const auto& row : rowsIn)
        records.AppendRow(row);
    ResultRowLists rows;
    rows.Append(records, 0);
    rows.Append(records, 1);
    EXPECT_EQ(rows.Capacity(), 0u); // nothing copied
    EXPECT_EQ(rows.Entry(4, 0), "-21");
    // A row appended to the records is not shown until it is appended to the lists.
    records.AppendRow(rowsIn[0]);
    EXPECT_EQ(rows.Count(), 2);
    EXPECT_EQ(rows.Entry(0, 2), "");

    rows.Detach();
    records.clear();
    ASSERT_EQ(rows.Count(), 2);
    const QStringList expected[] = {{"7", "7", "月", "高確S", "-21", "", ""},
                                    {"-", "-", "JAC(月)", "BIG!", "-6", "", ""}};
    for (int k = 0; k < 2; ++k) {
        QStringList texts;
        for (int list = 0; list < ResultRowLists::ListCount; ++list)
            texts << rows.Entry(list, k);
        EXPECT_EQ(texts, expected[k]) << k;
    }

    // Rows of other records, or out of order, are copied as they come.
    PlayRecords other;
    other.AppendRow(rowsIn[1]);
    other.AppendRow(rowsIn[0]);
    ResultRowLists mixed;
    mixed.Append(other, 1);
    mixed.Append(other, 0);
    EXPECT_EQ(mixed.Entry(2, 0), "月");
    EXPECT_EQ(mixed.Entry(2, 1), "JAC(月)");
    mixed.clear();
    EXPECT_EQ(mixed.Count(), 0);
    EXPECT_EQ(mixed.Capacity(), 0u);
}

TEST(ResultRowLists, RowsOfTheirOwnReadBackExactlyAcrossLargeMoves)
{
    // Numbers of normal games (play number, games since bonus, medals) that move by what one
    // byte holds, by more, and from one end of the 32-bit range to the other.
    const int32_t numbers[][3] = {
        {1, 1, 0},
        {1, 1, 0},
        {128, 128, 127},
        {1, 1, 0},
        {-127, 129, -128},
        {0, 1, 0},
        {0, 1, -128},
        {-128, 1, -128},
        {-128, -127, -128},
        {-128, -127, 0},
        {0, -127, 0},
        {0, 1, 0},
        {2147483647, 2, -2147483647 - 1},
        {-2147483647 - 1, 3, 2147483647},
        {-2147483647 - 1, 130, 2147483520},
        {-2147483647 - 1, 2, 2147483519},
        {10000000, 1000, -15},
        {10000001, 1001, -3},
        {10000001, 1, 12},
    };
    constexpr int Count = sizeof numbers / sizeof numbers[0];
    // Thirteen rows at a time, each time from a different row, so that every move meets every
    // place in a block of rows and the blocks' first rows.
    ResultRowLists rows;
    std::vector<const int32_t*> expected;
    for (int round = 0; round < 3 * Count; ++round)
        for (int k = 0; k < Count; ++k) {
            const int32_t* n = numbers[(round + k) % Count];
            rows.Append(false, n[0], n[1], k, k % 6, 0, n[2]);
            expected.push_back(n);
        }
    ASSERT_EQ(rows.Count(), 3 * Count * Count);
    for (int row = 0; row < rows.Count(); ++row) {
        const int32_t* n = expected[static_cast<size_t>(row)];
        ASSERT_EQ(rows.Entry(0, row), QString::number(n[0])) << row;
        ASSERT_EQ(rows.Entry(1, row), QString::number(n[1])) << row;
        ASSERT_EQ(rows.Entry(4, row), QString::number(n[2])) << row;
    }
    EXPECT_EQ(rows.Entry(2, 12), "レアチェリー");
    EXPECT_EQ(rows.Entry(3, 9), "高確SL");
    EXPECT_EQ(rows.Entry(3, 11), "BONUS");
}

TEST(ResultRowLists, DetachedRowsOfALongRunTakeAFewBytesEach)
{
    // A new run fills the records while the list still shows the last one, so the copy of the
    // last one's rows adds to the peak memory of the run: it must stay well below the 44 bytes
    // of a record.
    Slot slot;
    Random31::Seed(31);
    PlayRecords records;
    PlayRun(slot, records, 20000);
    ResultRowLists rows;
    for (size_t i = 0; i < records.size(); ++i)
        rows.Append(records, i);
    QStringList before;
    for (int row = 0; row < rows.Count(); ++row)
        for (int list = 0; list < ResultRowLists::ListCount; ++list)
            before << rows.Entry(list, row);
    EXPECT_EQ(rows.HeldBytes(), 0u);

    rows.Detach();
    records = PlayRecords();
    ASSERT_GT(rows.Count(), 20000);
    EXPECT_LE(rows.HeldBytes(), 6u * static_cast<size_t>(rows.Count()));
    QStringList after;
    for (int row = 0; row < rows.Count(); ++row)
        for (int list = 0; list < ResultRowLists::ListCount; ++list)
            after << rows.Entry(list, row);
    EXPECT_EQ(after, before);
    rows.clear();
    EXPECT_EQ(rows.HeldBytes(), 0u);
}
