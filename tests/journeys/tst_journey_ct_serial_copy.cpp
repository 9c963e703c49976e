// Controller enclosures and devices answering with their identity: one with the first one's serial number and
// a MAC of its own on a third link, one with the first one's MAC and a serial of its own on a fourth. A
// device with the identity of an enclosure listed is told once, asked only what tells it apart and not taken;
// once that enclosure left, it is taken as an arrival of its own (the first's dialog closed, nothing meant
// for the first sent to it), and the first, back meanwhile, is the one held off until the other leaves.
// Nothing kept from an earlier run refuses a device: a board swapped under the same serial is the enclosure,
// in this run and the next.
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

constexpr int kConnected = 1;
constexpr int kDisconnected = 2;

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

/// The requests @p enclosure took beyond what tells it apart, after its first @p from, one line each.
QStringList beyondTellingApart(const LoopbackController &enclosure, int from = 0)
{
    QStringList beyond;
    for (const RecordedRequest &request : enclosure.sim()->requests().mid(from)) {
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

/// The names the rows after the first @p from with @p code give the enclosure @p serial, in order.
QStringList namesOf(JourneyApp &app, const QString &serial, int code, int from)
{
    QStringList names;
    for (const _EVENTLOG_DATA &row : app.loggedRows(from)) {
        if (row.ControllerSN == serial && int(row.MsgID) == code)
            names << row.DeviceName;
    }
    return names;
}

/// The address the registry holds the enclosure @p serial at; empty while it is not registered.
QString registeredAt(JourneyApp &app, const QString &serial)
{
    _CONTROLLER_INFO info {};
    if (!app.api()->getControllerInfo(serial, info))
        return QString();
    return RuriRer::textOf(info.ipAddress, sizeof info.ipAddress);
}

/// Two enclosures and devices with the first one's identity, silent to discovery until told to answer: on a
/// third link one with its serial and a MAC of its own, on a fourth one with its MAC and a serial of its own.
struct Enclosures
{
    std::unique_ptr<LoopbackController> first = mirroredEnclosure(0);
    std::unique_ptr<LoopbackController> second = mirroredEnclosure(1);
    std::unique_ptr<LoopbackController> copy = mirroredEnclosure(2);
    std::unique_ptr<LoopbackController> macCopy = mirroredEnclosure(3);

    Enclosures()
    {
        const QString serial = first->serial();
        copy->sim()->withState([serial](EnclosureSim &sim) { sim.serialNumber = serial; });
        copy->setAnswering(false);
        macCopy->copyIdentityOf(*first);
        macCopy->setAnswering(false);
    }
    ShellAssembly::Options options() const
    {
        return JourneyApp::controllerOptions({ first.get(), second.get(), copy.get(), macCopy.get() });
    }
};

/// The host name @p enclosure keeps.
QString hostNameOf(const LoopbackController &enclosure)
{
    QString name;
    enclosure.sim()->withState([&name](EnclosureSim &sim) { name = sim.hostName; });
    return name;
}

/// The settings file's text as another program reads it.
QByteArray settingsText()
{
    QFile file(
        Qcommon::Settings::settingsFilePath(RuriRerNames::organization(), RuriRerNames::application()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QString kCopyLink = QStringLiteral("network link lo-3");
/// The box of a device on the first enclosure's link held off for another that holds its identity.
const QString kFirstHeldOff = QStringLiteral("A device on the network link lo answers");
/// What every box of a device held off says.
const QString kIdentity = QStringLiteral("answers with the identity");

} // namespace

class TestJourneyCtSerialCopy : public QObject
{
    Q_OBJECT

private slots:
    void copyIsHeldOffOnlyWhileTheEnclosureIsHere()
    {
        FreezeWatch watch("the window waited with a copy of an enclosure's serial");
        Enclosures enclosures;
        LoopbackController *const first = enclosures.first.get();
        LoopbackController *const second = enclosures.second.get();
        LoopbackController *const copy = enclosures.copy.get();
        const QString serial = first->serial();
        JourneyApp app(enclosures.options());
        BoxRecorder boxes(app);
        JOURNEY_VERIFY(app, app.showsDashboard(2) && registeredAt(app, serial) == first->address());

        // The copy is found on its link: told once, naming both links, and asked nothing more.
        copy->setAnswering(true);
        JOURNEY_VERIFY(app, app.api()->getCTDevIPPortInfo().contains(copy->address()));
        JOURNEY_VERIFY(app, !boxes.saying(kCopyLink).isEmpty());
        QVERIFY(twoMorePasses(*first));
        QCOMPARE(boxes.saying(kCopyLink).size(), 1);
        QVERIFY2(boxes.saying(kCopyLink).first().contains(
                     QStringLiteral("of the enclosure on the network link lo.")),
                 qPrintable(boxes.saying(kCopyLink).first()));
        QCOMPARE(registeredAt(app, serial), first->address());
        QVERIFY(app.showsDashboard(2));
        QVERIFY2(beyondTellingApart(*copy).isEmpty(), qPrintable(beyondTellingApart(*copy).join(" | ")));

        // Rename is open for the first when its link goes: the dialog closes, saying that the first is no
        // longer connected, and its departure is logged. The copy is then taken as an arrival of its own;
        // the name meant for the first never reaches it.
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
            const bool closedAlone = app.reachedWhileWorking([&] { return closed; });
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
        JOURNEY_VERIFY2(app, told(leftWords) == 1, later.boxes().join(QStringLiteral(" | ")));
        JOURNEY_COMPARE(app, rowsOf(app, serial, kDisconnected, before), 1);
        JOURNEY_VERIFY(app,
                       registeredAt(app, serial) == copy->address() && app.showsDashboard(2)
                           && rowsOf(app, serial, kConnected, before) == 1);
        QVERIFY(twoMorePasses(*copy));
        QCOMPARE(rowsOf(app, serial, kDisconnected, before), 1);
        QCOMPARE(rowsOf(app, serial, kConnected, before), 1);
        // Each row names the device it is about, as it was listed: the first left, the copy came.
        const QString copyName = app.window()->getDeviceName(serial);
        QVERIFY2(copyName.startsWith(hostNameOf(*copy)) && copyName != firstName, qPrintable(copyName));
        QCOMPARE(namesOf(app, serial, kDisconnected, before), QStringList { firstName });
        QCOMPARE(namesOf(app, serial, kConnected, before), QStringList { copyName });
        QVERIFY(hostNameOf(*copy) != QLatin1String("Renamed"));
        QCOMPARE(told(kCopyLink), 1);
        QCOMPARE(told(leftWords), 1);

        // The first comes back while the copy is listed: it is the one held off, told once naming the
        // copy's link as the holder's, and asked only what tells it apart.
        const int firstAsked = first->sim()->requests().size();
        first->setPlugged(true);
        JOURNEY_VERIFY(app, told(kFirstHeldOff) == 1);
        QVERIFY(twoMorePasses(*copy));
        QVERIFY(twoMorePasses(*second));
        const QStringList heldOff = later.saying(kFirstHeldOff) + boxes.saying(kFirstHeldOff);
        QCOMPARE(heldOff.size(), 1);
        QVERIFY2(heldOff.first().contains(QStringLiteral("of the enclosure on the network link lo-3.")),
                 qPrintable(heldOff.first()));
        QCOMPARE(registeredAt(app, serial), copy->address());
        QVERIFY2(beyondTellingApart(*first, firstAsked).isEmpty(),
                 qPrintable(beyondTellingApart(*first, firstAsked).join(" | ")));

        // The copy leaves: the first is taken, without its link going down and up nor a Reload.
        const int unplugged = first->timesUnplugged();
        copy->setPlugged(false);
        JOURNEY_VERIFY(app,
                       registeredAt(app, serial) == first->address() && app.showsDashboard(2)
                           && selectorItemOf(app, *first) >= 0);
        QVERIFY(twoMorePasses(*first));
        QCOMPARE(first->timesUnplugged(), unplugged);
        QCOMPARE(rowsOf(app, serial, kConnected, before), 2);
        QCOMPARE(rowsOf(app, serial, kDisconnected, before), 2);
        QCOMPARE(namesOf(app, serial, kDisconnected, before), (QStringList { firstName, copyName }));
        QCOMPARE(namesOf(app, serial, kConnected, before), (QStringList { copyName, firstName }));

        // The copy comes back while the first is listed: told again, and sent nothing beyond what tells it
        // apart.
        const int copyAsked = copy->sim()->requests().size();
        copy->setPlugged(true);
        JOURNEY_VERIFY(app, told(kCopyLink) == 2);
        QVERIFY(twoMorePasses(*first));
        QVERIFY(twoMorePasses(*first));
        QCOMPARE(registeredAt(app, serial), first->address());
        QCOMPARE(told(kCopyLink), 2);
        QVERIFY2(beyondTellingApart(*copy, copyAsked).isEmpty(),
                 qPrintable(beyondTellingApart(*copy, copyAsked).join(" | ")));
        app.answers().clearAnswers();
    }

    // The program starts while the first is away and a device copying its MAC (a serial of its own) answers:
    // that one is taken. The first, back, is held off and told while the copy is listed, and taken as soon as
    // the copy leaves; the copy, back, is held off and sent nothing while the first is listed.
    void macCopyComingFirstLeavesTheEnclosureItsPlace()
    {
        Enclosures enclosures;
        LoopbackController *const first = enclosures.first.get();
        LoopbackController *const second = enclosures.second.get();
        LoopbackController *const macCopy = enclosures.macCopy.get();
        first->setPlugged(false);
        macCopy->setAnswering(true);
        JourneyApp app(enclosures.options());
        BoxRecorder boxes(app);
        JOURNEY_VERIFY(app,
                       app.showsDashboard(2) && registeredAt(app, macCopy->serial()) == macCopy->address());

        const QString macHeldOff
            = QStringLiteral("A device on the network link lo answers with the identity (MAC");
        const int firstAsked = first->sim()->requests().size();
        first->setPlugged(true);
        JOURNEY_VERIFY(app, !boxes.saying(macHeldOff).isEmpty());
        QVERIFY(twoMorePasses(*second));
        QVERIFY(twoMorePasses(*second));
        QCOMPARE(boxes.saying(macHeldOff).size(), 1);
        QVERIFY2(boxes.saying(macHeldOff)
                     .first()
                     .contains(QStringLiteral("of the enclosure on the network link lo-4.")),
                 qPrintable(boxes.saying(macHeldOff).first()));
        QCOMPARE(registeredAt(app, first->serial()), QString());
        QVERIFY2(beyondTellingApart(*first, firstAsked).isEmpty(),
                 qPrintable(beyondTellingApart(*first, firstAsked).join(" | ")));

        const int unplugged = first->timesUnplugged();
        macCopy->setPlugged(false);
        JOURNEY_VERIFY(app,
                       registeredAt(app, first->serial()) == first->address() && app.showsDashboard(2)
                           && registeredAt(app, macCopy->serial()).isEmpty());
        QCOMPARE(first->timesUnplugged(), unplugged);

        const int copyAsked = macCopy->sim()->requests().size();
        const QString copyHeldOff = QStringLiteral("A device on the network link lo-4 answers");
        macCopy->setPlugged(true);
        JOURNEY_VERIFY(app, !boxes.saying(copyHeldOff).isEmpty());
        QVERIFY(twoMorePasses(*first));
        QVERIFY(twoMorePasses(*first));
        QCOMPARE(boxes.saying(copyHeldOff).size(), 1);
        QCOMPARE(registeredAt(app, macCopy->serial()), QString());
        QCOMPARE(registeredAt(app, first->serial()), first->address());
        QVERIFY2(beyondTellingApart(*macCopy, copyAsked).isEmpty(),
                 qPrintable(beyondTellingApart(*macCopy, copyAsked).join(" | ")));
    }

    // A MAC an earlier version kept for the first refuses nothing and is removed at the start; a board
    // swapped under the first's serial (another MAC, on its own link) is the enclosure, listed after the
    // board before left, in this run and the next, and nothing is told of it.
    void swappedBoardIsTheEnclosureInThisRunAndTheNext()
    {
        Enclosures enclosures;
        LoopbackController *const first = enclosures.first.get();
        const QString serial = first->serial();
        const QString kept
            = QStringLiteral("Devices/%1/EnclosureMAC").arg(RuriRerSettings::deviceKey(serial));
        {
            Qcommon::Settings store(RuriRerNames::organization(), RuriRerNames::application());
            store.setValue(kept, QStringLiteral("02:5a:4c:4b:00:77"), Qcommon::Settings::ValueText);
        }
        QVERIFY(settingsText().contains("EnclosureMAC"));
        {
            JourneyApp app(enclosures.options());
            BoxRecorder boxes(app);
            JOURNEY_VERIFY(app, app.showsDashboard(2) && registeredAt(app, serial) == first->address());
            QVERIFY2(!settingsText().contains("EnclosureMAC"), settingsText().constData());

            const int before = app.loggedRows().size();
            first->setPlugged(false);
            JOURNEY_VERIFY(app, registeredAt(app, serial).isEmpty() && app.showsDashboard(1));
            first->swapBoard();
            first->setPlugged(true);
            JOURNEY_VERIFY(app,
                           registeredAt(app, serial) == first->address() && app.showsDashboard(2)
                               && selectorItemOf(app, *first) >= 0);
            QVERIFY(twoMorePasses(*first));
            QCOMPARE(rowsOf(app, serial, kDisconnected, before), 1);
            QCOMPARE(rowsOf(app, serial, kConnected, before), 1);
            QCOMPARE(boxes.saying(kIdentity).size(), 0);
        }
        JourneyApp again(enclosures.options());
        BoxRecorder boxes(again);
        JOURNEY_VERIFY(again, again.showsDashboard(2) && registeredAt(again, serial) == first->address());
        QVERIFY(twoMorePasses(*first));
        QCOMPARE(boxes.saying(kIdentity).size(), 0);
        QVERIFY(!settingsText().contains("EnclosureMAC"));
    }
};

HALVDESK_TEST_MAIN(TestJourneyCtSerialCopy)
#include "tst_journey_ct_serial_copy.moc"
