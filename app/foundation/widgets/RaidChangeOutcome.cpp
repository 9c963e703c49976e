/*
 * Composes the title, text and icon that tell the user how a change to a RAID group ended. Each
 * function fills a fresh outcome and returns it by value, with no shared state. Names pass through
 * named before they enter a translated sentence, because the finished text is markup. Only the two
 * failure functions set an icon; the others keep the default.
 */
#include "RaidChangeOutcome.h"

#include "PlainText.h"
#include "RURIRerMessageBox.h"

namespace {

/// A name from a device or the user, as text inside a box's rich text.
QString named(const QString &name)
{
    // Turns "A<B" into "A&lt;B", so that it shows as typed. Escape a name exactly once, since a
    // second pass would make the escapes themselves visible.
    return name.toHtmlEscaped();
}

} // namespace

QString RaidChangeOutcome::titleOf(Change change)
{
    switch (change) {
    case Change::Creation:
        return tr("Create RAID Group");
    case Change::Removal:
        return tr("Remove RAID Group");
    case Change::Expansion:
        return tr("RAID Expansion");
    case Change::Migration:
        return tr("RAID Migration");
    }
    // Reached only for a value outside the cases above, and gives an empty title.
    return QString();
}

RaidChangeOutcome RaidChangeOutcome::failed(Change change, const QString &enclosure, const QString &group,
                                            const QString &level)
{
    RaidChangeOutcome outcome;
    outcome.title = titleOf(change);
    outcome.icon = QMessageBox::Critical;
    switch (change) {
    case Change::Creation:
        outcome.text = tr("Failed to create the RAID group on %1. Please try again.").arg(named(enclosure));
        break;
    case Change::Removal:
        outcome.text = tr("Failed to remove the RAID group from %1. Please try again.").arg(named(enclosure));
        break;
    case Change::Expansion:
        // Passing all names to a single arg call fills the markers in one pass. With chained
        // calls, an enclosure named "%2" would have its own name replaced by the group's.
        outcome.text = tr("%1 did not expand RAID group \"%2\". Make sure that the disks you chose are still "
                          "in the enclosure, free and in good condition, then try again.")
                           .arg(named(enclosure), named(group));
        break;
    case Change::Migration:
        outcome.text
            = tr("%1 did not migrate RAID group \"%2\" to %3. Make sure that the disks you chose are "
                 "still in the enclosure, free and in good condition, then try again.")
                  .arg(named(enclosure), named(group), named(level));
        break;
    }
    // Applied once, after the switch, to whichever sentence was chosen. Creation and removal use
    // neither the group nor the level.
    outcome.text = Qcommon::richText(outcome.text);
    return outcome;
}

RaidChangeOutcome RaidChangeOutcome::failedBecause(Change change, const QString &enclosure,
                                                   const QString &group, const QString &level,
                                                   const QString &cause)
{
    RaidChangeOutcome outcome;
    outcome.title = titleOf(change);
    outcome.icon = QMessageBox::Critical;
    // Any change but Migration gets the expansion sentence, so this suits only those two. The
    // level matters only for a migration.
    const QString refused = change == Change::Migration
        ? tr("%1 did not migrate RAID group \"%2\" to %3.").arg(named(enclosure), named(group), named(level))
        : tr("%1 did not expand RAID group \"%2\".").arg(named(enclosure), named(group));
    // The cause is escaped like a name, so markup in it shows as plain characters after the
    // sentence and a space.
    outcome.text = Qcommon::richText(refused + QLatin1Char(' ') + named(cause));
    return outcome;
}

RaidChangeOutcome RaidChangeOutcome::groupAlreadyThere(const QString &enclosure)
{
    RaidChangeOutcome outcome;
    outcome.title = titleOf(Change::Creation);
    outcome.text = Qcommon::richText(
        tr("No RAID group was created: %1 already has its RAID group, and you are only allowed "
           "to create one RAID group.")
            .arg(named(enclosure)));
    return outcome;
}

RaidChangeOutcome RaidChangeOutcome::enclosureLeft(Change change, const QString &enclosure)
{
    RaidChangeOutcome outcome;
    outcome.title = titleOf(change);
    // Any change but Removal gets the creation wording. Both sentences hold %1, so the name is
    // filled in after the choice.
    outcome.text = Qcommon::richText(
        (change == Change::Removal
             ? tr("%1 was disconnected while the RAID group was being removed. Connect it "
                  "again and check its RAID groups.")
             : tr("%1 was disconnected while the RAID group was being created. Connect it "
                  "again and check its RAID groups."))
            .arg(named(enclosure)));
    return outcome;
}

RaidChangeOutcome RaidChangeOutcome::awaiting(Change change, const QString &markup)
{
    RaidChangeOutcome outcome;
    outcome.title = titleOf(change);
    // The text is taken as ready markup and is not escaped here, so the caller must already have
    // escaped any names in it.
    outcome.text = Qcommon::richText(markup);
    return outcome;
}

RaidChangeOutcome RaidChangeOutcome::removalNotSeen(const QString &enclosure)
{
    RaidChangeOutcome outcome;
    outcome.title = titleOf(Change::Removal);
    outcome.text = Qcommon::richText(
        tr("Zelk Halvenor did not see the removal end, but %1 now has another number of RAID "
           "groups. Check its RAID groups before you use it.")
            .arg(named(enclosure)));
    return outcome;
}

RaidChangeOutcome RaidChangeOutcome::created(const QString &enclosure, const QString &group)
{
    RaidChangeOutcome outcome;
    // Names the next step, formatting, instead of using titleOf.
    outcome.title = tr("Format RAID Group");
    // Written as a link line for the open-link action. If the desktop has no disk utility,
    // displayLinkText reduces the anchor to the plain word "Disks". The anchor carries its own
    // colour, so it does not depend on withLinkColour.
    outcome.text = tr("Created RAID group \"%1\" on %2. To format the RAID group as a disk, use the "
                      "<a href =\"%3\" style=\"color: #68BDFF\">Disks</a> tool.")
                       .arg(named(group), named(enclosure), MessageBoxBase::diskToolLink());
    return outcome;
}
