#pragma once

#include <QCoreApplication>
#include <QString>

/**
 * How an option change that was not made is told: the enclosure refused it, or it could not be
 * reached, and then whether it took the change is not known. The dialog closes Rejected after it.
 */
class OptionFailure
{
    Q_DECLARE_TR_FUNCTIONS(OptionFailure)

public:
    /// The box's text: @p refused (its %1 the enclosure's name, already escaped) when the enclosure
    /// answered, else that it could not be reached.
    static QString text(bool unreachable, const QString &refused, const QString &enclosure);
    /// Boxes it under @p title, naming @p deviceId's enclosure as the window shows it.
    static void tell(const QString &title, const QString &deviceId, bool unreachable, const QString &refused);
};
