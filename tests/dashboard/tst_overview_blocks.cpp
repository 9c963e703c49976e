// The overview blocks: what each says and links to, and what a link does.

#include "DialogAnswerer.h"
#include "OverviewBlock.h"
#include "OverviewLinkActions.h"
#include "RURIRerMessageBox.h"
#include "RuriRerSettings.h"
#include "TestMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextDocument>

using namespace halvdesk::test;

namespace {

// Gives a group whose texts are filled in, so a test changes just the field it is about. The error
// message matters most: a failed group with an empty one has no link, and the progress text is
// what the rebuilding and scrubbing rows expect as their tooltip.
RaidBlockInput raid(int status, int hostView = 1)
{
    RaidBlockInput input;
    input.title = QStringLiteral("KV-73 #1 RAID Group 1");
    input.status = status;
    input.hostView = hostView;
    input.errorMessage = QStringLiteral("explanation");
    input.deviceName = QStringLiteral("KV-73 #1");
    input.deviceId = QStringLiteral("E1");
    input.raidSlot = 2;
    input.progressText = QStringLiteral("Rebuilding 40%");
    input.colour = QStringLiteral("#39DC58");
    return input;
}

/// Answers a message box: records its title and clicks @p button (ticking its remind box when asked).
DialogAnswerer::Answer click(QStringList *titles, int button, bool tick = false)
{
    // The answer keeps the bare pointer and writes through it when the dialog opens, so the
    // caller's list must outlive the queued answer.
    return [titles, button, tick](QDialog *dialog) {
        auto *box = qobject_cast<MessageBoxBase *>(dialog);
        // A dialog of another type is closed without a title being recorded, so the caller's
        // comparison of titles shows that something else came up.
        if (!box)
            return int(QDialog::Rejected);
        *titles << (box->titleLabel ? box->titleLabel->text() : QString());
        // The box is ticked before the button is recorded, so its state is already set when the
        // code that opened the dialog reads it.
        if (auto *remind = qobject_cast<RURIRerRemindMessageBox *>(dialog);
            remind && tick && remind->remindCheckBox)
            remind->remindCheckBox->setChecked(true);
        // The choice travels in clickedButton. The dialog's result is Rejected whichever button is
        // meant, so code that judged by the result alone could not tell Yes from No.
        box->clickedButton = button;
        return int(QDialog::Rejected);
    };
}

} // namespace

// The tests go from the inside out: first the functions that turn an input into link text and
// tooltip, without a widget, then blocks built into a group box, then the action a link starts.
// Slots ending in _data fill the table for the slot of the same name, which Qt Test runs once per
// row.
class TestOverviewBlocks : public QObject
{
    Q_OBJECT

private slots:
    // The code column is the first field of the link, and an empty code means that the group has
    // no link. In these rows the underline goes with the link, but the two are separate answers,
    // as emptyErrorMessageGivesNoLink shows.
    void raidLinkTexts_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("hostView");
        QTest::addColumn<bool>("rebuildOffline");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<bool>("underlined");
        QTest::newRow("failed") << 0 << 1 << false << "0"
                                << "Failed" << true;
        QTest::newRow("degraded") << 1 << 1 << false << "0"
                                  << "Degraded" << true;
        QTest::newRow("rebuilding") << 2 << 1 << false << "0"
                                    << "Rebuilding 40%" << true;
        // Same status as the row above. The offline flag takes away the link and the underline and
        // leaves the progress text as tooltip.
        QTest::newRow("rebuilding offline") << 2 << 1 << true << ""
                                            << "Rebuilding 40%" << false;
        QTest::newRow("ready") << 3 << 1 << false << ""
                               << "Normal" << false;
        // With status 3 the host's view decides: 1 is Normal without a link, 0 gives code 1 and 2
        // gives code 3.
        QTest::newRow("unformatted") << 3 << 0 << false << "1"
                                     << "Unformatted" << true;
        QTest::newRow("unreadable") << 3 << 2 << false << "3"
                                    << "Unrecognized" << true;
        QTest::newRow("recovery") << 11 << 1 << false << "5"
                                  << "Failed" << true;
        // The tooltip is the progress text handed in, here the rebuilding text from raid(), and
        // not a word chosen for the status. Unlike status 2 it brings no link.
        QTest::newRow("scrubbing") << 7 << 1 << false << ""
                                   << "Rebuilding 40%" << false;
    }
    void raidLinkTexts()
    {
        QFETCH(int, status);
        QFETCH(int, hostView);
        QFETCH(bool, rebuildOffline);
        QFETCH(QString, code);
        QFETCH(QString, toolTip);
        QFETCH(bool, underlined);
        RaidBlockInput input = raid(status, hostView);
        input.rebuildOffline = rebuildOffline;
        const QString link = OverviewBlock::raidLinkText(input);
        // value(0) of an empty list is an empty string, so a group without a link compares equal
        // to the empty code of its row.
        QCOMPARE(OverviewLink::split(link).value(0), code);
        // Code 0 must come with five fields; malformedLinksDoNothing shows that a code 0 link of
        // three fields opens no box.
        if (code == QLatin1String("0"))
            QCOMPARE(OverviewLink::split(link).size(), 5);
        QCOMPARE(OverviewBlock::raidToolTip(input), toolTip);
        QCOMPARE(OverviewBlock::raidUnderlined(input), underlined);
    }

    void emptyErrorMessageGivesNoLink()
    {
        // Status 0 would give a code 0 link. Without an explanation there is nothing to open, yet
        // the title stays underlined, because the underline follows the state and not the link
        // text.
        RaidBlockInput input = raid(0);
        input.errorMessage.clear();
        QVERIFY(OverviewBlock::raidLinkText(input).isEmpty());
        QVERIFY(OverviewBlock::raidUnderlined(input));
    }

    void twoDegradedGroupsOnAnAdapter()
    {
        RaidBlockInput input = raid(1);
        input.twoDegradedRaid1 = true;
        // Field 2 of a code 0 link holds the explanation. Just a phrase of it is matched, so the
        // wording around it may change.
        QVERIFY(OverviewLink::split(OverviewBlock::raidLinkText(input))
                    .value(2)
                    .contains(QStringLiteral("two degraded RAID 1 groups")));
    }

    // A tab in a value cannot change the field count of the link.
    void tabsInValuesKeepFiveFields()
    {
        // Fields are parted by tabs, so a tab passed through unchanged would give six fields and
        // move those behind it by one.
        RaidBlockInput input = raid(0);
        input.errorMessage = QStringLiteral("one\ttwo");
        QCOMPARE(OverviewLink::split(OverviewBlock::raidLinkText(input)).size(), 5);
    }

    // Kinds and codes do not run in step: kind 1 gives code 3, kind 2 gives code 2 and kind 3
    // gives code 4. Code 3 has the same tooltip here as for a group.
    void diskLinkTexts_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("normal") << 0 << ""
                                << "Normal";
        QTest::newRow("unrecognised") << 1 << "3"
                                      << "Unrecognized";
        QTest::newRow("unformatted") << 2 << "2"
                                     << "Unformatted";
        QTest::newRow("adapter in a bay") << 3 << "4"
                                          << "Error";
    }
    void diskLinkTexts()
    {
        QFETCH(int, kind);
        QFETCH(QString, code);
        QFETCH(QString, toolTip);
        DiskBlockInput input;
        input.kind = kind;
        input.title = QStringLiteral("Individual Disk 1");
        input.hostDiskNumber = 2;
        input.deviceId = QStringLiteral("E1");
        input.productName = QStringLiteral("KV-73");
        const QStringList fields = OverviewLink::split(OverviewBlock::diskLinkText(input));
        QCOMPARE(fields.value(0), code);
        // The whole list is compared because the order of the fields counts. The empty second
        // field has to survive joining and splitting, or the device id and product name would each
        // move up by one.
        if (kind == 3)
            QCOMPARE(fields, (QStringList { "4", "", "3", "E1", "KV-73" }));
        QCOMPARE(OverviewBlock::diskToolTip(kind), toolTip);
    }

    // A name holding markup is shown as text.
    void markupInNamesIsText()
    {
        QGroupBox box;
        box.setFixedSize(201, 50);
        RaidBlockInput input = raid(3);
        input.title = QStringLiteral("<b>bold</b>");
        OverviewBlock::buildRaid(&box, input, {});
        // The label is looked up again after each build, so the test does not rely on it surviving
        // a second build into the same box.
        QLabel *status = OverviewBlock::statusLabel(&box);
        // A normal group has no link, so its title can be set as plain text and needs no escaping.
        QCOMPARE(status->textFormat(), Qt::PlainText);
        input = raid(3, 0);
        input.title = QStringLiteral("<b>bold</b>");
        OverviewBlock::buildRaid(&box, input, {});
        status = OverviewBlock::statusLabel(&box);
        // An unformatted group has a link, so its title sits inside markup. There the name has to
        // be escaped, or its tags would be taken as formatting.
        QVERIFY(status->text().contains(QStringLiteral("&lt;b&gt;")));
    }

    // The window's font (Arial) has tall lines: the two rows of a block must still leave the
    // underline of a linked title inside its label.
    void underlinedTitlesShowTheirLine()
    {
        // The font belongs to the whole application, so the one found here is set again as the
        // last step.
        const QFont before = QApplication::font();
        QFont arial(QStringLiteral("Arial"));
        arial.setPointSize(9);
        QApplication::setFont(arial);
        // As the main page makes its overview boxes.
        const QString boxStyle = QStringLiteral("background-color: #262626;border: 0px;");
        QGroupBox raidBox;
        raidBox.setStyleSheet(boxStyle);
        raidBox.setFixedSize(201, 50);
        // Host view 0 makes the title a link, and so underlined. The disk below gets its link from
        // kind 2.
        RaidBlockInput unformatted = raid(3, 0);
        unformatted.colour = QStringLiteral("#F9962D");
        OverviewBlock::buildRaid(&raidBox, unformatted, {});
        QGroupBox diskBox;
        diskBox.setStyleSheet(boxStyle);
        diskBox.setFixedSize(201, 50);
        DiskBlockInput disk;
        disk.kind = 2;
        disk.title = QStringLiteral("Individual Disk 1");
        disk.detail = QStringLiteral("- (0 KB/1.00 TB)");
        disk.colour = QStringLiteral("#F9962D");
        OverviewBlock::buildDisk(&diskBox, disk, {});
        for (QGroupBox *box : { &raidBox, &diskBox }) {
            box->show();
            QLabel *status = OverviewBlock::statusLabel(box);
            // Runs the layout now, so the labels have their final size before the picture is
            // taken. A clipped underline can be seen only at that size.
            box->layout()->activate();
            const QImage image = status->grab().toImage();
            // An underline is the only row of the text's colour that runs unbroken for most of the text.
            const int textWidth = status->fontMetrics().horizontalAdvance(
                status->text().remove(QRegularExpression(QStringLiteral("<[^>]*>"))));
            int longest = 0;
            for (int y = 0; y < image.height(); ++y) {
                int run = 0;
                for (int x = 0; x < image.width(); ++x) {
                    const QColor pixel = image.pixelColor(x, y);
                    // Tells the text colour from the background: #F9962D has red 0xF9 and blue
                    // 0x2D and passes, while #262626 fails on red. Another pixel sets the run back
                    // to 0, so gaps between letters end it.
                    run = pixel.red() > 0xC0 && pixel.blue() < 0x80 ? run + 1 : 0;
                    longest = qMax(longest, run);
                }
            }
            // Letters give short runs, so a run past three quarters of the text can only be the
            // line. For a text 120 px wide it must be longer than 90 px.
            QVERIFY2(longest > textWidth * 3 / 4,
                     qPrintable(QStringLiteral("%1: longest run %2 of %3 px")
                                    .arg(status->text())
                                    .arg(longest)
                                    .arg(textWidth)));
        }
        QApplication::setFont(before);
    }

    void longTitlesAreElided()
    {
        QGroupBox box;
        box.setFixedSize(201, 50);
        DiskBlockInput input;
        input.title = QStringLiteral("Individual Disk 1 with a very long title that does not fit");
        input.detail = QStringLiteral("- (120.5 GB/931.51 GB) and a long tail that does not fit either");
        OverviewBlock::buildDisk(&box, input, {});
        // 0x2026 is the ellipsis. The title must end in it, and the shortened detail must leave a
        // tooltip to read it by.
        QVERIFY(OverviewBlock::statusLabel(&box)->text().endsWith(QChar(0x2026)));
        QVERIFY(!OverviewBlock::detailLabel(&box)->toolTip().isEmpty());
    }

    // Four groups of one enclosure whose name takes the block's width: the name gives way, each keeps its
    // number in sight, and the tooltip holds the whole title.
    void groupsOfOneEnclosureAreToldApart()
    {
        QStringList shown;
        for (int number = 1; number <= 4; ++number) {
            QGroupBox box;
            box.setFixedSize(201, 50);
            // The remainder alternates the host view, so groups 1 and 3 are plain titles and
            // groups 2 and 4 are links. Both ways of showing a title are thus shortened.
            RaidBlockInput input = raid(3, number % 2);
            input.enclosureName = QStringLiteral("KV-518CT-Office");
            input.groupNumber = number;
            input.title = QStringLiteral("KV-518CT-Office RAID Group %1").arg(number);
            OverviewBlock::buildRaid(&box, input, {});
            QLabel *status = OverviewBlock::statusLabel(&box);
            // Removes the link's tags, so plain and linked titles can be held to the same ending.
            const QString text = status->text().remove(QRegularExpression(QStringLiteral("<[^>]*>")));
            QVERIFY2(text.endsWith(QStringLiteral(" RAID Group %1").arg(number)), qPrintable(text));
            QVERIFY2(text.contains(QChar(0x2026)), qPrintable(text));
            QVERIFY2(status->toolTip().contains(input.title), qPrintable(status->toolTip()));
            shown << text;
        }
        QCOMPARE(QSet<QString>(shown.cbegin(), shown.cend()).size(), 4);
    }

    // An enclosure's name is the device's: markup in it is shown as the text it is, also in the tooltip
    // that holds a shortened title whole (Qt takes a tooltip that looks like markup for rich text).
    void markupInAShortenedTitleIsShownAsText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("tags") << "<b>Lab</b> KV-518CT-Office-Second-Floor";
        // The name holds the characters of the entities themselves. They must appear as typed;
        // decoded once too often they would read <2>.
        QTest::newRow("entities") << "Lab &lt;2&gt; KV-518CT-Office-Second-Floor";
    }
    void markupInAShortenedTitleIsShownAsText()
    {
        QFETCH(QString, name);
        QGroupBox box;
        box.setFixedSize(201, 50);
        RaidBlockInput input = raid(3);
        input.enclosureName = name;
        input.groupNumber = 1;
        input.title = OverviewBlock::raidTitle(name, 1);
        OverviewBlock::buildRaid(&box, input, {});
        QLabel *status = OverviewBlock::statusLabel(&box);
        // Makes sure that the title really was shortened, since the tooltip check below is about
        // that case.
        QVERIFY2(status->text().contains(QChar(0x2026)), qPrintable(status->text()));
        const QString tip = status->toolTip();
        QTextDocument shown;
        // Follows the choice Qt makes for a tooltip, so the document holds the text a user would
        // read. An unescaped <b> would vanish from it and the comparison below would fail.
        if (Qt::mightBeRichText(tip))
            shown.setHtml(tip);
        else
            shown.setPlainText(tip);
        QVERIFY2(shown.toPlainText().contains(input.title), qPrintable(tip));
    }

    // Code 2: the question, its check box, and the format box after No.
    void unconfiguredEnclosureQuestion()
    {
        // The setting outlives a run. Were it still true, the question would be skipped, as the
        // third part of this test shows.
        RuriRerSettings::getInstance()->setValue(QStringLiteral("NotShowDiskConfigRemind"), false);
        DialogAnswerer answerer;
        QStringList titles;
        int creations = 0;
        OverviewLinkActions::Hooks hooks;
        // Reports a selected enclosure: the product id goes out through the reference and the
        // return value says that there is one.
        hooks.selection = [](quint16 &productId) {
            productId = 0x13;
            return true;
        };
        hooks.showCreateRAID = [&creations] { ++creations; };
        OverviewLinkActions actions(hooks);

        // Answers are queued before run(), which shows its boxes and takes the answers in order
        // before it returns.
        answerer.enqueue(click(&titles, QMessageBox::Yes));
        actions.run(OverviewLink::join({ "2", "", "Individual Disk 1" }));
        QCOMPARE(creations, 1);
        QCOMPARE(titles, QStringList { "Unconfigured External RAID Enclosure Detected" });

        titles.clear();
        // No leads on to a second box, so two answers are needed. The tick is stored with the No
        // and takes effect from the next run.
        answerer.enqueue(click(&titles, QMessageBox::No, true));
        answerer.enqueue(click(&titles, QMessageBox::Ok));
        actions.run(OverviewLink::join({ "2", "", "Individual Disk 1" }));
        QCOMPARE(titles, (QStringList { "Unconfigured External RAID Enclosure Detected", "Format Disk" }));
        QVERIFY(RuriRerSettings::getInstance()->value(QStringLiteral("NotShowDiskConfigRemind")).toBool());

        titles.clear();
        // One answer is enough now: the stored setting skips the question and the format box comes
        // first. The count of creations stays at 1 from the Yes above.
        answerer.enqueue(click(&titles, QMessageBox::Ok));
        actions.run(OverviewLink::join({ "2", "", "Individual Disk 1" }));
        QCOMPARE(titles, QStringList { "Format Disk" });
        QCOMPARE(creations, 1);
    }

    void malformedLinksDoNothing()
    {
        DialogAnswerer answerer;
        // Tried are an empty link, the unknown code 9, a code 0 link with three fields and a code
        // 5 link with four. No answers are queued, and the empty list of presented dialogs shows
        // that no box opened.
        OverviewLinkActions actions({});
        actions.run(QString());
        actions.run(QStringLiteral("9\tx"));
        actions.run(QStringLiteral("0\ttitle\ttext"));
        actions.run(QStringLiteral("5\tE1\tname\t3"));
        QCOMPARE(answerer.presented().size(), 0);
    }
};

// The Q_OBJECT class is defined in a .cpp file, so the moc output has to be included after it.
HALVDESK_TEST_MAIN(TestOverviewBlocks)
#include "tst_overview_blocks.moc"
