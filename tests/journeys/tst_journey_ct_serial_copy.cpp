// Two controller enclosures and, on a third link, a device that answers with the first one's serial number
// and a MAC of its own. The window tells the copy once and asks it only what tells it apart; the copy never
// stands in for the first: while the first is there, nor once it left (its dialog then closes saying so, its
// departure is logged, nothing reaches the copy and nothing of the copy's is logged), and the first, back,
// is listed again under its name. Nor does it in the program's next run, while the first is away.
#include "TestMain.h"

#include "BoxRecorder.h"
#include "CZELKRaidAPI.h"
#include "DeviceNaming.h"
#include "DialogPresenter.h"
#include "EnclosureRequests.h"
#include "FreezeWatch.h"
#include "JourneyApp.h"
#include "LoopbackController.h"
#include "MainPage.h"
#include "RuriRerDialog.h"
#include "RuriRerSettings.h"
#include "TwoEnclosures.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>

#include <memory>

using namespace halvdesk::test;
using EnclosureSimulation::EnclosureSim;
using EnclosureSimulation::RecordedRequest;

namespace {

constexpr int kLongMs = 60000;
constexpr int kConnected = 1;
constexpr int kDisconnected = 2;
constexpr int kConnectedUsing = 3;

/// What tells a device apart: the sign-in's page (asked whether it answers, then signed in to) and the
/// enclosure's own block, which names its serial number.
bool tellsApart(const RecordedRequest &request)
{
    if (request.path == QLatin1String("/cgi-bin/authLogin.cgi"))
        return true;
    return request.path == QLatin1String("/cgi-bin/disk/disk_manage.cgi")
        && request.var(QStringLiteral("func")) == QLatin1String("extra_get")
        && request.var(QStringLiteral("Enclosure_Info")) == QLatin1String("1")
        && request.var(QStringLiteral("Raid_Info")).isEmpty();
}

/// The requests @p enclosure took beyond what tells it apart, one line each.
QStringList beyondTellingApart(const LoopbackController &enclosure)
{
    QStringList beyond;
    for (const RecordedRequest &request : enclosure.sim()->requests()) {
        if (!tellsApart(request))
            beyond << request.key() + QLatin1Char(' ') + request.varNames().join(QLatin1Char(','));
    }
    return beyond;
}

/// The rows after the first @p from with @p code that name the enclosure @p serial.
int rowsOf(JourneyApp &app, const QString &serial, int code, int from)
{
    int rows = 0;
    for (const _EVENTLOG_DATA &row : app.loggedRows(from))
        rows += row.ControllerSN == serial && int(row.MsgID) == code ? 1 : 0;
    return rows;
}

/// The rows after the first @p from that name a device called @p name.
int rowsNaming(JourneyApp &app, const QString &name, int from)
{
    int rows = 0;
    for (const _EVENTLOG_DATA &row : app.loggedRows(from))
        rows += row.DeviceName.startsWith(name) ? 1 : 0;
    return rows;
}

/// The address the registry holds the enclosure @p serial at; empty while it is not registered.
QString registeredAt(JourneyApp &app, const QString &serial)
{
    _CONTROLLER_INFO info {};
    if (!app.api()->getControllerInfo(serial, info))
        return QString();
    return RuriRer::textOf(info.ipAddress, sizeof info.ipAddress);
}

/// Two enclosures and, on a third link, a device with the first one's serial and a MAC of its own, silent to
/// discovery until told to answer.
struct Enclosures
{
    std::unique_ptr<LoopbackController> first = mirroredEnclosure(0);
    std::unique_ptr<LoopbackController> second = mirroredEnclosure(1);
    std::unique_ptr<LoopbackController> copy = mirroredEnclosure(2);

    Enclosures()
    {
        const QString serial = first->serial();
        copy->sim()->withState([serial](EnclosureSim &sim) { sim.serialNumber = serial; });
        copy->setAnswering(false);
    }
};

} // namespace

class TestJourneyCtSerialCopy : public QObject
{
    Q_OBJECT

private slots:
    void copyNeverStandsInForTheEnclosure()
    {
        FreezeWatch watch("the window waited with a copy of an enclosure's serial");
        Enclosures enclosures;
        LoopbackController *const first = enclosures.first.get();
        LoopbackController *const second = enclosures.second.get();
        LoopbackController *const copy = enclosures.copy.get();
        const QString serial = first->serial();
        JourneyApp app(JourneyApp::controllerOptions({ first, second, copy }));
        BoxRecorder boxes(app);
        QTRY_VERIFY_WITH_TIMEOUT(app.showsDashboard(2) && registeredAt(app, serial) == first->address(),
                                 kLongMs);

        // The copy is found on its link: told once, naming both links, and asked nothing more.
        const QString copyLink = QStringLiteral("network link lo-3");
        copy->setAnswering(true);
        QTRY_VERIFY_WITH_TIMEOUT(app.api()->getCTDevIPPortInfo().contains(copy->address()), kLongMs);
        QTRY_VERIFY_WITH_TIMEOUT(!boxes.saying(copyLink).isEmpty(), kLongMs);
        QVERIFY(twoMorePasses(*first));
        QCOMPARE(boxes.saying(copyLink).size(), 1);
        QVERIFY2(boxes.saying(copyLink).first().contains(
                     QStringLiteral("of the enclosure on the network link lo.")),
                 qPrintable(boxes.saying(copyLink).first()));
        QCOMPARE(registeredAt(app, serial), first->address());
        QVERIFY(app.showsDashboard(2));

        // Rename is open for the first when its link goes: the dialog closes, saying that the first is no
        // longer connected; its departure is logged, and the copy is not taken in its place.
        const QString firstName = app.window()->getDeviceName(serial);
        const int before = app.loggedRows().size();
        bool closed = false;
        app.answers().clearAnswers();
        app.answers().enqueue([&](QDialog *open) {
            auto *naming = qobject_cast<DeviceNaming *>(open);
            if (!naming)
                return int(QDialog::Rejected);
            naming->nameField()->setText(QStringLiteral("Renamed"));
            const QMetaObject::Connection finished
                = QObject::connect(open, &QDialog::finished, [&closed] { closed = true; });
            first->setPlugged(false);
            const bool closedAlone = QTest::qWaitFor([&] { return closed; }, kLongMs);
            QObject::disconnect(finished);
            // Whatever a user then clicks goes nowhere.
            if (!closedAlone)
                naming->applyClicked();
            return open->result();
        });
        BoxRecorder later(app);
        const auto told
            = [&](const QString &text) { return boxes.saying(text).size() + later.saying(text).size(); };
        {
            DeviceNaming naming(serial);
            Qcommon::DialogPresenter::exec(&naming);
            QVERIFY2(closed, "the dialog stayed open after its enclosure left");
            QCOMPARE(naming.result(), int(QDialog::Rejected));
        }
        const QString leftWords
            = firstName.toHtmlEscaped() + QStringLiteral(" is no longer connected, so nothing was changed.");
        QTRY_VERIFY2_WITH_TIMEOUT(told(leftWords) == 1, qPrintable(later.boxes().join(QStringLiteral(" | "))),
                                  kLongMs);
        QTRY_COMPARE_WITH_TIMEOUT(rowsOf(app, serial, kDisconnected, before), 1, kLongMs);
        QVERIFY(twoMorePasses(*second));
        QVERIFY(twoMorePasses(*second));
        QCOMPARE(registeredAt(app, serial), QString());
        QVERIFY(app.showsDashboard(1));
        QCOMPARE(selectorItemOf(app, *first), -1);
        QCOMPARE(rowsOf(app, serial, kDisconnected, before), 1);
        QCOMPARE(rowsOf(app, serial, kConnected, before), 0);
        QCOMPARE(rowsNaming(app, copy->name(), 0), 0);
        QCOMPARE(told(copyLink), 1);

        // The first comes back: listed again under its name, its arrival logged.
        first->setPlugged(true);
        QTRY_VERIFY_WITH_TIMEOUT(registeredAt(app, serial) == first->address() && app.showsDashboard(2)
                                     && selectorItemOf(app, *first) >= 0,
                                 kLongMs);
        QVERIFY(twoMorePasses(*first));
        QCOMPARE(rowsOf(app, serial, kConnected, before), 1);
        QCOMPARE(rowsOf(app, serial, kConnectedUsing, before), 1);
        QCOMPARE(rowsOf(app, serial, kDisconnected, before), 1);
        QCOMPARE(app.window()->getDeviceName(serial), firstName);
        QCOMPARE(rowsNaming(app, copy->name(), 0), 0);
        QCOMPARE(told(copyLink), 1);
        QCOMPARE(told(leftWords), 1);
        app.answers().clearAnswers();

        // At no time was the copy asked more than what told it apart: no settings write, no look.
        const QStringList beyond = beyondTellingApart(*copy);
        QVERIFY2(beyond.isEmpty(), qPrintable(beyond.join(QStringLiteral(" | "))));
    }

    // The program starts again while the first is away and the copy answers: the copy is told once, as a
    // device with the identity of an enclosure known with another MAC, and not taken; the first, back, is
    // listed under its serial.
    void copyIsNotTakenAtTheNextStartWhileTheEnclosureIsAway()
    {
        Enclosures enclosures;
        LoopbackController *const first = enclosures.first.get();
        LoopbackController *const second = enclosures.second.get();
        LoopbackController *const copy = enclosures.copy.get();
        const QString serial = first->serial();
        {
            JourneyApp app(JourneyApp::controllerOptions({ first, second, copy }));
            QTRY_VERIFY_WITH_TIMEOUT(app.showsDashboard(2) && registeredAt(app, serial) == first->address(),
                                     kLongMs);
            // Kept in the settings file as the enclosure is taken, while the program runs: what another
            // program reads there, and what stays should this one end without its exit.
            QFile file(Qcommon::Settings::settingsFilePath(RuriRerNames::organization(),
                                                           RuriRerNames::application()));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray kept = RuriRerSettings::deviceKey(serial).toLatin1() + "\\EnclosureMAC=";
            QVERIFY2(file.readAll().contains(kept), kept.constData());
        }

        first->setPlugged(false);
        copy->setAnswering(true);
        JourneyApp again(JourneyApp::controllerOptions({ first, second, copy }));
        BoxRecorder boxes(again);
        const QString copyLink = QStringLiteral("network link lo-3");
        QTRY_VERIFY_WITH_TIMEOUT(!boxes.saying(copyLink).isEmpty(), kLongMs);
        QVERIFY(twoMorePasses(*second));
        QVERIFY(twoMorePasses(*second));
        QCOMPARE(boxes.saying(copyLink).size(), 1);
        QVERIFY2(boxes.saying(copyLink).first().contains(QStringLiteral("knows with another MAC address")),
                 qPrintable(boxes.saying(copyLink).first()));
        QCOMPARE(registeredAt(again, serial), QString());
        QVERIFY(again.showsDashboard(1));
        QCOMPARE(rowsNaming(again, copy->name(), 0), 0);

        // The first comes back: it is the enclosure, listed under its serial.
        const int before = again.loggedRows().size();
        first->setPlugged(true);
        QTRY_VERIFY_WITH_TIMEOUT(registeredAt(again, serial) == first->address() && again.showsDashboard(2),
                                 kLongMs);
        QVERIFY(twoMorePasses(*first));
        QCOMPARE(rowsOf(again, serial, kConnected, before), 1);
        QCOMPARE(rowsNaming(again, copy->name(), 0), 0);
        QCOMPARE(boxes.saying(copyLink).size(), 1);
        const QStringList beyond = beyondTellingApart(*copy);
        QVERIFY2(beyond.isEmpty(), qPrintable(beyond.join(QStringLiteral(" | "))));
    }
};

HALVDESK_TEST_MAIN(TestJourneyCtSerialCopy)
#include "tst_journey_ct_serial_copy.moc"
