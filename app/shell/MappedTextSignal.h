#pragma once

#include <QSignalMapper>

/// QSignalMapper's signal that carries the text mapped to a sender. Qt 5.15 renamed it and
/// deprecated the overloaded old name, which older Qt versions still need.
inline void (QSignalMapper::*mappedTextSignal())(const QString &)
{
#if QT_VERSION >= QT_VERSION_CHECK(5, 15, 0)
    return &QSignalMapper::mappedString;
#else
    return QOverload<const QString &>::of(&QSignalMapper::mapped);
#endif
}
