#pragma once

#include "EventLogData.h"

#include <QMetaType>
#include <QString>
#include <QVector>

/// The viewer's event-type filter.
enum EVENTLOGTYPE : int {
    EVENTLOG_ALL = 0,
    EVENTLOG_INFORMATION = 1, ///< EventType 0
    EVENTLOG_ERROR = 2, ///< EventType 2
    EVENTLOG_WARNING = 3, ///< EventType 1
};

/// One query of the event log viewer, copied by its worker.
struct _GETLOG_PARAM
{
    int firstRow = 0; ///< 1-based, in the query's order (newest first) or among keyword matches
    int lastRow = 0; ///< 1-based, inclusive
    QString keyword; ///< matched as typed, ignoring letter case; empty for none
    int eventType = 0; ///< an EVENTLOGTYPE value
    int matchCount = 0; ///< starting value of the match count
    bool getAll = false; ///< every row of the type (or every match), ignoring first and last row
};

using EventRecordList = QVector<_EVENTLOG_DATA>;
