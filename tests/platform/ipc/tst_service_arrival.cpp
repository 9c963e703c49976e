// While the disk-access service is just becoming a window's, its no-device page says the enclosures are
// being read: from the service's release by another window, or its connection, to the end of the first
// scan with it; a service that does not come within the bound is no longer awaited.
#include "TestMain.h"

#include "ServiceArrival.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

constexpr int kBoundMs = 300;

} // namespace

class TestServiceArrival : public QObject
{
    Q_OBJECT

private slots:
    void arrivingLastsUntilTheFirstScanWithTheService_data()
    {
        QTest::addColumn<QStringList>("steps"); // freed, connected, scanned, lost, waited (past the bound)
        QTest::addColumn<QString>("arriving"); // after each step: y or n
        QTest::newRow("freed, never came") << QStringList { "freed", "waited" } << "yn";
        QTest::newRow("freed, came, scanned")
            << QStringList { "freed", "connected", "waited", "scanned" } << "yyyn";
        QTest::newRow("came at once, scanned") << QStringList { "connected", "scanned" } << "yn";
        QTest::newRow("came, went before its scan") << QStringList { "connected", "lost" } << "yn";
        QTest::newRow("freed, then another took it") << QStringList { "freed", "lost" } << "yn";
        // The window's own service seen free again says nothing new.
        QTest::newRow("scanned, then free again")
            << QStringList { "connected", "scanned", "freed", "waited" } << "ynnn";
    }

    void arrivingLastsUntilTheFirstScanWithTheService()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, arriving);
        ServiceArrival arrival(nullptr, kBoundMs);
        QSignalSpy changed(&arrival, &ServiceArrival::arrivingChanged);
        bool scanned = false;
        for (int i = 0; i < steps.size(); ++i) {
            const QString &step = steps.at(i);
            const bool expected = arriving.at(i) == QLatin1Char('y');
            if (step == QLatin1String("freed"))
                arrival.serviceFreed();
            else if (step == QLatin1String("connected"))
                arrival.serviceConnected([&scanned] { return scanned; });
            else if (step == QLatin1String("lost"))
                arrival.serviceLost();
            else if (step == QLatin1String("scanned"))
                scanned = true;
            else if (step == QLatin1String("waited"))
                QTest::qWait(2 * kBoundMs);
            // A scan's end and the bound are seen by the events they come with; the rest at once.
            if (step == QLatin1String("scanned") || step == QLatin1String("waited"))
                QTRY_COMPARE_WITH_TIMEOUT(arrival.arriving(), expected, 10000);
            else
                QVERIFY2(arrival.arriving() == expected, qPrintable(step));
        }
        // Told as it changed, each change once.
        for (int i = 0; i < changed.size(); ++i)
            QCOMPARE(changed.at(i).first().toBool(), i % 2 == 0);
    }
};

HALVDESK_TEST_MAIN(TestServiceArrival)
#include "tst_service_arrival.moc"
