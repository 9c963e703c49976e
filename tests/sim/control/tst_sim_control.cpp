// The words the emulated controller enclosure takes while it runs: what each does to the
// enclosure, what is refused, and the program taking them through its control folder.
#include "TestMain.h"

#include "ControlWords.h"
#include "EnclosureSim.h"
#include "SimControlFolder.h"
#include "TestChildProcess.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace EnclosureSimulation;

namespace {

// Splits at spaces, so a word that itself holds a space cannot be written this way; such a test
// builds its list by hand. A "|" stays inside its part: "pull 4|insert 4" gives pull, 4|insert and
// 4.
QStringList words(const char *text)
{
    return QString::fromUtf8(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

/// What the enclosure is now, in a line a table can name.
QString describe(EnclosureSim &sim)
{
    QString text;
    sim.withState([&](EnclosureSim &state) {
        QStringList bays;
        // A pulled disk keeps its entry with an empty medium and shows as "-". The list follows
        // the entries, not the bay numbers: with disks in bays 1 to 4 and 6, the last is simply
        // the fifth.
        for (const SimDisk &disk : qAsConst(state.disks))
            bays << (disk.mediaType.isEmpty() ? QStringLiteral("-") : disk.mediaType);
        QStringList groups;
        for (const auto &pool : qAsConst(state.storage.pools)) {
            for (const auto &group : pool.members) {
                QStringList members;
                for (int slot : group.dataSlots)
                    members << QString::number(slot);
                // Level, then the slots of its data disks: RAID 1 over bays 2 and 4 reads "1:2+4".
                groups << QStringLiteral("%1:%2").arg(group.level).arg(members.join(QLatin1Char('+')));
            }
        }
        QStringList spares;
        for (const auto &disk : qAsConst(state.storage.disks)) {
            if (disk.globalSpare)
                spares << QString::number(disk.slot);
        }
        text = QStringLiteral("bays %1; password %2; firmware %3")
                   .arg(bays.join(QLatin1Char(',')), state.config.password, state.firmwareVersion);
        // From here on a part is added only when it differs from a fresh enclosure, so that a row
        // names just what its words changed.
        if (state.erasedFirmwareVersion)
            text += QStringLiteral("; version erased");
        if (state.hostName != QLatin1String("KV-518CT-Office"))
            text += QStringLiteral("; name %1").arg(state.hostName);
        if (!groups.isEmpty())
            text += QStringLiteral("; groups %1").arg(groups.join(QLatin1Char(' ')));
        if (!spares.isEmpty())
            text += QStringLiteral("; spares %1").arg(spares.join(QLatin1Char(',')));
    });
    return text;
}

} // namespace

// Tests the control words at three depths: applied directly to an EnclosureSim, as the matching of
// a fault's key against recorded requests, and through the started program and its folder. Each
// test builds the objects it needs, so none depends on what another left.
class TestSimControl : public QObject
{
    Q_OBJECT

private slots:
    // Columns: the words told, the answer expected to the last of them (empty when it is obeyed),
    // and describe() of the enclosure afterwards. A refused row also names its state, which shows
    // that a refusal changed nothing or that only the words before it took effect.
    void wordsChangeTheEnclosure_data()
    {
        QTest::addColumn<QStringList>("told");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("after");
        const QString fresh = QStringLiteral("bays SSD,HDD,SSD,HDD; password vomtelik; firmware 5.1.0");
        QTest::newRow("pull") << words("pull 2") << QString()
                              << QStringLiteral("bays SSD,-,SSD,HDD; password vomtelik; firmware 5.1.0");
        QTest::newRow("pull several at once")
            << words("pull 1 3") << QString()
            << QStringLiteral("bays -,HDD,-,HDD; password vomtelik; firmware 5.1.0");
        QTest::newRow("insert an SSD")
            << words("pull 4|insert 4 500 ssd") << QString()
            << QStringLiteral("bays SSD,HDD,SSD,SSD; password vomtelik; firmware 5.1.0");
        // Bay 5 has no entry, so the new disk of bay 6 stands fifth in the line; without a size or
        // medium it is an HDD.
        QTest::newRow("insert into a bay it started without")
            << words("insert 6") << QString()
            << QStringLiteral("bays SSD,HDD,SSD,HDD,HDD; password vomtelik; firmware 5.1.0");
        QTest::newRow("password") << words("password s3cret") << QString()
                                  << QStringLiteral("bays SSD,HDD,SSD,HDD; password s3cret; firmware 5.1.0");
        // The test body has left 5.2.0 waiting, so a restart changes the version as well.
        QTest::newRow("restart runs an installed image")
            << words("restart") << QString()
            << QStringLiteral("bays SSD,HDD,SSD,HDD; password vomtelik; firmware 5.2.0");
        QTest::newRow("name in other scripts") << words("name Café-Müller 倉庫") << QString()
                                               << fresh + QStringLiteral("; name Café-Müller 倉庫");
        QTest::newRow("group") << words("group 1 2 4|group 0 1 3") << QString()
                               << fresh + QStringLiteral("; groups 1:2+4 0:1+3");
        // The second group shares disk 2 with the first, so it is refused and the first stays.
        QTest::newRow("group over a disk in use")
            << words("group 1 1 2|group 1 2 3") << QStringLiteral("the enclosure refused it (-2)")
            << fresh + QStringLiteral("; groups 1:1+2");
        QTest::newRow("group of a level its disks do not fit")
            << words("group 5 1 2") << QStringLiteral("the enclosure refused it (-2)") << fresh;
        QTest::newRow("group over a pulled disk")
            << words("pull 2|group 1 1 2") << QStringLiteral("the enclosure refused it (-2)")
            << QStringLiteral("bays SSD,-,SSD,HDD; password vomtelik; firmware 5.1.0");
        QTest::newRow("spare") << words("spare 3") << QString() << fresh + QStringLiteral("; spares 3");
        QTest::newRow("spare in use")
            << words("group 1 3 4|spare 3") << QStringLiteral("the enclosure refused it (-2)")
            << fresh + QStringLiteral("; groups 1:3+4");
        // Nothing to see yet: the new password is only kept for the restart, which the next row
        // adds.
        QTest::newRow("password at the next restart")
            << words("password-at-restart other") << QString() << fresh;
        QTest::newRow("password at the restart")
            << words("password-at-restart other|restart") << QString()
            << QStringLiteral("bays SSD,HDD,SSD,HDD; password other; firmware 5.2.0");
        QTest::newRow("install finished unasked")
            << words("finish-install") << QString()
            << QStringLiteral("bays SSD,HDD,SSD,HDD; password vomtelik; firmware 5.2.0");
        // The first word uses up the waiting image, so the second finds none; the answer compared
        // is the second's.
        QTest::newRow("no install to finish")
            << words("finish-install|finish-install")
            << QStringLiteral("no firmware image is being installed")
            << QStringLiteral("bays SSD,HDD,SSD,HDD; password vomtelik; firmware 5.2.0");
        QTest::newRow("erased version")
            << words("erased-version") << QString() << fresh + QStringLiteral("; version erased");
        QTest::newRow("erased version until another image runs")
            << words("erased-version|restart") << QString()
            << QStringLiteral("bays SSD,HDD,SSD,HDD; password vomtelik; firmware 5.2.0");
        QTest::newRow("finish without a set-up")
            << words("finish-setup") << QStringLiteral("no initialisation or restore runs") << fresh;
        QTest::newRow("slow set-up of no steps")
            << words("slow-setup 0") << QStringLiteral("QUERIES is a whole number above 0") << fresh;
        // Bay 2 is valid but keeps its disk, because pull checks the whole list before it touches
        // a bay.
        QTest::newRow("no such bay among several")
            << words("pull 2 9") << QStringLiteral("no bay 9") << fresh;
        QTest::newRow("no such bay") << words("pull 9") << QStringLiteral("no bay 9") << fresh;
        QTest::newRow("unknown word") << words("explode") << QStringLiteral("unknown word explode") << fresh;
        QTest::newRow("arguments missing")
            << words("insert") << QStringLiteral("usage: insert SLOT [GIB] [ssd|hdd]") << fresh;
        QTest::newRow("size not a number")
            << words("insert 1 big") << QStringLiteral("not a size in GiB: big") << fresh;
    }
    void wordsChangeTheEnclosure()
    {
        QFETCH(QStringList, told);
        QFETCH(QString, refused);
        QFETCH(QString, after);
        // Four disks and no group, so every row starts from the line called fresh and all four
        // disks are free for group and spare.
        SimConfig config;
        config.disks = 4;
        config.withGroup = false;
        EnclosureSim sim(config);
        sim.withState([](EnclosureSim &state) {
            // An image installed and waiting for the restart.
            state.update = EnclosureSim::Update::Done;
            state.pendingFirmwareVersion = QStringLiteral("5.2.0");
            state.pendingFirmwareNumber = 2402;
        });
        // "a|b" tells two words one after the other.
        QString said;
        // Joining restores the line that words() split, and the split at "|" then parts the
        // requests: "pull 4|insert 4 500 ssd" becomes pull 4, then insert 4 500 ssd. Only the last
        // answer is kept, so a refusal of an earlier word shows only in the state compared below.
        for (const QString &request : told.join(QLatin1Char(' ')).split(QLatin1Char('|')))
            said = applyControlWords(sim, request.split(QLatin1Char(' '), Qt::SkipEmptyParts));
        QCOMPARE(said, refused);
        QCOMPARE(describe(sim), after);
    }

    // A set-up under way ends when told, asked or not: the enclosure restarts set up.
    void setUpFinishesWhenTold_data()
    {
        QTest::addColumn<bool>("recovery");
        QTest::newRow("initialisation") << false;
        QTest::newRow("recovery") << true;
    }
    void setUpFinishesWhenTold()
    {
        QFETCH(bool, recovery);
        SimConfig config;
        config.initialised = false;
        EnclosureSim sim(config);
        // Puts the set-up machine straight into a running state, without the client's requests
        // that would start one.
        sim.withState([recovery](EnclosureSim &state) {
            state.initialised = false;
            if (recovery)
                state.quick.setRecoveryState(StorageSim::QuickSetupMachine::Recovery::Start);
            else
                state.quick.setApplyState(StorageSim::QuickSetupMachine::Apply::Applying);
        });
        // Created before the words are applied, since a spy records only what is emitted after it
        // is connected.
        QSignalSpy setUp(&sim, &EnclosureSim::setupStateChanged);
        // With 40 status queries a step, a set-up left to itself would not be over yet;
        // finish-setup has to end it without any query.
        QCOMPARE(applyControlWords(sim, words("slow-setup 40")), QString());
        QCOMPARE(applyControlWords(sim, words("finish-setup")), QString());
        QCOMPARE(setUp.size(), 1);
        QVERIFY(setUp.first().first().toBool());
        bool initialised = false;
        // Neither expected count is -1, so a lambda that never ran could not pass.
        int pools = -1;
        sim.withState([&](EnclosureSim &state) {
            initialised = state.initialised;
            pools = state.storage.pools.size();
        });
        QVERIFY(initialised);
        // A restore keeps the storage on the disks; an initialisation empties them.
        QCOMPARE(pools, recovery ? 1 : 0);
        // The set-up is over, so there is nothing left for a second finish-setup to end.
        QCOMPARE(applyControlWords(sim, words("finish-setup")),
                 QStringLiteral("no initialisation or restore runs"));
    }

    // As a real enclosure: the name in UTF-8, and the reply's declaration says so.
    void nameIsSentInUtf8()
    {
        // Two characters outside Latin-1, so that a reply in a one-byte encoding could not carry
        // them.
        const QByteArray reply
            = StorageSim::XmlReply().element(QStringLiteral("hostname"), QStringLiteral("倉庫")).finish();
        QVERIFY2(reply.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"), reply.constData());
        QVERIFY(reply.contains(QStringLiteral("<hostname>倉庫</hostname>").toUtf8()));
    }

    // Covers how hold and drop read their arguments, then which requests the key "upload" fits. An
    // accepted word answers with an empty string; the faults are injected but no request is sent
    // to meet them.
    void holdsAndDropsAreFaultsOfTheirRequests()
    {
        EnclosureSim sim;
        QCOMPARE(applyControlWords(sim, words("hold check_can_recovery 3000")), QString());
        QCOMPARE(applyControlWords(sim, words("drop firm_update done")), QString());
        // Zero is refused: a time or a count must be at least 1.
        QCOMPARE(applyControlWords(sim, words("hold quick 0")),
                 QStringLiteral("MS and COUNT are whole numbers above 0"));
        QCOMPARE(applyControlWords(sim, words("drop upload done 2")), QString());
        // "done" may be left out, so the 2 directly after the key is read as the count.
        QCOMPARE(applyControlWords(sim, words("drop upload 2")), QString());
        QCOMPARE(applyControlWords(sim, words("drop x later")),
                 QStringLiteral("after KEY come \"done\" and COUNT, a whole number above 0"));
        QCOMPARE(applyControlWords(sim, words("clear")), QString());
        // "upload" names the file sent to it, not the status queries of the same step.
        RecordedRequest upload;
        upload.path = QStringLiteral("/cgi-bin/sys/sysRequest.cgi");
        upload.vars = { { QStringLiteral("subfunc"), QStringLiteral("firm_update") } };
        // Copied before the upload's name and data are set, so the two requests differ in nothing
        // else.
        RecordedRequest status = upload;
        upload.uploadName = QStringLiteral("KV-518CT_5.2.0.2402.img");
        upload.uploadData = "image";
        QVERIFY(upload.key().contains(QLatin1String("upload")));
        QVERIFY(upload.key().contains(QLatin1String("firm_update")));
        QVERIFY(!status.key().contains(QLatin1String("upload")));
    }

    // Whatever a printed request shows names it: its path and step, or any parameter's name or value;
    // each word of a key of several must be found.
    void aFaultNamesItsRequestByWhatItsParametersShow_data()
    {
        QTest::addColumn<QString>("match");
        QTest::addColumn<bool>("expected");
        QTest::newRow("step") << QStringLiteral("pool_mgmt_set") << true;
        QTest::newRow("path and step") << QStringLiteral("raidRequest.cgi pool_mgmt_set") << true;
        QTest::newRow("parameter name") << QStringLiteral("raid_migrate") << true;
        QTest::newRow("parameter value") << QStringLiteral("Pool1") << true;
        QTest::newRow("words of both") << QStringLiteral("pool_mgmt_set raid_migrate") << true;
        // The request has a value 1 but no "hardware", and one word found is not enough.
        QTest::newRow("applied setting") << QStringLiteral("hardware 1") << false;
        QTest::newRow("one word missing") << QStringLiteral("raid_migrate pool_expand") << false;
        // A name or value has to match whole: "Pool" is not "Pool1".
        QTest::newRow("part of a value") << QStringLiteral("Pool") << false;
        QTest::newRow("another parameter") << QStringLiteral("enable_buzzer_voice") << false;
    }
    void aFaultNamesItsRequestByWhatItsParametersShow()
    {
        QFETCH(QString, match);
        QFETCH(bool, expected);
        RecordedRequest migrate;
        migrate.path = QStringLiteral("/cgi-bin/disk/raidRequest.cgi");
        migrate.vars = { { QStringLiteral("subfunc"), QStringLiteral("pool_mgmt_set") },
                         { QStringLiteral("pool_name"), QStringLiteral("Pool1") },
                         { QStringLiteral("raid_migrate"), QStringLiteral("1") } };
        QCOMPARE(migrate.matches(match), expected);

        RecordedRequest buzzer;
        buzzer.path = QStringLiteral("/cgi-bin/sys/sysRequest.cgi");
        buzzer.vars = { { QStringLiteral("subfunc"), QStringLiteral("hardware") },
                        { QStringLiteral("apply"), QStringLiteral("1") },
                        { QStringLiteral("enable_buzzer_voice"), QStringLiteral("1") } };
        // These two checks do not depend on the row; on a second request they match a parameter's
        // name, and then the step together with the value of apply.
        QCOMPARE(buzzer.matches(QStringLiteral("enable_buzzer_voice")), true);
        QCOMPARE(buzzer.matches(QStringLiteral("hardware 1")), true);
    }

    // The program started with --control takes what `tell` leaves, in order; a word the table does not
    // know is refused by `tell` itself, and no emulator behind the folder is said.
    void programTakesWordsThroughItsFolder()
    {
        const QString program
            = qEnvironmentVariable("HALVDESK_BUILD_DIR") + QStringLiteral("/bin/halvdesk-enclosure-sim");
        // Declared before the emulator, so it is destroyed after it and the folder outlives the
        // process object using it.
        QTemporaryDir folder;
        halvdesk::test::TestChildProcess emulator;
        emulator.start(program,
                       { QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--control"),
                         folder.filePath(QStringLiteral("control")) });
        QVERIFY(emulator.waitForStarted());
        // A started process may not have made its folder yet, and a request into a missing folder
        // cannot be written.
        QTRY_VERIFY(QFileInfo::exists(folder.filePath(QStringLiteral("control"))));
        auto tell = [&](const QStringList &arguments) {
            QProcess teller;
            teller.start(program,
                         QStringList { QStringLiteral("tell"), folder.filePath(QStringLiteral("control")) }
                             + arguments);
            // Longer than the 10000 ms request() waits by default, so that a teller nobody serves
            // can still report that itself.
            teller.waitForFinished(15000);
            return qMakePair(teller.exitCode(), QString::fromUtf8(teller.readAllStandardError()).trimmed());
        };
        QCOMPARE(tell(words("pull 3")).first, 0);
        QCOMPARE(tell(words("password other")).first, 0);
        // A key of two words is one argument, however the words travel to the emulator.
        QCOMPARE(tell({ QStringLiteral("hold"), QStringLiteral("hardware 1"), QStringLiteral("600000"),
                        QStringLiteral("1") }),
                 qMakePair(0, QString()));
        const auto unknown = tell(words("explode"));
        QCOMPARE(unknown.first, 1);
        QCOMPARE(unknown.second, QStringLiteral("halvdesk-enclosure-sim tell: unknown word explode"));
        QByteArray output;
        // Each try appends what has arrived since the last, because the output can come in pieces
        // and later than the exit of tell. The three lines must follow each other in the order
        // told; the two-word key prints without any mark that it was one argument.
        QTRY_VERIFY((output += emulator.readAllStandardOutput())
                        .contains("told: pull 3\ntold: password other\ntold: hold hardware 1 600000 1"));
        emulator.kill();
        emulator.waitForFinished();

        QString error;
        // The parent folder, which no emulator watches: after 300 ms the request gives up.
        QCOMPARE(SimControlFolder::request(folder.path(), words("restart"), &error, 300), 1);
        QCOMPARE(error, QStringLiteral("no emulator serves %1").arg(folder.path()));
        // Empty, because request() removed the file it had left when it gave up.
        QVERIFY(SimControlFolder::take(folder.path()).isEmpty());
    }
};

HALVDESK_TEST_MAIN(TestSimControl)
#include "tst_sim_control.moc"
