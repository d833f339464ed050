#pragma once
// The program's own red mouse pointers (arrow and hand) and the system pair
// used when the "Red mouse cursor" option is off.

#include <QCursor>

namespace vortel::table {

QCursor ArrowCursor(bool own);
QCursor HandCursor(bool own);

}  // namespace vortel::table
