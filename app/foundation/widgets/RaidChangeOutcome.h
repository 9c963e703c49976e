#pragma once

#include <QCoreApplication>
#include <QMessageBox>
#include <QString>

/**
 * What the user is told when a change of an enclosure's RAID groups ends other than as asked (a
 * creation, a removal, an expansion or a migration), or once it is read after its end was hidden, and the
 * reminder that follows a creation:
 * the box's title, text and icon. Every text names the enclosure as the window names it
 * (MainWindowWidgetServices::getDeviceName, "KV-518CT-Office #1"), taken when the change began:
 * with several enclosures the box may come after the selector moved, over another one's page.
 * Kept apart from the dialogs that show them, so that each can be checked, and looked at, alone.
 */
class RaidChangeOutcome
{
    Q_DECLARE_TR_FUNCTIONS(RaidChangeOutcome)

public:
    enum class Change { Creation, Removal, Expansion, Migration };

    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::Warning;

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
    /// The disk-access service went during the change; now that it is back, the enclosure shows
    /// whether it took effect.
    static RaidChangeOutcome serviceWent(Change change, const QString &enclosure, bool tookEffect);
    /// How the enclosure came back after the change: connected again after it left, or answering again after
    /// its answer was lost while it stayed listed.
    enum class Return { Connected, Answering };
    /// What @p enclosure, back during the change as @p back tells, shows of it. A creation that took effect
    /// is told by the reminder to format its group instead.
    static RaidChangeOutcome enclosureBack(Change change, const QString &enclosure, bool tookEffect,
                                           Return back = Return::Connected);
    /// What @p enclosure shows at the next start of a change that Zelk Halvenor's end cut; @p group names the
    /// group expanded or migrated.
    static RaidChangeOutcome programEnded(Change change, const QString &enclosure, bool tookEffect,
                                          const QString &group = QString());
    /// A change of the groups of @p enclosure that Zelk Halvenor's end cut and the enclosure does not show:
    /// what to look at.
    static RaidChangeOutcome notKnown(const QString &enclosure);
    /// The reminder to format the group @p group the user created on @p enclosure: rich text with a
    /// link to the desktop's disk tool.
    static RaidChangeOutcome created(const QString &enclosure, const QString &group);

    /// Shows the box (OK only).
    void show() const;

private:
    /// The outcome of a change whose end was not seen, read once the enclosure could be read again.
    static RaidChangeOutcome seenAgain(Change change, const QString &markup, bool tookEffect);
    static QString titleOf(Change change);
};
