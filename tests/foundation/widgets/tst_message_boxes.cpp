// The three message boxes, RuriRerUtils::showMessageBox and the waiting dialog.
#include "TestMain.h"

#include "DesktopLauncher.h"
#include "DialogAnswerer.h"
#include "DialogPresenter.h"
#include "FakeWidgetHost.h"
#include "PushButton.h"
#include "RURIRerMessageBox.h"
#include "RaidChangeOutcome.h"
#include "RuriRerUtils.h"
#include "ShownText.h"
#include "WaitingDialog.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QUrl>
#include <QWindow>

using namespace halvdesk::test;

namespace {

/// Records the link actions instead of opening anything.
class RecordingLauncher : public Qcommon::DesktopLauncher
{
public:
    // Installs itself as the launcher instance at construction, so a test has to create it before
    // the box whose link it is to answer for.
    explicit RecordingLauncher(bool diskUtility)
        : m_diskUtility(diskUtility)
    {
        setInstance(this);
    }
    // Resets the instance to null, because this object lives on a test's stack and a pointer left
    // behind would dangle. It does not restore an earlier instance, so two recorders cannot be
    // nested.
    ~RecordingLauncher() override { setInstance(nullptr); }

    bool openUrl(const QUrl &url) override
    {
        urls << url;
        return true;
    }
    // The path is just a value to report: nothing here starts it. An empty string means that no
    // disk utility is installed.
    QString diskUtilityProgram() const override
    {
        return m_diskUtility ? QStringLiteral("/usr/bin/gnome-disks") : QString();
    }
    // Counts the call even when it reports failure, so a count of 0 proves that the box did not
    // ask at all, not merely that the run failed.
    bool openDiskUtility() override
    {
        ++diskUtilityRuns;
        return m_diskUtility;
    }
    // The second argument is left unnamed and untouched, since this version always succeeds.
    bool runScript(const QString &path, QString *) override
    {
        scripts << path;
        return true;
    }

    // Filled in call order, so tests can check both how often a link acted and with which target.
    QList<QUrl> urls;
    int diskUtilityRuns = 0;
    QStringList scripts;

private:
    bool m_diskUtility;
};

// The words "Disk Utility" occur twice, in the target path and as the anchor's text. Only the
// second is followed directly by a closing tag, which is what unopenableLinksAreShownAsText()
// looks for.
const QString kDiskUtilityLink = QStringLiteral(
    "To use the disk, format it using <a href=\"file:///Applications/Utilities/Disk Utility.app/\" "
    "style=\"color: #68BDFF\">Disk Utility</a>.");

// Returns a heap object that the caller must delete, normally through a QScopedPointer. If a
// parent is given, the pointer has to be declared after it, so that the box goes first and is not
// deleted twice.
RURIRerMessageBox *plainBox(QMessageBox::StandardButtons buttons, const QString &checkText = QString(),
                            QWidget *parent = nullptr)
{
    return new RURIRerMessageBox(QStringLiteral("Title"), QStringLiteral("Text"), buttons,
                                 QMessageBox::Warning, QString(), RURIRER_MSGBOX_ACTION_NONE, checkText, 0,
                                 parent);
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills the table for
// the test of the same name, which then runs once per row. The tests read the boxes' public
// widgets directly, mostly without an event loop.
class TestMessageBoxes : public QObject
{
    Q_OBJECT

private slots:
    void requestedButtonsAreShownAndNamed_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("ok") << int(QMessageBox::Ok) << QStringList { "OK" };
        QTest::newRow("yes no") << int(QMessageBox::Yes | QMessageBox::No) << QStringList { "Yes", "No" };
        // Close and Cancel share one button, as do Apply and OK. Asking for both of a pair
        // therefore shows one button, and the row fixes which caption it gets.
        QTest::newRow("close wins over cancel")
            << int(QMessageBox::Close | QMessageBox::Cancel) << QStringList { "Close" };
        QTest::newRow("apply wins over ok")
            << int(QMessageBox::Apply | QMessageBox::Ok) << QStringList { "Apply" };
        QTest::newRow("ok cancel") << int(QMessageBox::Ok | QMessageBox::Cancel)
                                   << QStringList { "OK", "Cancel" };
        QTest::newRow("none") << 0 << QStringList {};
    }
    // Runs each row against both box classes, which must treat the standard buttons alike.
    void requestedButtonsAreShownAndNamed()
    {
        QFETCH(int, flags);
        QFETCH(QStringList, shown);
        for (int kind = 0; kind < 2; ++kind) {
            QScopedPointer<MessageBoxBase> box;
            if (kind == 0)
                box.reset(plainBox(QMessageBox::StandardButtons(flags)));
            else
                box.reset(new RURIRerRemindMessageBox(QStringLiteral("T"), QStringLiteral("x"),
                                                      QMessageBox::StandardButtons(flags),
                                                      QMessageBox::Warning));
            QStringList visible;
            // The box has not been shown, so isVisible() would be false for all its children;
            // isHidden() tells which buttons were hidden on purpose. The order here, OK, Cancel,
            // Yes, No, is also the order the rows must list their captions in.
            for (QPushButton *button : { box->okButton, box->cancelButton, box->yesButton, box->noButton })
                if (!button->isHidden())
                    visible << button->text();
            QCOMPARE(visible, shown);
            // Compares with a freshly styled button instead of a copied style string, so a change
            // to the style itself does not break the test.
            QCOMPARE(box->okButton->styleSheet(), [] {
                Qcommon::PushButton reference;
                reference.KAVOStyle3();
                return reference.styleSheet();
            }());
            QVERIFY(box->okButton->handCursorOnHover);
            // findChildren() also returns hidden buttons, so the count is the same for each set of
            // flags. It includes the icon because both kinds are built with a Warning icon.
            QCOMPARE(box->findChildren<Qcommon::PushButton *>().size(),
                     6); // header close, icon, four answers
            // The answer is Cancel before anything is clicked, so a box closed some other way
            // already holds the right result.
            QCOMPARE(box->clickedButton, int(QMessageBox::Cancel));
        }
    }

    // The first column is an index into the buttons array of buttonsAnswerAndReject(); the two
    // must be kept in the same order.
    void buttonsAnswerAndReject_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("answer");
        QTest::newRow("ok") << 0 << int(QMessageBox::Ok);
        QTest::newRow("cancel") << 1 << int(QMessageBox::Cancel);
        QTest::newRow("yes") << 2 << int(QMessageBox::Yes);
        QTest::newRow("no") << 3 << int(QMessageBox::No);
        QTest::newRow("header close") << 4 << int(QMessageBox::Cancel);
    }
    void buttonsAnswerAndReject()
    {
        QFETCH(int, which);
        QFETCH(int, answer);
        QScopedPointer<RURIRerMessageBox> box(
            plainBox(QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No));
        box->show();
        QPushButton *buttons[]
            = { box->okButton, box->cancelButton, box->yesButton, box->noButton, box->closeButton };
        // -1 is no button's value, so the comparison below passes only if the click itself stored
        // the answer.
        box->clickedButton = -1;
        if (which == 4)
            box->clickedButton = QMessageBox::Cancel; // closing another way leaves the initial answer
        buttons[which]->click();
        QCOMPARE(box->clickedButton, answer);
        QVERIFY(!box->isVisible());
        // The dialog result is Rejected even after OK or Yes. A caller must therefore read
        // clickedButton, not the result, to learn what the user chose.
        QCOMPARE(box->result(), int(QDialog::Rejected));
    }

    void boxWithoutButtonsClosesOnlyByCloseOrEscape()
    {
        QScopedPointer<RURIRerMessageBox> box(plainBox(QMessageBox::StandardButtons()));
        box->show();
        // Escape takes the dialog's reject path and presses no button, so clickedButton still
        // holds its initial Cancel.
        QTest::keyClick(box.data(), Qt::Key_Escape);
        QVERIFY(!box->isVisible());
        QCOMPARE(box->clickedButton, int(QMessageBox::Cancel));
        QCOMPARE(box->closeButton->size(), QSize(20, 20));
        QVERIFY(box->closeButton->styleSheet().contains(QLatin1String(":/images/ic_header_close_h.png")));
    }

    void checkBoxGatesTheAffirmativeButton_data()
    {
        QTest::addColumn<int>("flags");
        // okGated and yesGated say whether the button becomes enabled once the check box is
        // ticked. False means that it stays disabled, not that it was free from the start.
        QTest::addColumn<bool>("okGated");
        QTest::addColumn<bool>("yesGated");
        QTest::newRow("ok") << int(QMessageBox::Ok) << true << false;
        QTest::newRow("yes") << int(QMessageBox::Yes) << false << true;
        // Both disabled at first; the check box enables only OK.
        QTest::newRow("yes and ok") << int(QMessageBox::Yes | QMessageBox::Ok) << true << false;
    }
    void checkBoxGatesTheAffirmativeButton()
    {
        QFETCH(int, flags);
        QFETCH(bool, okGated);
        QFETCH(bool, yesGated);
        QScopedPointer<RURIRerMessageBox> box(
            plainBox(QMessageBox::StandardButtons(flags), QStringLiteral("I understand")));
        // QVERIFY leaves the test on failure, which protects the uses of checkBox below from a
        // null pointer.
        QVERIFY(box->checkBox);
        // Both affirmative buttons start disabled, including one that the flags did not ask for
        // and that is therefore hidden.
        QVERIFY(!box->okButton->isEnabled());
        QVERIFY(!box->yesButton->isEnabled());
        box->checkBox->click();
        QCOMPARE(box->okButton->isEnabled(), okGated);
        QCOMPARE(box->yesButton->isEnabled(), yesGated);
        // A second click clears the tick, and the button must be disabled again: the gate follows
        // the check box both ways.
        box->checkBox->click();
        QVERIFY(!box->okButton->isEnabled());
        QVERIFY(!box->yesButton->isEnabled());

        // With the same flags but no check text nothing is gated, so the disabled state above
        // comes from the check box and not from the flags.
        QScopedPointer<RURIRerMessageBox> unguarded(plainBox(QMessageBox::StandardButtons(flags)));
        QVERIFY(unguarded->okButton->isEnabled());
        QVERIFY(unguarded->yesButton->isEnabled());
    }

    void remindBoxAnswersAndRemembers()
    {
        RURIRerRemindMessageBox box(QStringLiteral("Unconfigured External RAID Enclosure Detected"),
                                    QStringLiteral("Individual mode..."), QMessageBox::Yes | QMessageBox::No,
                                    QMessageBox::Warning, QStringLiteral("Do not show this message again"));
        // True means that the message should go on being shown. Ticking the check box turns it to
        // false, the reverse of the tick's own state.
        QVERIFY(box.showRemindEnabled());
        QVERIFY(box.yesButton->isEnabled()); // the remind box gates nothing
        box.remindCheckBox->click();
        QVERIFY(!box.showRemindEnabled());
        QVERIFY(box.yesButton->isEnabled());
        QVERIFY(!box.customOkButton);
        box.noButton->click();
        QCOMPARE(box.clickedButton, int(QMessageBox::No));

        // Built without reminder text, standard buttons or icon, to check the optional parts: the
        // reminder then counts as still wanted, and the custom text creates a button of its own.
        RURIRerRemindMessageBox noRemind(QStringLiteral("T"), QString(), QMessageBox::StandardButtons(),
                                         QMessageBox::NoIcon, QString(),
                                         QStringLiteral("Open Security & Privacy"));
        QVERIFY(noRemind.showRemindEnabled());
        // Without an icon this class leaves iconButton null, whereas RURIRerMessageBox creates the
        // button and hides it, as iconsAndTexts() checks. Code that handles both kinds has to test
        // the pointer.
        QVERIFY(!noRemind.iconButton);
        QVERIFY(noRemind.customOkButton);
        QCOMPARE(noRemind.customOkButton->text(), QStringLiteral("Open Security & Privacy"));
        // The custom button answers Ok although Ok was not among the requested standard buttons.
        noRemind.customOkButton->click();
        QCOMPARE(noRemind.clickedButton, int(QMessageBox::Ok));
    }

    void customButtonBoxAnswersCancelWithItsOwnButton()
    {
        RURIRerCustomButtonMessageBox box(
            QStringLiteral("Failed to Restore Storage Configuration"),
            QStringLiteral("Unable to restore settings. Please restart your KV device."),
            QMessageBox::StandardButtons(), QMessageBox::Warning, QString(), QStringLiteral("Restart Now"),
            QStringLiteral("Cancel"));
        QVERIFY(box.customOkButton && box.customCancelButton);
        // The custom buttons close the row, OK before Cancel.
        const int okAt = box.buttonLayout->indexOf(box.customOkButton);
        // count() includes spacers as well as widgets, so being at count() - 1 means that not even
        // a stretch follows Cancel.
        const int cancelAt = box.buttonLayout->indexOf(box.customCancelButton);
        // indexOf() returns -1 for a widget that is not in the layout. Being strictly greater than
        // another index therefore also proves that the custom OK button was added to the row.
        QVERIFY(okAt > box.buttonLayout->indexOf(box.noButton));
        QCOMPARE(cancelAt, box.buttonLayout->count() - 1);
        QVERIFY(okAt < cancelAt);
        // Cleared so that the Cancel found next comes from the click and not from the initial
        // answer. The box is not shown here, yet click() still works, so one box can give both
        // answers.
        box.clickedButton = -1;
        box.customCancelButton->click();
        QCOMPARE(box.clickedButton, int(QMessageBox::Cancel));
        box.customOkButton->click();
        QCOMPARE(box.clickedButton, int(QMessageBox::Ok));
    }

    void iconsAndTexts_data()
    {
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("picture");
        QTest::newRow("information") << int(QMessageBox::Information) << ":/images/ic_info_32.png";
        QTest::newRow("warning") << int(QMessageBox::Warning) << ":/images/ic_warn_32.png";
        QTest::newRow("critical") << int(QMessageBox::Critical) << ":/images/ic_error_32.png";
        QTest::newRow("question") << int(QMessageBox::Question) << ":/images/ic_question_32.png";
        QTest::newRow("none") << int(QMessageBox::NoIcon) << "";
    }
    void iconsAndTexts()
    {
        QFETCH(int, icon);
        QFETCH(QString, picture);
        RURIRerMessageBox box(QStringLiteral("Line one\nLine two"), QStringLiteral("a\nb"), QMessageBox::Ok,
                              QMessageBox::Icon(icon));
        // Checks the static lookup on its own first, then that the box really uses the picture it
        // returns.
        QCOMPARE(MessageBoxBase::iconPath(icon), picture);
        QCOMPARE(box.iconButton->styleSheet().contains(picture), true);
        QCOMPARE(box.iconButton->isHidden(), picture.isEmpty());
        // The size is checked only for rows with a picture. For NoIcon the button's size is
        // compared with itself, as the hidden button's size does not matter.
        QCOMPARE(box.iconButton->size(), picture.isEmpty() ? box.iconButton->size() : QSize(32, 32));
        // Line feeds are turned into <br>, because rich text would otherwise show them as plain
        // spaces.
        QCOMPARE(box.titleLabel->text(), QStringLiteral("Line one<br>Line two"));
        QCOMPARE(box.textLabel->text(), QStringLiteral("a<br>b"));
        // The link label exists only when link text was passed in, so it must be checked for null
        // before use.
        QVERIFY(!box.linkLabel);
        QCOMPARE(box.objectName(), QStringLiteral("MessageBox"));
        QVERIFY(box.styleSheet().contains(QLatin1String("background-color:#262626;")));
        QVERIFY(box.windowFlags() & Qt::FramelessWindowHint);
    }

    void linkActions_data()
    {
        QTest::addColumn<int>("kind"); // 0 message box, 1 remind box
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("diskUtility");
        // The last four columns are the expected numbers of calls: web pages opened, disk utility
        // runs, scripts run and mode-switch help shown. At most one of them is 1 in a row, so an
        // action that sets off a second one fails too.
        QTest::addColumn<int>("urls");
        QTest::addColumn<int>("diskRuns");
        QTest::addColumn<int>("scripts");
        QTest::addColumn<int>("hwSwitch");
        const QString web = QStringLiteral("https://www.example.com/support");
        const QString disk = QStringLiteral("file:///Applications/Utilities/Disk Utility.app/");
        QTest::newRow("web page") << 0 << 2 << web << false << 1 << 0 << 0 << 0;
        QTest::newRow("web page, remind") << 1 << 2 << web << false << 1 << 0 << 0 << 0;
        QTest::newRow("disk utility") << 0 << 2 << disk << true << 0 << 1 << 0 << 0;
        // Without the tool the link must do nothing at all: it neither tries to run it nor falls
        // back to opening the file address.
        QTest::newRow("no disk utility") << 0 << 2 << disk << false << 0 << 0 << 0 << 0;
        // The disk utility is available in this row, so a count of 0 shows that the target itself
        // is compared, not just its file scheme or its folder.
        QTest::newRow("other application")
            << 0 << 2 << "file:///Applications/Terminal.app" << true << 0 << 0 << 0 << 0;
        // A link to a local file must not be opened, even under the action that opens web pages.
        QTest::newRow("local file") << 0 << 2 << "file:///tmp/run.sh" << true << 0 << 0 << 0 << 0;
        QTest::newRow("mode-switch help") << 0 << 1 << " " << false << 0 << 0 << 0 << 1;
        QTest::newRow("mode-switch help, remind") << 1 << 1 << " " << false << 0 << 0 << 0 << 1;
        QTest::newRow("script, remind") << 1 << 3 << " " << false << 0 << 0 << 1 << 0;
        // Same action as the row before, but this class takes no script path, so nothing may run.
        QTest::newRow("script ignored by message box") << 0 << 3 << " " << false << 0 << 0 << 0 << 0;
        QTest::newRow("no action") << 0 << 0 << web << false << 0 << 0 << 0 << 0;
    }
    void linkActions()
    {
        QFETCH(int, kind);
        QFETCH(int, action);
        QFETCH(QString, link);
        QFETCH(bool, diskUtility);
        QFETCH(int, urls);
        QFETCH(int, diskRuns);
        QFETCH(int, scripts);
        QFETCH(int, hwSwitch);
        RecordingLauncher launcher(diskUtility);
        FakeWidgetHost mainWindow;
        const QString text = QStringLiteral("Open <a href=\"%1\">here</a>.").arg(link);
        QScopedPointer<MessageBoxBase> box;
        if (kind == 0)
            box.reset(new RURIRerMessageBox(QStringLiteral("T"), QString(), QMessageBox::Ok,
                                            QMessageBox::Warning, text, RURIRerMessageBoxAction(action)));
        else
            box.reset(new RURIRerRemindMessageBox(
                QStringLiteral("T"), QString(), QMessageBox::Ok, QMessageBox::Warning, QString(), QString(),
                text, RURIRerMessageBoxAction(action), QStringLiteral("/opt/app.scpt")));
        QVERIFY(box->linkLabel);
        // Emits the signal directly instead of clicking the text. This reaches the handler even in
        // rows where the label has lost its anchor, so the handler's own check of the target is
        // tested as well.
        emit box->linkLabel->linkActivated(link);
        QCOMPARE(launcher.urls.size(), urls);
        // first() must not be called on an empty list. The size comparison above has already left
        // the test if the count is wrong.
        if (urls)
            QCOMPARE(launcher.urls.first(), QUrl(link));
        QCOMPARE(launcher.diskUtilityRuns, diskRuns);
        QCOMPARE(launcher.scripts.size(), scripts);
        if (scripts)
            QCOMPARE(launcher.scripts.first(), QStringLiteral("/opt/app.scpt"));
        QCOMPARE(mainWindow.hwSwitchShown, hwSwitch);
        QVERIFY(box->isHidden()); // a link never closes the box
    }

    void unopenableLinksAreShownAsText_data()
    {
        QTest::addColumn<bool>("diskUtility");
        QTest::addColumn<bool>("linked");
        QTest::newRow("disk utility installed") << true << true;
        QTest::newRow("no disk utility") << false << false;
    }
    void unopenableLinksAreShownAsText()
    {
        QFETCH(bool, diskUtility);
        QFETCH(bool, linked);
        // Must exist before the box: whether the label's text keeps its anchor depends on the
        // launcher reporting a disk utility.
        RecordingLauncher launcher(diskUtility);
        RURIRerMessageBox box(QStringLiteral("Format Disk"), QString(), QMessageBox::Ok, QMessageBox::Warning,
                              kDiskUtilityLink, RURIRER_MSGBOX_ACTION_OPEN_LINK);
        QCOMPARE(box.linkLabel->text().contains(QLatin1String("<a ")), linked);
        // Finds the closing tag right after the anchor's text, so it holds exactly when the link
        // was kept. The next check shows that the words themselves stay in both cases.
        QVERIFY(box.linkLabel->text().contains(QLatin1String("Disk Utility</")) == linked);
        QVERIFY(box.linkLabel->text().contains(QLatin1String("Disk Utility")));

        // Web links stay links; other targets lose the anchor.
        const QString mixed
            = QStringLiteral("<a href=\"https://example.com\">web</a> <A HREF=\"file:///x\">file</A>");
        // The second anchor is written in capitals, so tags must be matched without regard to
        // case. Its file target cannot be opened as a web page, so the tags go and the bare word
        // "file" remains.
        QCOMPARE(MessageBoxBase::displayLinkText(mixed, RURIRER_MSGBOX_ACTION_OPEN_LINK),
                 QStringLiteral("<a href=\"https://example.com\">web</a> file"));
        // Anchors are removed only under the action that opens links. For a script the target is
        // not what gets run, so the text comes back unchanged.
        QCOMPARE(MessageBoxBase::displayLinkText(mixed, RURIRER_MSGBOX_ACTION_RUN_SCRIPT), mixed);
    }

    // A name holding markup characters reads as it is, once, whether or not its box's link can open.
    void namesInALinkLineReadAsTheyAre_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("diskUtility");
        // Three names under both settings give six rows. Both are needed because the text takes a
        // different path when its anchor is removed.
        for (const bool diskUtility : { true, false }) {
            const char *tool = diskUtility ? "disk tool" : "no disk tool";
            QTest::addRow("quote, %s", tool) << QStringLiteral("Q\"uo,te;x") << diskUtility;
            QTest::addRow("tag, %s", tool) << QStringLiteral("<b>Lab</b>") << diskUtility;
            // The name already contains something that looks like an entity. It must be escaped
            // once and decoded once: escaping twice would show "&amp;amp;", and not escaping would
            // turn it into a plain "&".
            QTest::addRow("ampersand, %s", tool) << QStringLiteral("R&amp;D & Co") << diskUtility;
        }
    }
    void namesInALinkLineReadAsTheyAre()
    {
        QFETCH(QString, name);
        QFETCH(bool, diskUtility);
        RecordingLauncher launcher(diskUtility);
        const RaidChangeOutcome outcome = RaidChangeOutcome::created(name + QStringLiteral(" #1"),
                                                                     name + QStringLiteral(" RAID Group 1"));
        RURIRerMessageBox box(outcome.title, QString(), QMessageBox::Ok, outcome.icon, outcome.text,
                              RURIRER_MSGBOX_ACTION_OPEN_LINK);
        const QString shown = shownText(box.linkLabel);
        // For the name Q"uo,te;x the line must begin: Created RAID group "Q"uo,te;x RAID Group 1"
        // on Q"uo,te;x #1. Both uses of %1 are filled by the single arg() call.
        QVERIFY2(
            shown.startsWith(QStringLiteral("Created RAID group \"%1 RAID Group 1\" on %1 #1.").arg(name)),
            qPrintable(shown));
        // Neither an escaped quote nor a raw anchor tag may reach the reader, which would mean
        // that the text was escaped once too often.
        QCOMPARE(shown.contains(QLatin1String("&quot;")) || shown.contains(QLatin1String("<a ")), false);
    }

    void linkLineHasNoContextMenu()
    {
        RURIRerMessageBox box(QStringLiteral("T"), QString(), QMessageBox::Ok, QMessageBox::Warning,
                              QStringLiteral("<a href=\"https://example.com\">web</a>"),
                              RURIRER_MSGBOX_ACTION_OPEN_LINK);
        // Suppressing the menu must not cost the link its keyboard access.
        QVERIFY(box.linkLabel->textInteractionFlags() & Qt::LinksAccessibleByKeyboard);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(1, 1));
        // Called through QObject, where eventFilter() is public, whatever access the box's own
        // override has.
        QObject *filter = &box;
        // Returning true swallows the event, so the label never gets to open its menu. The Enter
        // event below must return false, or the label would lose its other events too.
        QVERIFY(filter->eventFilter(box.linkLabel, &event));
        QEvent other(QEvent::Enter);
        QVERIFY(!filter->eventFilter(box.linkLabel, &other));
    }

    void boxesCentreThemselves()
    {
        FakeWidgetHost mainWindow;
        QWidget main;
        main.setGeometry(100, 80, 800, 600);
        mainWindow.widget = &main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));

        QScopedPointer<RURIRerMessageBox> topLevel(plainBox(QMessageBox::Ok));
        topLevel->show();
        // 400 and 300 are half of the main window's 800 by 600. A box 420 wide beside a window at
        // x 100 would land at 100 + 400 - 210 = 290.
        QCOMPARE(topLevel->pos(),
                 QPoint(main.x() + 400 - topLevel->width() / 2, main.y() + 300 - topLevel->height() / 2));

        QWidget host;
        host.resize(900, 700);
        // Declared after host, so the box is deleted before its parent.
        QScopedPointer<RURIRerMessageBox> inside(plainBox(QMessageBox::Ok, QString(), &host));
        host.show();
        inside->show();
        QVERIFY(!inside->isWindow()); // lies inside its parent
        // The position is relative to the parent. The centre of a 900 by 700 rectangle whose
        // pixels run from 0 to 899 and 0 to 699 is 449, 349 in whole numbers, hence 899 / 2 and
        // not 900 / 2.
        QCOMPARE(inside->pos(), QPoint(899 / 2 - inside->width() / 2, 699 / 2 - inside->height() / 2));

        // Although host is its parent too, the remind box takes its place from the main window,
        // unlike the box above.
        RURIRerRemindMessageBox remind(QStringLiteral("T"), QStringLiteral("x"), QMessageBox::Ok,
                                       QMessageBox::Warning, QString(), QString(), QString(),
                                       RURIRER_MSGBOX_ACTION_NONE, QString(), &host);
        remind.show();
        QCOMPARE(remind.pos(),
                 QPoint(main.x() + 400 - remind.width() / 2, main.y() + 300 - remind.height() / 2));
    }

    // A box is always on a screen: over the main window when it is shown, else centred on the screen
    // (at start-up the window waits hidden at -1000,-1000), and moved onto the screen when the window
    // stands partly off it.
    void boxesStayOnAScreen_data()
    {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<bool>("shown");
        // This window spans x from -1000 to 74 with its centre near -463, so centring on it would
        // put the box out of sight.
        QTest::newRow("window not shown yet") << QRect(-1000, -1000, 1075, 654) << false;
        // The window is visible, but its centre is near -300,-200. The box has to be pushed back
        // onto the screen after being centred.
        QTest::newRow("window partly off the screen") << QRect(-700, -500, 800, 600) << true;
        QTest::newRow("window beyond the right edge") << QRect(500, 300, 800, 600) << true;
    }
    void boxesStayOnAScreen()
    {
        QFETCH(QRect, window);
        QFETCH(bool, shown);
        FakeWidgetHost mainWindow;
        QWidget main;
        main.setGeometry(window);
        mainWindow.widget = &main;
        if (shown) {
            main.show();
            QVERIFY(QTest::qWaitForWindowExposed(&main));
        }
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();

        QScopedPointer<RURIRerMessageBox> box(plainBox(QMessageBox::Ok));
        box->show();
        QVERIFY2(screen.contains(box->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2").arg(box->x()).arg(box->y())));
        // The exact centre is expected only for the hidden window. In the other rows the final
        // place depends on the box's size, so lying on the screen is all that is checked.
        if (!shown)
            QCOMPARE(box->geometry().center(), screen.center());

        RURIRerRemindMessageBox remind(QStringLiteral("T"), QStringLiteral("x"), QMessageBox::Ok,
                                       QMessageBox::Warning, QString(), QString(), QString(),
                                       RURIRER_MSGBOX_ACTION_NONE, QString(), nullptr);
        remind.show();
        QVERIFY(screen.contains(remind.frameGeometry()));

        // Moved off the screen by hand first: a position set by the caller is corrected on showing
        // as well.
        WaitingDialog waiting(WAITING_REFRESHING);
        waiting.move(-457, -152);
        waiting.show();
        QVERIFY(screen.contains(waiting.frameGeometry()));
    }

    void boxWithoutParentStaysAboveTheMainWindow()
    {
        FakeWidgetHost mainWindow;
        QWidget main;
        main.setGeometry(100, 100, 500, 400);
        mainWindow.widget = &main;
        main.show();
        QScopedPointer<RURIRerMessageBox> box(plainBox(QMessageBox::Ok));
        box->show();
        // A widget has a window handle only once its native window exists, which show() brings
        // about for both windows here.
        QVERIFY(box->windowHandle());
        // The window system keeps a transient window above its transient parent, so the box cannot
        // slip behind the main window although it has no parent widget.
        QCOMPARE(box->windowHandle()->transientParent(), main.windowHandle());
    }

    void draggingMovesTheBox()
    {
        QScopedPointer<RURIRerMessageBox> box(plainBox(QMessageBox::Ok));
        box->move(200, 200);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.data()));
        // Read after show(), because showing may place the box somewhere other than where move()
        // put it.
        const QPoint start = box->pos();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), box->mapToGlobal(QPoint(5, 5)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box.data(), &press);
        QVERIFY(box->isDragging());
        // The press starts the drag but is left unaccepted.
        QVERIFY(!press.isAccepted());
        // A move event names no button of its own; the held one is in the buttons argument. From
        // 5,5 to 35,25 the pointer travels 30 right and 20 down, and the box must follow by
        // exactly that much.
        QMouseEvent move(QEvent::MouseMove, QPointF(35, 25), box->mapToGlobal(QPoint(35, 25)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box.data(), &move);
        QCOMPARE(box->pos(), start + QPoint(30, 20));
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(35, 25), box->mapToGlobal(QPoint(35, 25)),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(box.data(), &release);
        QVERIFY(!box->isDragging());

        // A press on the very edge starts no drag.
        QMouseEvent edge(QEvent::MouseButtonPress, QPointF(0, 5), box->mapToGlobal(QPoint(0, 5)),
                         Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box.data(), &edge);
        QVERIFY(!box->isDragging());
    }

    void setButtonTextPicksTheFirstMatch()
    {
        QScopedPointer<RURIRerMessageBox> box(plainBox(QMessageBox::Ok | QMessageBox::Cancel));
        // Given several flags, one button is renamed: Yes is looked at before OK, so OK keeps its
        // caption. The Yes button takes the text even though this box does not show it.
        box->setButtonText(QMessageBox::Yes | QMessageBox::Ok, QStringLiteral("Sure"));
        QCOMPARE(box->yesButton->text(), QStringLiteral("Sure"));
        QCOMPARE(box->okButton->text(), QStringLiteral("OK"));
        // Close reaches the Cancel button and Apply, below, the OK button, the same sharing as
        // when the buttons are requested.
        box->setButtonText(QMessageBox::Close, QStringLiteral("Dismiss"));
        QCOMPARE(box->cancelButton->text(), QStringLiteral("Dismiss"));
        box->setButtonText(QMessageBox::Apply, QStringLiteral("Go"));
        QCOMPARE(box->okButton->text(), QStringLiteral("Go"));
        // Help has no button in the box; the call just has to return.
        box->setButtonText(QMessageBox::Help, QStringLiteral("?"));
    }

    void showMessageBoxRunsThroughTheDialogSeam()
    {
        DialogAnswerer answerer;
        // The function stands in for the user and is handed the dialog when showMessageBox()
        // presents it, so no real modal loop has to be ended.
        answerer.enqueue([](QDialog *dialog) {
            auto *box = qobject_cast<RURIRerMessageBox *>(dialog);
            // If the wrong dialog turns up, nothing is clicked, the answer stays Cancel and the
            // comparison with Yes below fails.
            if (!box || !box->checkBox || box->titleLabel->text() != QLatin1String("Remove RAID Group"))
                return int(QDialog::Rejected);
            // Must come before the click on Yes: the button is disabled until the box is ticked,
            // and click() does nothing on a disabled button.
            box->checkBox->click();
            box->yesButton->click();
            return box->result();
        });
        const int answer = RuriRerUtils::getInstance()->showMessageBox(
            QStringLiteral("Remove RAID Group"), QStringLiteral("All data will be lost."),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Question, QString(), 0,
            QStringLiteral("I understand"));
        QCOMPARE(answer, int(QMessageBox::Yes));
        QCOMPARE(answerer.presented().size(), 1);
        QVERIFY(answerer.presented().first().startsWith(QLatin1String("RURIRerMessageBox")));

        // Closed without a button: Cancel.
        QCOMPARE(RuriRerUtils::getInstance()->showMessageBox(QStringLiteral("T"), QStringLiteral("x")),
                 int(QMessageBox::Cancel));
    }

    // A box lies inside its window: while it runs, the window behind it takes no click and no key (the
    // user would open a dialog in front of the box, which would then tell of a state long gone). Keys go
    // to the box; another window keeps its input.
    void boxInsideItsWindowHoldsTheWindowsInput()
    {
        // Two separate top-level windows are needed: one that the box lies in and must shield, and
        // one that must go on working.
        QWidget window;
        window.resize(600, 400);
        auto *behind = new QPushButton(QStringLiteral("Replace Disks"), &window);
        behind->setGeometry(10, 10, 150, 30);
        QWidget other;
        auto *elsewhere = new QPushButton(QStringLiteral("Elsewhere"), &other);
        elsewhere->resize(150, 30);
        window.show();
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy behindClicked(behind, &QPushButton::clicked);
        QSignalSpy elsewhereClicked(elsewhere, &QPushButton::clicked);
        // The focus is left on the button behind the box on purpose, since that is where a stray
        // key press would arrive.
        behind->setFocus();
        QScopedPointer<RURIRerMessageBox> box(plainBox(QMessageBox::Ok, QString(), &window));
        // As a child widget the box is no window, so Qt's window modality cannot shield its
        // parent; the presenter has to hold the input back itself.
        QVERIFY(!box->isWindow());
        bool answered = false;
        bool closedByEscape = false;
        // Queued before exec() because that call blocks. The timer fires inside its event loop,
        // while the box is running.
        QTimer::singleShot(0, [&] {
            QTest::mouseClick(behind, Qt::LeftButton);
            QTest::keyClick(behind, Qt::Key_Space);
            QTest::mouseClick(elsewhere, Qt::LeftButton);
            // Shows that the input was really sent. Without it the expected count of 0 would also
            // hold if this function had not run.
            answered = true;
            // Escape, pressed where the window's focus stayed, is the box's.
            QTest::keyClick(behind, Qt::Key_Escape);
            // Noted before reject(), which ends the loop in any case so that a failure cannot hang
            // the test. The result is Rejected either way, so only this flag shows that Escape did
            // the closing.
            closedByEscape = !box->isVisible();
            box->reject();
        });
        QCOMPARE(Qcommon::DialogPresenter::exec(box.data()), int(QDialog::Rejected));
        QVERIFY(answered);
        QVERIFY(closedByEscape);
        QCOMPARE(behindClicked.count(), 0);
        QCOMPARE(elsewhereClicked.count(), 1);
        // Closed, the box holds nothing.
        QTest::mouseClick(behind, Qt::LeftButton);
        // The same click now gets through, so the 0 above was due to the box and not to a button
        // that could not be clicked.
        QCOMPARE(behindClicked.count(), 1);
    }

    // ---- waiting dialog ----
    void waitingTexts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "Waiting...";
        QTest::newRow("unmounting") << 1 << "Unmounting...";
        QTest::newRow("refreshing") << 2 << "Refreshing...";
        QTest::newRow("searching") << 3 << "Searching...";
        // Values outside the known types fall back to the default text, while waitingType() still
        // returns the number as given: 9 shows "Waiting..." and stays 9.
        QTest::newRow("other") << 9 << "Waiting...";
        QTest::newRow("negative") << -1 << "Waiting...";
    }
    void waitingTexts()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        // The braces matter: with parentheses this line would declare a function taking a
        // parameter named type.
        WaitingDialog dialog { WAITINGTYPE(type) };
        QCOMPARE(dialog.text(), text);
        QCOMPARE(int(dialog.waitingType()), type);
        QCOMPARE(dialog.objectName(), QStringLiteral("WaitingDialog"));
        QCOMPARE(dialog.height(), 70);
        QCOMPARE(dialog.minimumWidth(), 300);
        QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        // The animation already runs before the dialog is shown. More than one frame also proves
        // that the picture was loaded and is animated.
        QCOMPARE(dialog.movie()->state(), QMovie::Running);
        QVERIFY(dialog.movie()->frameCount() > 1);
    }

    void waitingDialogCentresOnVisibleMainWindow()
    {
        FakeWidgetHost mainWindow;
        QWidget main;
        main.setGeometry(120, 90, 801, 601);
        mainWindow.widget = &main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        WaitingDialog dialog(WAITING_REFRESHING);
        dialog.show();
        const QRect frame = main.frameGeometry();
        // 800 and 600 are the differences between the edges of an 801 by 601 window. For a dialog
        // of 300 by 70 and a window without a frame, x is 120 + 400 - 149 = 371 and y is 90 + 300
        // - 34 = 356.
        QCOMPARE(dialog.pos(),
                 QPoint(frame.left() + 800 / 2 - (dialog.width() - 1) / 2,
                        frame.top() + 600 / 2 - (dialog.height() - 1) / 2));
        dialog.hide();

        // With the main window hidden there is nothing to centre on, so the dialog must stay where
        // the caller moved it.
        main.hide();
        dialog.move(7, 9);
        dialog.show();
        QCOMPARE(dialog.pos(), QPoint(7, 9));
    }

    void closewaitEndsTheWait()
    {
        // QPointer becomes null if the dialog is deleted, so the checks below prove that closewait
        // ends the wait without destroying the dialog. It has no parent, hence the delete at the
        // end.
        QPointer<WaitingDialog> dialog = new WaitingDialog(WAITING_DEFAULT);
        emit dialog->closewait(); // not shown: nothing happens
        QVERIFY(dialog);
        QVERIFY(dialog->isHidden());
        // Queued first, as exec() blocks until the signal arrives from within its event loop. With
        // the dialog as context the call is dropped if the dialog is gone.
        QTimer::singleShot(0, dialog, [&] { emit dialog->closewait(); });
        QCOMPARE(dialog->exec(), int(QDialog::Rejected));
        QVERIFY(dialog);
        delete dialog;
    }
};

// The test class with its Q_OBJECT is defined in a .cpp file, so the moc output has to be included
// here, below the class.
HALVDESK_TEST_MAIN(TestMessageBoxes)
#include "tst_message_boxes.moc"
