// The option dialogs against fake enclosures behind the facade: naming, warning
// temperature, audio alerts and fan mode; their validation, what they send,
// the events they write and how they close.

#include "ApplyHelper.h"
#include "BuzzerSetting.h"
#include "CheckBox.h"
#include "DeviceNaming.h"
#include "FanSetting.h"
#include "OptionFixture.h"
#include "PushButton.h"
#include "TempAlertSetting.h"
#include "TestMain.h"
#include "Wait.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace optiontest;

// Each test builds an OptionFixture first and the dialog after it, so the dialog is destroyed
// before the fakes it talks to. Replies are scripted before "Apply" is clicked: the enclosure's
// answer is queued on its maintenance object, and the reaction to a box is enqueued on the
// answerer, because the checks read the dialog's result straight after the click. What was sent is
// then read from the enclosure's recorded calls, and events, close actions and handed-over waits
// from the fixture's host. A slot ending in _data fills the table for the slot of the same name,
// which runs once per row.
class TestOptionDialogs : public QObject
{
    Q_OBJECT

private slots:
    // ---------------------------------------------------------------- naming
    void namingValidation_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("valid");
        QTest::newRow("letters, digits, hyphen") << "NAS-01" << true;
        QTest::newRow("upper case counts") << "ABCxyz" << true;
        // Ten letters, a hyphen and three digits: exactly the longest name the field can hold, so
        // the length limit itself must not turn "Apply" off.
        QTest::newRow("14 characters") << "abcdefghij-123" << true;
        QTest::newRow("space") << "My Box" << false;
        QTest::newRow("underscore") << "My_Box" << false;
        // A letter in Unicode but not in ASCII, so a check built on QChar::isLetter would wrongly
        // let it through.
        QTest::newRow("accented letter") << QStringLiteral("Bo\u00eete") << false;
        // U+212A folds to a plain "k" when case is ignored, so a case-insensitive Unicode match on
        // a-z could accept it. The row keeps the check to real ASCII letters.
        QTest::newRow("Kelvin sign") << QStringLiteral("Box\u212A") << false;
    }
    void namingValidation()
    {
        QFETCH(QString, typed);
        QFETCH(bool, valid);
        OptionFixture f;
        DeviceNaming dialog(QStringLiteral("CT-1"));
        // Nothing has been typed yet, so there is nothing to apply.
        QVERIFY(!dialog.applyButton()->isEnabled());
        dialog.nameField()->setText(typed);
        QCOMPARE(dialog.applyButton()->isEnabled(), valid);
        // The red colour is the only hint at a bad name, so it has to appear exactly when "Apply"
        // stays off for typed text.
        QCOMPARE(dialog.nameField()->styleSheet().contains(QStringLiteral("color: red")), !valid);
        // Emptied: "Apply" off, the colour stays as it was.
        dialog.nameField()->clear();
        QVERIFY(!dialog.applyButton()->isEnabled());
        QCOMPARE(dialog.nameField()->styleSheet().contains(QStringLiteral("color: red")), !valid);
    }

    void namingCutsAt14()
    {
        OptionFixture f;
        DeviceNaming dialog(QStringLiteral("CT-1"));
        dialog.show();
        dialog.nameField()->setFocus();
        // Sixteen letters go in as key presses, the way a user enters them. The field keeps "a" to
        // "n" and drops "o" and "p", and the shortened name is still one that can be applied.
        QTest::keyClicks(dialog.nameField(), QStringLiteral("abcdefghijklmnop"));
        QCOMPARE(dialog.nameField()->text(), QStringLiteral("abcdefghijklmn"));
        QVERIFY(dialog.applyButton()->isEnabled());
    }

    void namingApply_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("carried");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("alive");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("told"); ///< the box's words, empty: no box
        // Only the part of the sentence after the enclosure's name, so that the same text can be
        // looked for in the CT-1 and the BR-1 rows.
        const QString refused = QStringLiteral("was not changed because the enclosure refused the new name.");
        QTest::newRow("renamed") << "CT-1"
                                 << "" << true << true << int(QDialog::Accepted) << QString();
        QTest::newRow("refused") << "CT-1"
                                 << "" << false << true << int(QDialog::Rejected) << refused;
        // Not known: the window follows it on, and tells it once the enclosure answers again.
        QTest::newRow("out of reach")
            << "CT-1"
            << "" << false << false << int(QDialog::Rejected)
            << QStringLiteral("KV-516CT #1 did not answer, so whether it made the change is not known yet.");
        // The enclosure answers no but already carries the very name asked for, so the wish is
        // met: the dialog closes Accepted and no box is shown.
        QTest::newRow("refused, already carried")
            << "CT-1"
            << "NAS-01" << false << true << int(QDialog::Accepted) << QString();
        // The carried name, the queued answer and the alive flag are set on the CT-1 fake alone,
        // so this row's values for them do not script the bridge. It must still be asked once, and
        // the dialog must report a refusal.
        QTest::newRow("bridge enclosure") << "BR-1"
                                          << "" << true << true << int(QDialog::Rejected) << refused;
    }
    void namingApply()
    {
        QFETCH(QString, device);
        QFETCH(QString, carried);
        QFETCH(bool, answer);
        QFETCH(bool, alive);
        QFETCH(int, result);
        QFETCH(QString, told);
        OptionFixture f;
        // The name the enclosure has before the dialog opens; it is what a refused rename gets
        // compared with.
        f.controller->options.setCustomName(carried);
        f.controller->maintenance.queueResults(QStringLiteral("setEnclosureName"), { answer });
        f.controller->alive = alive;
        // Out of reach, the enclosure is waited for a while (its answer may be lost): the waiting box may
        // show meanwhile, by the machine's speed.
        f.answerer.setPassingWaits(true);
        QStringList texts;
        // Copies the label texts while the box is still open, since the checks below run after it
        // has closed. Accepting the box lets the click on "Apply" return.
        f.answerer.enqueue([&](QDialog *box) {
            for (const QLabel *label : box->findChildren<QLabel *>())
                texts << label->text();
            return int(QDialog::Accepted);
        });
        DeviceNaming dialog(device);
        dialog.show();
        dialog.nameField()->setText(QStringLiteral("NAS-01"));
        dialog.applyButton()->click();
        QCOMPARE(dialog.result(), result);
        // A name not set says so, and why; one set says nothing.
        QCOMPARE(f.answerer.presented().size(), told.isEmpty() ? 0 : 1);
        QVERIFY2(texts.join(QLatin1Char(' ')).contains(told), qPrintable(texts.join(QLatin1Char('|'))));
        const FakeEnclosurePtr enclosure = device == QLatin1String("CT-1") ? f.controller : f.bridge;
        // One call with the typed name in each row: a refusal or a silent enclosure must not make
        // the dialog send the name again.
        QCOMPARE(OptionFixture::callsOf(enclosure, QStringLiteral("setEnclosureName")),
                 QStringList { QStringLiteral("setEnclosureName(NAS-01)") });
        // Unlike temperature, fan mode and audio alerts, a rename leaves no event, whatever its
        // outcome.
        QVERIFY(f.host.eventsWritten().isEmpty());
        // Only an enclosure that stays silent is handed to the window, together with the name that
        // was asked for, so that the outcome can be told later.
        QCOMPARE(f.host.calls().filter(QStringLiteral("awaitAnswerTo")),
                 alive ? QStringList() : QStringList { QStringLiteral("awaitAnswerTo(2, NAS-01)") });
        if (device == QLatin1String("CT-1")) {
            const QString expected = QStringLiteral("KV-516CT #1");
            // The rename is bracketed by a false and then a true entry. Both carry the same
            // enclosure name, and the pair is expected after a refusal or a silent enclosure too,
            // so a failure path that leaves out the closing entry fails here.
            QCOMPARE(f.host.closeActions(),
                     (QList<QPair<bool, QString>> { { false, expected }, { true, expected } }));
        }
    }

    void namingWaitsBehindTheWaitingDialog()
    {
        OptionFixture f;
        // Keeps the rename from finishing until the gate is released, so the waiting dialog has to
        // come up however fast the machine is.
        f.controller->maintenance.gate.hold(QStringLiteral("setEnclosureName"));
        bool escapeIgnored = false;
        f.answerer.enqueue([&](QDialog *dialog) {
            // If another dialog shows up, or the rename never reaches the gate, the answer ends
            // here. escapeIgnored then stays false and the test fails on it.
            auto *waiting = qobject_cast<ApplyWaitingDialog *>(dialog);
            if (!waiting || !f.controller->maintenance.gate.waitHeld())
                return int(QDialog::Rejected);
            waiting->show();
            QTest::keyClick(waiting, Qt::Key_Escape);
            // Has to be read before the gate opens: once the rename is through, the waiting dialog
            // may end by itself, and a closed dialog would no longer say anything about Escape.
            escapeIgnored = waiting->isVisible() && !waiting->isReleased();
            f.controller->maintenance.gate.release();
            // The rename finishes some time after the release, so the result is read only when the
            // dialog has been let go.
            waitUntil([&] { return waiting->isReleased(); });
            return waiting->result();
        });
        DeviceNaming dialog(QStringLiteral("CT-1"));
        dialog.show();
        dialog.nameField()->setText(QStringLiteral("Slow-1"));
        dialog.applyButton()->click();
        QVERIFY(escapeIgnored);
        // The one dialog presented is the waiting one; a success adds no box of its own.
        QCOMPARE(f.answerer.presented().size(), 1);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Asks the facade rather than the dialog, which shows that the new name also reached what
        // other windows read.
        QCOMPARE(f.api->getEnclosureName(QStringLiteral("CT-1")), QStringLiteral("Slow-1"));
    }

    // ---------------------------------------------------------------- temperature
    void temperatureField_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("applicable");
        QTest::addColumn<bool>("warning");
        QTest::addColumn<QString>("fahrenheit"); // empty: hidden
        // The accepted range is 55 to 69 with both ends included, so 54 and 70 sit just outside
        // it.
        QTest::newRow("54") << "54" << false << true << "";
        QTest::newRow("55") << "55" << true << false << "131";
        QTest::newRow("56") << "56" << true << false << "132"; // 132.8 truncated
        // 69 * 9 / 5 + 32 is 156.2, shown as 156.
        QTest::newRow("69") << "69" << true << false << "156";
        QTest::newRow("70") << "70" << false << true << "";
        // Spaces are dropped before the number is read, so this counts as 65, and 65 * 9 / 5 + 32
        // gives 149.
        QTest::newRow("spaces inside") << " 6 5 " << true << false << "149";
        QTest::newRow("not a number") << "abc" << false << true << "";
        // A third state beside good and bad: nothing can be applied, but an empty field is not
        // marked as an error either.
        QTest::newRow("empty") << "" << false << false << "";
    }
    void temperatureField()
    {
        QFETCH(QString, typed);
        QFETCH(bool, applicable);
        QFETCH(bool, warning);
        QFETCH(QString, fahrenheit);
        OptionFixture f;
        TempAlertSetting dialog(QStringLiteral("CT-1"));
        // isVisible() is false for a child of a hidden window, so without this the checks on the
        // warning and the Fahrenheit label would mean nothing.
        dialog.show();
        dialog.field()->setText(typed);
        QCOMPARE(dialog.applyButton()->isEnabled(), applicable);
        QCOMPARE(dialog.rangeWarning()->isVisible(), warning);
        QCOMPARE(dialog.field()->styleSheet().contains(QStringLiteral("color: red")), warning);
        QCOMPARE(dialog.fahrenheitLabel()->isVisible(), !fahrenheit.isEmpty());
        // The label holds markup, and the angle brackets pin the whole number: 132 does not match
        // inside a longer one such as 1320.
        if (!fahrenheit.isEmpty())
            QVERIFY(dialog.fahrenheitLabel()->text().contains(QStringLiteral(">%1<").arg(fahrenheit)));
    }

    void temperatureOpensWithCurrentValue_data()
    {
        QTest::addColumn<int>("cached");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("red");
        QTest::newRow("cached 60") << 60 << true << "60" << false;
        // This row and the next both hold 0. Whether the limits could be read decides between the
        // default of 65 and a 0 marked as wrong.
        QTest::newRow("cached 0 shows the default") << 0 << true << "65" << false;
        QTest::newRow("unreadable shows 0 in red") << 0 << false << "0" << true;
    }
    void temperatureOpensWithCurrentValue()
    {
        QFETCH(int, cached);
        QFETCH(bool, readable);
        QFETCH(QString, shown);
        QFETCH(bool, red);
        OptionFixture f;
        // Zeroed as a whole, so the temperature is the one limit that differs between rows.
        _RURIRER_VENDOR_LIMITS limits {};
        limits.temperatureAlert = uchar(cached);
        f.controller->setLimits(limits);
        f.controller->limitsOk = readable;
        // Makes the facade take over the limits and the read failure set above. It has to run
        // after them and before the dialog is built, because the dialog starts from the value the
        // facade holds.
        f.api->updateVendorLimit();
        TempAlertSetting dialog(QStringLiteral("CT-1"));
        dialog.show();
        QCOMPARE(dialog.field()->text(), shown);
        // Off even for 60, which is in range: the value shown on opening is not yet a change.
        QVERIFY(!dialog.applyButton()->isEnabled());
        QCOMPARE(dialog.rangeWarning()->isVisible(), red);
        QCOMPARE(dialog.field()->styleSheet().contains(QStringLiteral("color: red")), red);
        // The 0 is still converted: 0 * 9 / 5 + 32 gives 32.
        if (!readable)
            QVERIFY(dialog.fahrenheitLabel()->text().contains(QStringLiteral(">32<")));
    }

    void temperatureApply_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::addColumn<uint>("code");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("result");
        // A change that was made is logged as 60 with the new temperature, a refused one as 61
        // with 0 in its place.
        QTest::newRow("taken") << true << 60u << 66 << int(QDialog::Accepted);
        QTest::newRow("refused") << false << 61u << 0 << int(QDialog::Rejected);
    }
    void temperatureApply()
    {
        QFETCH(bool, answer);
        QFETCH(uint, code);
        QFETCH(int, value);
        OptionFixture f;
        f.controller->maintenance.queueResults(QStringLiteral("setTemperatureAlertValue"), { answer });
        TempAlertSetting dialog(QStringLiteral("CT-1"));
        dialog.show();
        dialog.field()->setText(QStringLiteral("66"));
        dialog.applyButton()->click();
        // QTEST compares with the "result" column of the current row directly, which is why that
        // column is not fetched above.
        QTEST(dialog.result(), "result");
        QCOMPARE(OptionFixture::callsOf(f.controller, QStringLiteral("setTemperatureAlertValue")),
                 QStringList { QStringLiteral("setTemperatureAlertValue(66)") });
        const quint8 index = quint8(f.api->getCurrentControllerID(QStringLiteral("CT-1")));
        // The whole list is compared, so a missing, doubled or additional event fails as well as a
        // wrong one.
        QCOMPARE(f.host.eventsWritten(), (QList<WrittenEvent> { { code, index, quint8(value), 0 } }));
        QVERIFY(f.host.closeActions().isEmpty()); // not bracketed
    }

    // ---------------------------------------------------------------- audio alerts
    void buzzerOpensWithState_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<bool>("onChecked");
        QTest::newRow("on") << "CT-1" << true << true;
        QTest::newRow("off") << "CT-1" << false << false;
        // The fake is told "off", yet the dialog must show "on".
        QTest::newRow("no audio-alert capability reads as on") << "BR-1" << false << true;
    }
    void buzzerOpensWithState()
    {
        QFETCH(QString, device);
        QFETCH(bool, stored);
        QFETCH(bool, onChecked);
        OptionFixture f;
        // Both enclosures get the same state, so what differs in the BR-1 row is the enclosure and
        // not what was stored.
        f.controller->options.buzzerOn = stored;
        f.bridge->options.buzzerOn = stored;
        BuzzerSetting dialog(device);
        QCOMPARE(dialog.onChoice()->isChecked(), onChecked);
        QCOMPARE(dialog.offChoice()->isChecked(), !onChecked);
        QVERIFY(!dialog.applyButton()->isEnabled());
        // Both choices readable on the dark dialog, also the one not chosen.
        for (Qcommon::RadioBox *choice : { dialog.onChoice(), dialog.offChoice() }) {
            // The dialog is never shown here, and a style sheet's colours reach the palette only
            // when the widget is polished. Without this the label could still report its default
            // colour.
            choice->label()->ensurePolished();
            QCOMPARE(choice->label()->palette().color(QPalette::WindowText), QColor(Qt::white));
        }
    }

    void buzzerApply_data()
    {
        QTest::addColumn<bool>("turnOn");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QList<WrittenEvent>>("events");
        QTest::addColumn<int>("result");
        const quint8 index = 1; // "CT-1" after "BR-1" in key order
        // Switching on is logged as 74 and switching off as 75; the code alone tells them apart,
        // as the last two fields stay 0.
        QTest::newRow("on") << true << true << QList<WrittenEvent> { { 74, index, 0, 0 } }
                            << int(QDialog::Accepted);
        QTest::newRow("off") << false << true << QList<WrittenEvent> { { 75, index, 0, 0 } }
                             << int(QDialog::Accepted);
        // A refused audio alert writes no event, unlike a refused temperature or fan mode.
        QTest::newRow("refused") << false << false << QList<WrittenEvent> {} << int(QDialog::Rejected);
    }
    void buzzerApply()
    {
        QFETCH(bool, turnOn);
        QFETCH(bool, answer);
        QFETCH(QList<WrittenEvent>, events);
        QFETCH(int, result);
        OptionFixture f;
        // Guards the index written into the data table, which is filled before any fixture exists.
        // If the order of the enclosures changes, this fails first and points to the cause.
        QCOMPARE(f.api->getCurrentControllerID(QStringLiteral("CT-1")), 1);
        f.controller->options.buzzerOn = turnOn; // re-sends the state already set
        f.controller->maintenance.queueResults(QStringLiteral("setBuzzerSetting"), { answer });
        BuzzerSetting dialog(QStringLiteral("CT-1"));
        dialog.show();
        (turnOn ? dialog.onChoice() : dialog.offChoice())->click();
        // The clicked choice was already the checked one, and "Apply" still has to come on, so
        // that a user can send the same state again.
        QVERIFY(dialog.applyButton()->isEnabled());
        dialog.applyButton()->click();
        QCOMPARE(dialog.result(), result);
        // arg() formats the bool as a number, so switching on is expected as
        // "setBuzzerSetting(1)".
        QCOMPARE(OptionFixture::callsOf(f.controller, QStringLiteral("setBuzzerSetting")),
                 QStringList { QStringLiteral("setBuzzerSetting(%1)").arg(turnOn) });
        QCOMPARE(f.host.eventsWritten(), events);
        QCOMPARE(f.host.closeActions().size(), 2);
        // The bracket has to end with true in the refused row as well.
        QCOMPARE(f.host.closeActions().last().first, true);
    }

    // ---------------------------------------------------------------- fan mode
    void fanListOrder()
    {
        OptionFixture f;
        FanSetting dialog(QStringLiteral("CT-1"), RURIRER_FAN_MODE_MEDIUM);
        QComboBox *list = dialog.modeList();
        QStringList texts;
        QList<int> modes;
        for (int i = 0; i < list->count(); ++i) {
            texts << list->itemText(i);
            // The mode to send travels as item data, so the position in the list and the mode
            // number are independent of each other.
            modes << list->itemData(i).toInt();
        }
        QCOMPARE(texts, (QStringList { "Auto", "High", "Medium", "Low" }));
        // Listed by falling speed, not by number: Medium is 4 and comes before Low, which is 3.
        // Sending the position instead of the item data would therefore choose a wrong mode.
        QCOMPARE(modes, (QList<int> { 1, 2, 4, 3 }));
        // Opened with the Medium mode, whose number is 4 but whose position is 2.
        QCOMPARE(list->currentIndex(), 2);
        QVERIFY(!dialog.applyButton()->isEnabled());
        // A mode without an entry in the list falls back to Auto, so the dialog never opens
        // without a choice.
        FanSetting unknown(QStringLiteral("CT-1"), RURIRER_FAN_MODE_NONE);
        QCOMPARE(unknown.getFanMode(), RURIRER_FAN_MODE_AUTO);
    }

    void fanApply_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QList<WrittenEvent>>("events");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("refreshes");
        // The third field of event 62 carries the mode sent, here 3 for Low. A refusal writes 63
        // with 0 there and asks for no refresh, since nothing changed on the enclosure.
        QTest::newRow("taken") << true << QList<WrittenEvent> { { 62, 1, 3, 0 } } << int(QDialog::Accepted)
                               << 1;
        QTest::newRow("refused") << false << QList<WrittenEvent> { { 63, 1, 0, 0 } } << int(QDialog::Rejected)
                                 << 0;
    }
    void fanApply()
    {
        QFETCH(bool, answer);
        QFETCH(QList<WrittenEvent>, events);
        QFETCH(int, result);
        QFETCH(int, refreshes);
        OptionFixture f;
        f.controller->maintenance.queueResults(QStringLiteral("setEnclosureFanMode"), { answer });
        FanSetting dialog(QStringLiteral("CT-1"), RURIRER_FAN_MODE_MEDIUM);
        dialog.show();
        dialog.modeList()->setCurrentIndex(3); // Low
        QVERIFY(dialog.applyButton()->isEnabled());
        dialog.applyButton()->click();
        QCOMPARE(dialog.result(), result);
        QCOMPARE(OptionFixture::callsOf(f.controller, QStringLiteral("setEnclosureFanMode")),
                 QStringList { QStringLiteral("setEnclosureFanMode(3)") });
        QCOMPARE(f.host.eventsWritten(), events);
        QCOMPARE(f.host.refreshes.load(), refreshes);
        if (answer) {
            // The event text names the mode the record carries.
            _EVENTLOG_DATA record;
            record.MsgID = 62;
            // Fed from the expected event, whose slot field holds the fan mode. This ties the
            // number the dialog writes to the word the user later reads in the log.
            record.FanMode = events.first().slot;
            record.DeviceName = QStringLiteral("KV-516CT #1");
            QString message;
            QString copy;
            f.api->translateEventMessage(&record, message, copy);
            QVERIFY2(message.contains(QStringLiteral("Low")), qPrintable(message));
        }
    }

    // ---------------------------------------------------------------- a change not made
    void optionNotMadeIsTold_data()
    {
        QTest::addColumn<QString>("operation"); // the facade call, refused
        QTest::addColumn<bool>("alive"); // the enclosure answers afterwards
        QTest::addColumn<int>("silentLooks"); // it answers only after so many looks
        QTest::addColumn<QString>("told");
        QTest::addColumn<QList<uint>>("codes");
        // Not known yet, and no failure logged: the window follows it on, and tells and logs it once the
        // enclosure answers again.
        const QString away
            = QStringLiteral("KV-516CT #1 did not answer, so whether it made the change is not known yet.");
        // The operation names do double duty: they key the queued refusal and also select which
        // dialog the test opens.
        const QString temperature = QStringLiteral("setTemperatureAlertValue");
        const QString fan = QStringLiteral("setEnclosureFanMode");
        const QString buzzer = QStringLiteral("setBuzzerSetting");
        QTest::newRow("temperature, refused")
            << temperature << true << 0
            << QStringLiteral("KV-516CT #1 refused the new warning temperature threshold.")
            << QList<uint> { 61 };
        QTest::newRow("temperature, out of reach") << temperature << false << 0 << away << QList<uint> {};
        QTest::newRow("fan mode, refused")
            << fan << true << 0 << QStringLiteral("KV-516CT #1 refused the new fan mode.")
            << QList<uint> { 63 };
        QTest::newRow("fan mode, out of reach") << fan << false << 0 << away << QList<uint> {};
        QTest::newRow("audio alert, refused")
            << buzzer << true << 0 << QStringLiteral("KV-516CT #1 refused the new audio alert setting.")
            << QList<uint> {};
        QTest::newRow("audio alert, out of reach") << buzzer << false << 0 << away << QList<uint> {};
        // Its answer lost, the enclosure back showing the setting it had: known, and said so.
        const QString asItWas = QStringLiteral(
            "KV-516CT #1 answers again, and it still shows the setting it had. Please try again.");
        // One look goes unanswered, then the enclosure is back with its old setting. The outcome
        // is known, so the dialog reports it itself and hands nothing to the window.
        QTest::newRow("audio alert, back as it was") << buzzer << true << 1 << asItWas << QList<uint> {};
    }
    // An option the enclosure did not take never closes its dialog as done: one box says why, the dialog
    // closes Rejected, and the failure's event is written as before. One whose enclosure stays silent is
    // handed to the window.
    void optionNotMadeIsTold()
    {
        QFETCH(QString, operation);
        QFETCH(bool, alive);
        QFETCH(int, silentLooks);
        QFETCH(QString, told);
        QFETCH(QList<uint>, codes);
        OptionFixture f;
        // The call fails in each row; alive and silentLooks then decide whether that counts as a
        // refusal, an unknown outcome or a change known not to have happened.
        f.controller->maintenance.queueResults(operation, { false });
        f.controller->alive = alive;
        f.controller->silentLooks = silentLooks;
        // The follow of an enclosure out of reach takes a moment.
        f.answerer.setPassingWaits(true);
        QStringList texts;
        f.answerer.enqueue([&](QDialog *box) {
            for (const QLabel *label : box->findChildren<QLabel *>())
                texts << label->text();
            return int(QDialog::Accepted);
        });
        // Held through the common base, which offers the "Apply" button and the result. The
        // concrete type is needed only to make a choice in the branches below.
        std::unique_ptr<RuriRerFrameDialog> dialog;
        if (operation == QLatin1String("setTemperatureAlertValue")) {
            auto *temperature = new TempAlertSetting(QStringLiteral("CT-1"));
            dialog.reset(temperature);
            // Each branch has to make a choice of its own, because a dialog just opened keeps
            // "Apply" off and the click would do nothing.
            temperature->field()->setText(QStringLiteral("66"));
        } else if (operation == QLatin1String("setEnclosureFanMode")) {
            auto *fan = new FanSetting(QStringLiteral("CT-1"), RURIRER_FAN_MODE_MEDIUM);
            dialog.reset(fan);
            fan->modeList()->setCurrentIndex(3);
        } else {
            auto *buzzer = new BuzzerSetting(QStringLiteral("CT-1"));
            dialog.reset(buzzer);
            buzzer->offChoice()->click();
        }
        dialog->show();
        QVERIFY(dialog->applyButton()->isEnabled());
        dialog->applyButton()->click();
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QCOMPARE(f.answerer.presented().size(), 1);
        QVERIFY2(texts.join(QLatin1Char(' ')).contains(told), qPrintable(texts.join(QLatin1Char('|'))));
        // Exactly one attempt: neither a refusal nor a lost answer may send the option a second
        // time.
        QCOMPARE(OptionFixture::callsOf(f.controller, operation).size(), 1);
        QList<uint> written;
        for (const WrittenEvent &event : f.host.eventsWritten())
            written << event.code;
        // Codes alone are compared here; the other event fields are checked in the test of each
        // option.
        QCOMPARE(written, codes);
        QCOMPARE(f.host.calls().filter(QStringLiteral("awaitAnswerTo")).size(), alive ? 0 : 1);
    }
};

// The class with Q_OBJECT is declared in a source file, so its moc code has to be included below,
// or linking fails.
HALVDESK_TEST_MAIN(TestOptionDialogs)
#include "tst_option_dialogs.moc"
