#pragma once

#include "ChangeNotice.h"

#include <QCoreApplication>
#include <QString>

/**
 * What the user is told while a change of an enclosure's RAID groups is followed (a creation, a removal, an
 * expansion or a migration) when it ends other than as asked, and the reminder that follows a creation.
 * Once an outcome hidden from the window is read, the change's kind says it (ChangeKind::notice). Every
 * text names the enclosure as the window names it (MainWindowWidgetServices::getDeviceName,
 * "KV-518CT-Office #1"), taken when the change began: with several enclosures the box may come after the
 * selector moved, over another one's page. Kept apart from the dialogs that show them, so that each can be
 * checked, and looked at, alone.
 */
class RaidChangeOutcome : public ChangeNotice
{
    Q_DECLARE_TR_FUNCTIONS(RaidChangeOutcome)

public:
    enum class Change { Creation, Removal, Expansion, Migration };

    /// The title of a box about @p change.
    static QString titleOf(Change change);
    /// The enclosure refused the change, or it failed. @p group: the group's name, where the change
    /// was of a group the user chose (expansion, migration); @p level: the RAID level a migration was to.
    static RaidChangeOutcome failed(Change change, const QString &enclosure, const QString &group = QString(),
                                    const QString &level = QString());
    /// The enclosure refused an expansion or migration of @p group, and its record shows why: @p cause.
    static RaidChangeOutcome failedBecause(Change change, const QString &enclosure, const QString &group,
                                           const QString &level, const QString &cause);
    /// No group was created: the enclosure already holds the RAID group this program creates on it.
    static RaidChangeOutcome groupAlreadyThere(const QString &enclosure);
    /// The enclosure left before the change was seen to end.
    static RaidChangeOutcome enclosureLeft(Change change, const QString &enclosure);
    /// The outcome is not known yet, and @p markup says what it waits for.
    static RaidChangeOutcome awaiting(Change change, const QString &markup);
    /// A removal not seen to end, while the enclosure's number of groups changed.
    static RaidChangeOutcome removalNotSeen(const QString &enclosure);
    /// The reminder to format the group @p group the user created on @p enclosure: rich text with a
    /// link to the desktop's disk tool.
    static RaidChangeOutcome created(const QString &enclosure, const QString &group);
};
