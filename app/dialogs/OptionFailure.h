#pragma once

#include <QCoreApplication>
#include <QString>

class OptionWorker;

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
    /// Boxes the outcome of @p worker's change under @p title, naming its enclosure as the window shows it,
    /// and logs @p failureCode (0: none). One whose enclosure stays silent past the follow of its lost answer
    /// is not known yet: the window tells it, and logs it, once the enclosure answers again.
    static void tell(const QString &title, const OptionWorker &worker, const QString &refused,
                     uint failureCode = 0);
};
