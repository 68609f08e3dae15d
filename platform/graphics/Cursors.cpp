/*
 * Keeps replacement cursors by id in one process-wide table and turns a cursor id into a Qt
 * cursor: ScreenCursor prefers a cursor stored by SetScreenCursor, otherwise falls back to a
 * standard Qt shape, and ClearScreenCursor brings back that standard shape.
 */
#include "platform/graphics/Cursors.h"

#include <QHash>

namespace {

QHash<int, QCursor>& Slots()
{
    // A function-local static is built on the first call, so the table exists before any caller
    // uses it.
    static QHash<int, QCursor> table;
    return table;
}

Qt::CursorShape StandardShape(TCursor id)
{
    switch (id) {
    case crNone: return Qt::BlankCursor;
    case crCross: return Qt::CrossCursor;
    case crIBeam: return Qt::IBeamCursor;
    case crSizeNESW: return Qt::SizeBDiagCursor;
    case crSizeNS: return Qt::SizeVerCursor;
    case crSizeNWSE: return Qt::SizeFDiagCursor;
    case crSizeWE: return Qt::SizeHorCursor;
    case crUpArrow: return Qt::UpArrowCursor;
    case crHourGlass:
    case crSQLWait: return Qt::WaitCursor;
    case crDrag:
    case crMultiDrag: return Qt::DragCopyCursor;
    case crNoDrop:
    case crNo: return Qt::ForbiddenCursor;
    case crHSplit: return Qt::SplitHCursor;
    case crVSplit: return Qt::SplitVCursor;
    case crAppStart: return Qt::BusyCursor;
    case crHelp: return Qt::WhatsThisCursor;
    case crHandPoint: return Qt::PointingHandCursor;
    case crSizeAll: return Qt::SizeAllCursor;
    // Any id not listed, including unknown ones, gets the plain arrow.
    default: return Qt::ArrowCursor;
    }
}

} // namespace

QCursor ScreenCursor(TCursor id)
{
    const auto it = Slots().constFind(id);
    if (it != Slots().constEnd())
        return *it;
    return QCursor(StandardShape(id));
}

void SetScreenCursor(TCursor id, const QCursor& cursor)
{
    // Storing again under the same id replaces the earlier cursor.
    Slots().insert(id, cursor);
}

void ClearScreenCursor(TCursor id)
{
    Slots().remove(id);
}

bool HasScreenCursor(TCursor id)
{
    return Slots().contains(id);
}
