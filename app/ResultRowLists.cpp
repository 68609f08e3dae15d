/*
 * Serves the texts of the result lists. Rows come straight from a run's records while they are
 * appended in order from the first; otherwise they come from a compact copy. Any other append, or
 * Detach, first copies the rows read in place into packed form, and from then on every row comes
 * from Unpack. A packed row stores its three numbers as one-byte changes from the row before.
 * Whole values are kept at each 64-row block start and after any larger jump, so Unpack replays at
 * most 64 rows.
 */
#include "app/ResultRowLists.h"

#include "app/ResultLabels.h"
#include "platform/SysUtils.h"

QString ResultRowLists::ListCaption(int list)
{
    switch (list) {
    case 0: return QStringLiteral("PLAY数");
    case 1: return QStringLiteral("PLAY数2");
    case 2: return QStringLiteral("確定役");
    case 3: return QStringLiteral("モード");
    case 4: return QStringLiteral("メダル数");
    case 5: return QStringLiteral("備考");
    default: return QString();
    }
}

void ResultRowLists::clear()
{
    records = nullptr;
    recordRows = 0;
    // Swapping with an empty vector gives back the capacity, which the vector's own clear would
    // keep.
    std::vector<PackedRow>().swap(packed);
    std::vector<Numbers>().swap(wholeNumbers);
    std::vector<uint32_t>().swap(blockStarts);
    lastNumbers = Numbers{};
}

int ResultRowLists::Count() const
{
    // While rows are read in place none are packed, so the count is the number of records read.
    return static_cast<int>(records ? recordRows : packed.size());
}

size_t ResultRowLists::HeldBytes() const
{
    return sizeof(PackedRow) * packed.capacity() + sizeof(Numbers) * wholeNumbers.capacity()
           + sizeof(uint32_t) * blockStarts.capacity();
}

void ResultRowLists::Append(const PlayRecords& source, size_t index)
{
    // Only an empty list starting at record 0 begins reading in place. Starting at record 5, for
    // instance, packs from the first row.
    if (!records && packed.empty() && index == 0)
        records = &source;
    // Consecutive rows of the same records only extend the count. A gap, another source, or rows
    // already packed fall through to packing.
    if (records == &source && index == recordRows) {
        ++recordRows;
        return;
    }
    // Rows read in place are copied first, so the new row keeps its place after them.
    Detach();
    Pack(RecordRow(source, index));
}

void ResultRowLists::Append(bool bonusGame, int32_t playNumber, int32_t gamesSinceBonus,
                            int32_t roleCode, int32_t mode, int32_t bonusKind, int32_t medals)
{
    Detach();
    Pack(MakeRow(bonusGame, playNumber, gamesSinceBonus, roleCode, mode, bonusKind, medals));
}

void ResultRowLists::Detach()
{
    if (!records)
        return;
    // The lists read the records only while they hold no rows of their own.
    const PlayRecords& source = *records;
    const size_t count = recordRows;
    records = nullptr;
    recordRows = 0;
    // Reserves exactly the counted rows and their blocks. For example, 1,000 rows need 1000/64 + 1
    // = 16 block starts.
    packed.reserve(count);
    blockStarts.reserve(count / BlockRows + 1);
    for (size_t i = 0; i < count; ++i)
        Pack(RecordRow(source, i));
}

void ResultRowLists::Pack(const Row& row)
{
    PackedRow s{};
    // Role -1 becomes label 0 and roles 0-17 become 1-18, leaving the top bit free for the bonus
    // flag.
    s.label = static_cast<uint8_t>(row.role + 1) | (row.bonusGame ? BonusGameBit : uint8_t(0));
    s.modeText = row.modeText;
    const Numbers numbers{{row.playNumber, row.gamesSinceBonus, row.medals}};
    // Every 64th row starts a block and always stores whole numbers. Its place in wholeNumbers is
    // recorded so Unpack can start there.
    bool whole = packed.size() % BlockRows == 0;
    if (whole)
        blockStarts.push_back(static_cast<uint32_t>(wholeNumbers.size()));
    for (int k = 0; k < 3; ++k) {
        const int64_t change = int64_t(numbers.value[k]) - lastNumbers.value[k];
        // -128 is the marker, so only changes from -127 to 127 fit in a byte. Medals moving from
        // 50 to 200 (a change of 150) store all three numbers whole.
        if (change <= WholeNumbers || change > 127)
            whole = true;
        else
            s.change[k] = static_cast<int8_t>(change);
    }
    if (whole) {
        s.change[0] = WholeNumbers;
        s.change[1] = s.change[2] = 0;
        wholeNumbers.push_back(numbers);
    }
    packed.push_back(s);
    // The next row's changes are taken from this row's values, whether they were stored whole or
    // not.
    lastNumbers = numbers;
}

ResultRowLists::Row ResultRowLists::Unpack(size_t row) const
{
    const size_t block = row / BlockRows;
    size_t whole = blockStarts[block];
    Numbers n{};
    // The block's first row is always whole, so n is set before any change is added. Row 70, for
    // example, replays rows 64 to 70.
    for (size_t k = block * BlockRows; k <= row; ++k) {
        const PackedRow& s = packed[k];
        if (s.change[0] == WholeNumbers) {
            n = wholeNumbers[whole++];
        } else {
            // Each sum is a number that the row held, so none leaves the 32-bit range.
            for (int f = 0; f < 3; ++f)
                n.value[f] += s.change[f];
        }
    }
    const PackedRow& s = packed[row];
    Row r;
    r.playNumber = n.value[0];
    r.gamesSinceBonus = n.value[1];
    r.medals = n.value[2];
    // Clearing the bonus bit and subtracting one restores the role, with label 0 giving -1.
    r.role = static_cast<int8_t>((s.label & ~BonusGameBit) - 1);
    r.modeText = s.modeText;
    r.bonusGame = (s.label & BonusGameBit) ? 1 : 0;
    return r;
}

ResultRowLists::Row ResultRowLists::MakeRow(bool bonusGame, int32_t playNumber, int32_t gamesSinceBonus,
                                            int32_t roleCode, int32_t mode, int32_t bonusKind, int32_t medals)
{
    Row row;
    row.playNumber = playNumber;
    row.gamesSinceBonus = gamesSinceBonus;
    row.medals = medals;
    // Codes without a label collapse to -1 so that a row stays a few bytes.
    row.role = roleCode >= 0 && roleCode <= 17 ? static_cast<int8_t>(roleCode) : int8_t(-1);
    // Bonus kinds 1 and 2 replace the mode with the BIG and REG marks. Any other mode outside 0-5
    // becomes -1.
    if (bonusKind == 1)
        row.modeText = BigMark;
    else if (bonusKind == 2)
        row.modeText = RegMark;
    else
        row.modeText = mode >= 0 && mode <= 5 ? static_cast<int8_t>(mode) : int8_t(-1);
    row.bonusGame = bonusGame ? 1 : 0;
    return row;
}

ResultRowLists::Row ResultRowLists::RecordRow(const PlayRecords& r, size_t i)
{
    return MakeRow(r.bonusGameCount[i] != 0, r.playNumber[i], r.gamesSinceBonus[i], r.roleCode[i], r.mode[i],
                   r.bonusKind[i], r.medals[i]);
}

ResultRowLists::Row ResultRowLists::RowAt(size_t row) const
{
    return records ? RecordRow(*records, row) : Unpack(row);
}

QString ResultRowLists::Entry(int list, int row) const
{
    // Rows outside Count get empty text. Lists 5 and 6, through the default case, are always
    // empty.
    if (row < 0 || row >= Count())
        return QString();
    const Row r = RowAt(static_cast<size_t>(row));
    switch (list) {
    case 0:
        // Bonus-game rows show a dash in both play-number lists.
        return r.bonusGame ? QStringLiteral("-") : IntToStr(r.playNumber);
    case 1:
        return r.bonusGame ? QStringLiteral("-") : IntToStr(r.gamesSinceBonus);
    case 2:
        return RoleLabel(r.role);
    case 3:
        if (r.modeText == BigMark)
            return QStringLiteral("BIG!");
        if (r.modeText == RegMark)
            return QStringLiteral("REG!");
        return ModeLabel(r.modeText);
    case 4:
        return IntToStr(r.medals);
    default:
        return QString();
    }
}
