/*
 * Opens SMARTInfo dialogs on hand-built snapshots and checks the cards at the top, the attribute
 * table with its sorting, and the close button. diskWith fills slot 3 of a zeroed snapshot, a test
 * may then alter the port data, and the dialog is built last because it reads the snapshot it is
 * given. The dialog receives a raw pointer, so the owning unique_ptr is declared first and
 * outlives it.
 */
#include "DialogAnswerer.h"
#include "PushButton.h"
#include "SMARTInfo.h"
#include "TestMain.h"
#include "device/DiskSnapshots.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include <cstring>
#include <memory>

using namespace halvdesk::test;

// Needed so that a list of attributes can travel through a QVariant as a test data column. The
// macro must stand outside any namespace.
Q_DECLARE_METATYPE(QList<_SMART_ATTRIBUTE>)

namespace {
// The snapshot lives on the heap and starts with zero bytes throughout, so unset slots and
// attributes read as empty. The memset requires the struct to stay plain data; a member such as a
// QString would be corrupted by it.
std::unique_ptr<_CONTROLLER_INFO> zeroedSnapshot()
{
    auto info = std::make_unique<_CONTROLLER_INFO>();
    memset(info.get(), 0, sizeof(_CONTROLLER_INFO));
    return info;
}

QString degree()
{
    return QString(QChar(0x00B0));
}

// Fills slot 3, which the dialogs title "Disk 4". Entries keep their order and the remaining
// attributes stay zero; the list must not be longer than the attribute array, as nothing checks
// that here.
std::unique_ptr<_CONTROLLER_INFO> diskWith(const QList<_SMART_ATTRIBUTE> &entries, int slotCelsius = 0,
                                           int kind = RURIRER_VENDOR_PRODUCT_HDD)
{
    auto info = zeroedSnapshot();
    _SATA_PORT &port = info->sataPorts[3];
    port.state = 1;
    port.mediaKind = kind;
    // A temperature of -1 wraps to the largest 32-bit value, which is how a missing reading is
    // stored in this unsigned field.
    port.temperature = static_cast<std::uint32_t>(slotCelsius);
    int i = 0;
    for (const _SMART_ATTRIBUTE &e : entries)
        info->smart.disks[3].attributes[i++] = e;
    return info;
}

// Reads the rows as currently ordered, so after sortItems the list shows the sorted sequence. Each
// row must have an item in the column.
QStringList column(QTableWidget *table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << table->item(row, column)->text();
    return texts;
}
} // namespace

class TestSmartDialog : public QObject
{
    Q_OBJECT

private slots:
    void temperatureCard_data();
    void temperatureCard();
    void accessHistoryAndBanner_data();
    void accessHistoryAndBanner();
    void speedAndFirmware();
    void rowsAndStatuses();
    void temperatureWarningFlag();
    void sortsNumbersAndKeys();
    void closeRejects();
};

void TestSmartDialog::temperatureCard_data()
{
    QTest::addColumn<QList<_SMART_ATTRIBUTE>>("entries");
    QTest::addColumn<int>("slotCelsius");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("colour");
    const QString d = degree();
    QTest::newRow("none") << QList<_SMART_ATTRIBUTE> { smartEntry(9, 100, 0, 10) } << 0 << "--"
                          << "white";
    // Fahrenheit is cut, not rounded: 41 * 9 / 5 + 32 is 105.8 and shows as 105, and 37 gives
    // 98.6, shown as 98.
    QTest::newRow("slot 41") << QList<_SMART_ATTRIBUTE> {} << 41 << QString("41%1C/ 105%1F").arg(d)
                             << "#39DC58";
    // The slot says 50, so a result of 37 shows that the attribute takes precedence.
    QTest::newRow("194 at 37") << QList<_SMART_ATTRIBUTE> { smartEntry(194, 100, 0, 37) } << 50
                               << QString("37%1C/ 98%1F").arg(d) << "#39DC58";
    QTest::newRow("194 raw 0 falls back") << QList<_SMART_ATTRIBUTE> { smartEntry(194, 100, 0, 0) } << 41
                                          << QString("41%1C/ 105%1F").arg(d) << "#39DC58";
    // The first matching attribute in table order wins: 30 from 190, although 194 follows with 45.
    QTest::newRow("first of 190 and 194")
        << QList<_SMART_ATTRIBUTE> { smartEntry(190, 100, 0, 30), smartEntry(194, 100, 0, 45) } << 0
        << QString("30%1C/ 86%1F").arg(d) << "#39DC58";
    QTest::newRow("no reading stored as -1") << QList<_SMART_ATTRIBUTE> {} << -1 << "--"
                                             << "white";
}

void TestSmartDialog::temperatureCard()
{
    QFETCH(QList<_SMART_ATTRIBUTE>, entries);
    QFETCH(int, slotCelsius);
    auto info = diskWith(entries, slotCelsius);
    SMARTInfo dialog(QStringLiteral("Disk 4"), info.get(), 3, false);
    QTEST(dialog.temperatureLabel()->text(), "text");
    QFETCH(QString, colour);
    QVERIFY2(dialog.temperatureLabel()->styleSheet().contains(colour),
             qPrintable(dialog.temperatureLabel()->styleSheet()));
}

// Bits 0x0004 and 0x0008 turn the access history to "Error" without a banner, while other bits
// raise the banner and leave the history good. 0x0104 combines 0x0100 with 0x0004 and so triggers
// both.
void TestSmartDialog::accessHistoryAndBanner_data()
{
    QTest::addColumn<int>("errorBits");
    QTest::addColumn<QString>("history");
    QTest::addColumn<bool>("banner");
    QTest::newRow("none") << 0 << "Good" << false;
    QTest::newRow("access history 0x0004") << 0x0004 << "Error" << false;
    QTest::newRow("access history 0x0008") << 0x0008 << "Error" << false;
    QTest::newRow("other error 0x0001") << 0x0001 << "Good" << true;
    QTest::newRow("both") << 0x0104 << "Error" << true;
}

void TestSmartDialog::accessHistoryAndBanner()
{
    QFETCH(int, errorBits);
    auto info = diskWith({});
    info->sataPorts[3].errorBits = static_cast<quint16>(errorBits);
    SMARTInfo dialog(QStringLiteral("Disk 4"), info.get(), 3, false);
    QTEST(dialog.accessHistoryLabel()->text(), "history");
    QTEST(dialog.errorBanner() != nullptr, "banner");
}

void TestSmartDialog::speedAndFirmware()
{
    auto info = diskWith({});
    // Link speed is a code, not a rate: 3 stands for 6 Gbps.
    info->sataPorts[3].linkSpeed = 3;
    // Nine bytes cover the padding spaces and both zero bytes, so the label must drop the leading
    // and trailing blanks and stop at the terminator.
    memcpy(info->sataPorts[3].firmware, " SC61  \0\0", 9);
    SMARTInfo dialog(QStringLiteral("Disk 4"), info.get(), 3, false);
    QVERIFY(dialog.speedLabel()->text().contains(QLatin1String(">6</font> Gbps")));
    QCOMPARE(dialog.firmwareLabel()->text(), QStringLiteral("SC61"));
    QCOMPARE(dialog.objectName(), QStringLiteral("SMART Info"));
    QCOMPARE(dialog.width(), 950);
}

void TestSmartDialog::rowsAndStatuses()
{
    // Five entries give four rows, since the one with id 0 is an unused place in the table and is
    // skipped rather than ending the list. Attribute 5 has value 10 at threshold 10, so reaching
    // the threshold already counts as failing; 197 warns through its raw value of 1.
    auto info = diskWith({ smartEntry(1, 100, 6, 0), smartEntry(0, 0, 0, 0), smartEntry(5, 10, 10, 3),
                           smartEntry(197, 100, 0, 1), smartEntry(194, 100, 0, 65) },
                         0, RURIRER_VENDOR_PRODUCT_HDD);
    SMARTInfo dialog(QStringLiteral("Disk 4"), info.get(), 3, false);
    QTableWidget *table = dialog.table();
    QCOMPARE(column(table, SMARTInfo::ColumnId), (QStringList { "1", "5", "197", "194" }));
    // An error verdict reads "Warning"; a hot temperature attribute reads "Good" unless the opener flags it.
    QCOMPARE(column(table, SMARTInfo::ColumnStatus), (QStringList { "Good", "Warning", "Warning", "Good" }));
    QCOMPARE(column(table, SMARTInfo::ColumnRaw), (QStringList { "0", "3", "1", "65" }));
    QCOMPARE(table->item(0, SMARTInfo::ColumnDescription)->text(), QStringLiteral("Raw_Read_Error_Rate"));
    QCOMPARE(table->item(1, SMARTInfo::ColumnStatus)->foreground().color(), QColor("#F9962D"));
    QCOMPARE(table->item(0, SMARTInfo::ColumnStatus)->foreground().color(), QColor("#39DC58"));
    QCOMPARE(table->item(0, 0)->flags(), Qt::NoItemFlags);
}

// With the opener's flag set, 58 degrees warns in both the table and the card, whereas
// rowsAndStatuses shows 65 degrees as "Good" without it.
void TestSmartDialog::temperatureWarningFlag()
{
    auto info = diskWith({ smartEntry(194, 100, 0, 58) });
    SMARTInfo dialog(QStringLiteral("Disk 4"), info.get(), 3, true);
    QCOMPARE(dialog.table()->item(0, SMARTInfo::ColumnStatus)->text(), QStringLiteral("Warning"));
    QVERIFY(dialog.temperatureLabel()->styleSheet().contains(QLatin1String("#F9962D")));
    QVERIFY(dialog.temperatureLabel()->styleSheet().contains(QLatin1String("13px")));
}

void TestSmartDialog::sortsNumbersAndKeys()
{
    // 9 "Power-On_Hours", 10 "Spin_Retry_Count", 193 "Load_Cycle_Count"; raw values 10, 9, 100.
    auto info
        = diskWith({ smartEntry(9, 100, 0, 10), smartEntry(10, 100, 0, 9), smartEntry(193, 100, 0, 100) });
    SMARTInfo dialog(QStringLiteral("Disk 4"), info.get(), 3, false);
    QTableWidget *table = dialog.table();
    QCOMPARE(column(table, SMARTInfo::ColumnId),
             (QStringList { "9", "10", "193" })); // table order until a click
    table->sortItems(SMARTInfo::ColumnRaw, Qt::AscendingOrder);
    // Sorted as text the order would be 10, 100, 9, so this result proves a numeric comparison.
    QCOMPARE(column(table, SMARTInfo::ColumnRaw), (QStringList { "9", "10", "100" }));
    table->sortItems(SMARTInfo::ColumnDescription, Qt::AscendingOrder);
    // Descriptions sort alphabetically, Load, Power, Spin, which gives an id order that neither
    // numbers nor raw values would produce.
    QCOMPARE(column(table, SMARTInfo::ColumnId), (QStringList { "193", "9", "10" }));
    table->sortItems(SMARTInfo::ColumnId, Qt::DescendingOrder);
    QCOMPARE(column(table, SMARTInfo::ColumnId), (QStringList { "193", "10", "9" }));
}

void TestSmartDialog::closeRejects()
{
    auto info = diskWith({ smartEntry(9, 100, 0, 10) });
    DialogAnswerer answerer;
    // The answer is queued before exec, which would otherwise wait for a user. It clicks the real
    // button and returns the dialog's own result, so Rejected comes from the button's handling.
    answerer.enqueue([](QDialog *dialog) {
        auto *smart = qobject_cast<SMARTInfo *>(dialog);
        smart->closeButton()->click();
        return smart->result();
    });
    SMARTInfo dialog(QStringLiteral("Disk 4"), info.get(), 3, false);
    QCOMPARE(Qcommon::DialogPresenter::exec(&dialog), int(QDialog::Rejected));
    QCOMPARE(answerer.presented().size(), 1);
}

HALVDESK_TEST_MAIN(TestSmartDialog)
#include "tst_smart_dialog.moc"
