// The multi-select disk list: ticks refused at once where they mix kinds, Select or closing the list commits,
// Clear, summary.
#include "DialogAnswerer.h"
#include "IsolatedEnvironment.h"
#include "OneTextTranslator.h"
#include "TestMain.h"

#include "DiskComboBox.h"
#include "WindowPositionGuard.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>

using namespace halvdesk::test;

namespace {
void fill(DiskComboBox &box, const QList<bool> &ssd, DISKITEMTYPE kind = DISKITEM_DISK_WITH_BAR)
{
    box.addDisk(QString(), QString(), QString(), QString(), QSize(), 0, 0, false, QString(), false,
                DISKITEM_HEADER_WITH_CAPTION);
    for (int i = 0; i < ssd.size(); ++i)
        box.addDisk(QStringLiteral("Disk %1").arg(i + 1), QStringLiteral("0.00 GB"),
                    QStringLiteral("4.00 TB"), QStringLiteral(":/images/ic_ok_20.png"), QSize(20, 20),
                    uchar(i), 0, false, QString(), ssd.at(i), kind);
}

void tick(DiskComboBox &box, int slot, bool on = true)
{
    box.itemAt(box.getSelIndex(uchar(slot)))->setClick(on);
}
} // namespace

class DiskSelectorTest : public QObject
{
    Q_OBJECT

private slots:
    // Two identical disks, one with a few units more in use, both read as full.
    void usageIsRoundedNotCut_data()
    {
        QTest::addColumn<quint64>("used");
        QTest::addColumn<quint64>("total");
        QTest::addColumn<int>("percent");
        QTest::newRow("full") << quint64(29800) << quint64(29800) << 100;
        QTest::newRow("all but a unit") << quint64(29799) << quint64(29800) << 100;
        QTest::newRow("half") << quint64(14900) << quint64(29800) << 50;
        QTest::newRow("empty disk") << quint64(0) << quint64(29800) << 0;
        QTest::newRow("no capacity") << quint64(0) << quint64(0) << 0;
    }
    void usageIsRoundedNotCut()
    {
        QFETCH(quint64, used);
        QFETCH(quint64, total);
        QFETCH(int, percent);
        QCOMPARE(DiskComboBox::usagePercent(used, total), percent);
    }

    // A summary longer than its field reads from its start, elided on the right and whole in the
    // field's tooltip: the line edit showed its end, cut at the left ("werk 1, Laufwerk 2, …").
    void longSummaryReadsFromItsStart()
    {
        OneTextTranslator german("Disk %1", QStringLiteral("Laufwerk %1"));
        QCoreApplication::installTranslator(&german);
        DiskComboBox box(nullptr, DISKCOMBO_MEMBERS, true, false);
        box.resize(260, 32);
        fill(box, { false, false, false, false, false, false });
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        for (int slot = 0; slot < 6; ++slot)
            tick(box, slot);
        box.selItemSlots();
        QCoreApplication::removeTranslator(&german);
        const QString summary = box.summary();
        QVERIFY2(summary.startsWith(QLatin1String("Laufwerk 1, Laufwerk 2, ")), qPrintable(summary));
        QLineEdit *field = box.lineEdit();
        QVERIFY2(field->text().startsWith(QLatin1String("Laufwerk 1"))
                     && field->text().endsWith(QChar(0x2026)),
                 qPrintable(field->text()));
        QVERIFY(field->fontMetrics().horizontalAdvance(field->text()) <= field->contentsRect().width());
        QCOMPARE(field->toolTip(), summary);
        // Given room, the whole summary shows.
        box.resize(800, 32);
        QTRY_COMPARE(field->text(), summary);
    }

    // However the list closes, the ticked disks are what is selected: committed as Select commits
    // them, or, where Select would not take them, nothing is selected and the ticks wait to be completed.
    void closingTheListSettlesTheTicks_data()
    {
        QTest::addColumn<QList<int>>("ticked"); ///< after "Disk 1" was selected
        QTest::addColumn<QList<int>>("unticked");
        QTest::addColumn<bool>("selectable"); ///< the owner leaves Select enabled
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QList<bool>>("reported"); ///< selClicked on closing
        QTest::addColumn<QList<uchar>>("shown"); ///< ticked when the list opens again
        QTest::newRow("a disk more") << QList<int> { 2 } << QList<int> {} << true
                                     << QStringLiteral("Disk 1, Disk 3") << QList<bool> { true }
                                     << QList<uchar> { 0, 2 };
        QTest::newRow("another disk")
            << QList<int> { 1 } << QList<int> { 0 } << true << QStringLiteral("Disk 2")
            << QList<bool> { true } << QList<uchar> { 1 };
        QTest::newRow("nothing ticked") << QList<int> {} << QList<int> { 0 } << true << QString()
                                        << QList<bool> { false } << QList<uchar> {};
        QTest::newRow("ticks Select would not take")
            << QList<int> { 1 } << QList<int> {} << false << QString() << QList<bool> { false }
            << QList<uchar> { 0, 1 };
        QTest::newRow("unchanged") << QList<int> {} << QList<int> {} << true << QStringLiteral("Disk 1")
                                   << QList<bool> {} << QList<uchar> { 0 };
    }
    void closingTheListSettlesTheTicks()
    {
        QFETCH(QList<int>, ticked);
        QFETCH(QList<int>, unticked);
        QFETCH(bool, selectable);
        QFETCH(QString, summary);
        QFETCH(QList<bool>, reported);
        QFETCH(QList<uchar>, shown);
        DiskComboBox box(nullptr, DISKCOMBO_MEMBERS, true, false);
        box.resize(440, 32); // the creation dialog's width: the summaries show whole
        fill(box, { false, false, false });
        box.show();
        tick(box, 0);
        box.selItemSlots();
        QCOMPARE(box.summary(), QStringLiteral("Disk 1"));
        QSignalSpy selected(&box, &DiskComboBox::selClicked);
        box.showPopup();
        for (int slot : ticked)
            tick(box, slot);
        for (int slot : unticked)
            tick(box, slot, false);
        if (!selectable)
            box.setSelBtnEnable(false); // as an owner does for a count the level cannot take
        box.hidePopup();
        QList<bool> got;
        for (const QList<QVariant> &signal : qAsConst(selected))
            got << signal.at(1).toBool();
        QCOMPARE(got, reported);
        QCOMPARE(box.summary(), summary);
        QCOMPARE(box.lineEdit()->text(), summary);
        QList<int> committed;
        for (uchar slot : shown)
            committed << slot;
        QCOMPARE(box.committedSlots(), selectable ? committed : QList<int> {});
        box.showPopup();
        QList<uchar> now;
        box.getSelDiskPort(&now);
        QCOMPARE(now, shown);
        box.hidePopup();
    }

    void disabledRowUntouched()
    {
        DiskComboBox box(nullptr, DISKCOMBO_MEMBERS, true, false);
        fill(box, { false, false });
        tick(box, 1);
        box.setDiskEnable(1, false);
        box.clearItemSlots();
        QVERIFY(box.itemAt(box.getSelIndex(1))->isClicked());
        box.showPopup();
        box.hidePopup();
        QVERIFY(box.itemAt(box.getSelIndex(1))->isClicked());
    }

    // A tick that breaks the selector's rule on SSDs and HDDs is refused at once, with the warning;
    // the disks ticked before stay ticked.
    void mixingRefusedAtTheTick_data()
    {
        QTest::addColumn<bool>("refuseMixing");
        QTest::addColumn<bool>("ssdOnly");
        QTest::addColumn<QList<bool>>("disks"); ///< SSD or not, by slot
        QTest::addColumn<QList<int>>("order"); ///< slots in the order the user ticks them
        QTest::addColumn<QList<uchar>>("ticked");
        QTest::newRow("HDD then SSD refused")
            << true << false << QList<bool> { false, true } << QList<int> { 0, 1 } << QList<uchar> { 0 };
        QTest::newRow("HDD then SSD allowed")
            << false << false << QList<bool> { false, true } << QList<int> { 0, 1 } << QList<uchar> { 0, 1 };
        QTest::newRow("an SSD among HDDs refused, the HDDs kept")
            << true << false << QList<bool> { false, false, true, false } << QList<int> { 0, 1, 2, 3 }
            << QList<uchar> { 0, 1, 3 };
        QTest::newRow("SSD-only, HDD first")
            << false << true << QList<bool> { false, true } << QList<int> { 0, 1 } << QList<uchar> { 1 };
        QTest::newRow("SSD-only, an HDD above the ticked SSD")
            << false << true << QList<bool> { false, true } << QList<int> { 1, 0 } << QList<uchar> { 1 };
        QTest::newRow("SSD-only tests the first only")
            << false << true << QList<bool> { true, false } << QList<int> { 0, 1 } << QList<uchar> { 0, 1 };
        QTest::newRow("all SSDs") << true << true << QList<bool> { true, true } << QList<int> { 1, 0 }
                                  << QList<uchar> { 0, 1 };
    }
    void mixingRefusedAtTheTick()
    {
        QFETCH(bool, refuseMixing);
        QFETCH(bool, ssdOnly);
        QFETCH(QList<bool>, disks);
        QFETCH(QList<int>, order);
        QFETCH(QList<uchar>, ticked);
        DiskComboBox box(nullptr, DISKCOMBO_MEMBERS, refuseMixing, ssdOnly);
        DialogAnswerer answerer;
        QStringList texts;
        bool listOpenUnderBox = false;
        answerer.enqueue([&](QDialog *dialog) {
            listOpenUnderBox = box.view()->isVisible();
            texts << dialog->windowTitle();
            return int(QDialog::Accepted);
        });
        fill(box, disks);
        box.show();
        box.showPopup();
        // The owner never hears of a refused tick: every selection it is told of keeps to the rule.
        QStringList reported;
        connect(&box, &DiskComboBox::updateSelection, this, [&](int *ports, int count, uchar) {
            QString kinds;
            for (int i = 0; i < count; ++i)
                kinds += disks.at(ports[i]) ? QLatin1Char('S') : QLatin1Char('H');
            reported << kinds;
        });
        for (int slot : order)
            tick(box, slot);
        const bool refused = ticked.size() < order.size();
        QCOMPARE(answerer.presented().size(), refused ? 1 : 0);
        if (refused) {
            QCOMPARE(texts,
                     QStringList { QStringLiteral("SSDs and HDDs can not be used in the same RAID group") });
            // Not hidden behind the list it came from; the list is open again after it.
            QVERIFY(!listOpenUnderBox);
            QVERIFY(box.view()->isVisible());
        }
        QList<uchar> now;
        box.getSelDiskPort(&now);
        QCOMPARE(now, ticked);
        for (const QString &kinds : qAsConst(reported)) {
            QVERIFY2(!ssdOnly || !kinds.startsWith(QLatin1Char('H')), qPrintable(kinds));
            QVERIFY2(!refuseMixing || kinds.count(kinds.left(1)) == kinds.size(), qPrintable(kinds));
        }
        // Select takes the ticked disks.
        QSignalSpy selected(&box, &DiskComboBox::selClicked);
        box.selItemSlots();
        QCOMPARE(selected.count(), 1);
        QCOMPARE(box.committedSlots().size(), ticked.size());
        box.hidePopup();
    }

    void clickOnTheTextOpensTheList()
    {
        DiskComboBox box(nullptr, DISKCOMBO_MEMBERS, true, false);
        fill(box, { false, false });
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::mousePress(box.lineEdit(), Qt::LeftButton);
        QVERIFY(!box.view()->isVisible());
        QTest::mouseRelease(box.lineEdit(), Qt::LeftButton);
        QVERIFY(box.view()->isVisible());
        box.hidePopup();
    }

    // Under a reparenting window manager Qt may take a new dialog for standing at the top left of the
    // screen while it stands elsewhere (openbox): once the dialog is activated, its list opens under
    // its box, whether clicked or opened with the keyboard.
    void listOpensUnderItsBoxWhereTheDialogStands_data()
    {
        QTest::addColumn<bool>("keyboard");
        QTest::newRow("clicked") << false;
        QTest::newRow("Alt+Down") << true;
    }

    void listOpensUnderItsBoxWhereTheDialogStands()
    {
        QFETCH(bool, keyboard);
        QDialog dialog;
        dialog.setGeometry(0, 0, 500, 200); // where Qt takes it to stand
        DiskComboBox box(nullptr, DISKCOMBO_MEMBERS, true, false, &dialog);
        box.setGeometry(40, 60, 420, 30);
        fill(box, { false, false });
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QPoint stands(150, 120); // where the window system has it
        WindowPositionGuard guard([&](const QWidget *window) {
            return window == &dialog ? std::optional(stands) : std::optional<QPoint>();
        });
        qApp->installEventFilter(&guard);
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&dialog, &activate);
        qApp->removeEventFilter(&guard);

        if (keyboard) {
            box.setFocus();
            QTest::keyClick(&box, Qt::Key_Down, Qt::AltModifier);
        } else {
            QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(box.width() - 8, box.height() / 2));
        }
        QTRY_VERIFY(box.view()->isVisible());
        const QRect boxOnScreen(stands + box.pos(), box.size());
        const QRect list = box.view()->window()->geometry();
        QCOMPARE(list.left(), boxOnScreen.left());
        QVERIFY2(
            qAbs(list.top() - boxOnScreen.bottom()) <= 1,
            qPrintable(
                QStringLiteral("list at %1, box bottom at %2").arg(list.top()).arg(boxOnScreen.bottom())));
        QCOMPARE(QRect(box.mapToGlobal(QPoint()), box.size()), boxOnScreen);
        box.hidePopup();
    }

    void narrowFieldListShowsWholeRows()
    {
        // A field narrower than a row (the Expand/Migrate dialog's): the list opens wide enough
        // for the usage bars and their texts.
        QWidget window;
        window.resize(600, 300);
        DiskComboBox box(nullptr, DISKCOMBO_MEMBERS, true, false, &window);
        box.setGeometry(230, 20, 290, 30);
        fill(box, { false, false });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        box.showPopup();
        QTRY_VERIFY(box.view()->isVisible());
        QWidget *viewport = box.view()->viewport();
        for (int slot = 0; slot < 2; ++slot) {
            QProgressBar *bar = box.itemAt(box.getSelIndex(uchar(slot)))->usageBar();
            const QRect shown(bar->mapTo(viewport, QPoint(0, 0)), bar->size());
            QVERIFY2(
                viewport->rect().contains(shown),
                qPrintable(
                    QStringLiteral("bar right edge %1, list %2").arg(shown.right()).arg(viewport->width())));
        }
        const QRect list(box.view()->window()->geometry());
        QVERIFY(list.right() <= window.geometry().right());
        box.hidePopup();
    }

    void clearReportsEmptySelectionFirst()
    {
        DiskComboBox box(nullptr, DISKCOMBO_MEMBERS, true, false);
        fill(box, { false, false });
        tick(box, 0);
        box.selItemSlots();
        QStringList order;
        connect(&box, &DiskComboBox::updateSelection, this,
                [&](int *, int count, uchar) { order << QStringLiteral("update %1").arg(count); });
        connect(&box, &DiskComboBox::selClicked, this,
                [&](QWidget *, bool on) { order << QStringLiteral("selected %1").arg(on); });
        box.clearItemSlots();
        QCOMPARE(order.last(), QStringLiteral("selected 0"));
        QCOMPARE(order.at(order.size() - 2), QStringLiteral("update 0"));
        QVERIFY(box.summary().isEmpty());
        QVERIFY(!box.hasSummary());
    }

    // The header's Clear takes the ticks away; beside a list of disks a word that reads as
    // deleting, erasing or emptying would frighten. Every language says deselect.
    void clearReadsAsDeselecting_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("clear");
        const std::pair<const char *, const char *> words[] = {
            { "cs_cz", "Zrušit výběr" },    { "da_dk", "Fravælg" },        { "de_de", "Abwählen" },
            { "el_gr", "Αποεπιλογή" },      { "en_us", "Clear" },          { "es_es", "Deseleccionar" },
            { "fi_fi", "Poista valinnat" }, { "fr_fr", "Désélectionner" }, { "hu_hu", "Kijelölés törlése" },
            { "it_it", "Deseleziona" },     { "ja_jp", "選択解除" },       { "ko_kr", "선택 해제" },
            { "nb_no", "Fjern valg" },      { "nl_nl", "Deselecteren" },   { "pl_pl", "Odznacz" },
            { "pt_br", "Desmarcar" },       { "ro_ro", "Deselectare" },    { "ru_ru", "Снять выбор" },
            { "sv_se", "Avmarkera" },       { "th_th", "ยกเลิกการเลือก" },   { "tr_tr", "Seçimi kaldır" },
            { "zh_cn", "取消选择" },        { "zh_tw", "取消選取" },
        };
        for (const auto &word : words)
            QTest::newRow(word.first) << word.first << QString::fromUtf8(word.second);
    }
    void clearReadsAsDeselecting()
    {
        QFETCH(QString, code);
        QTranslator language;
        QVERIFY(language.load(buildDir() + QStringLiteral("/translations/RURIRer_%1.qm").arg(code)));
        QCoreApplication::installTranslator(&language);
        DiskComboBox box(nullptr, DISKCOMBO_MEMBERS, true, false);
        fill(box, { false, false });
        QCoreApplication::removeTranslator(&language);
        const DiskItem *header = box.itemAt(0);
        const QList<QPushButton *> buttons = header->findChildren<QPushButton *>();
        QCOMPARE(buttons.size(), 2);
        QTEST(buttons.last()->text(), "clear");
    }

    void summaryShowsBoundCapacity()
    {
        _RAID_VOLUME volume {};
        volume.capacity = 4608;
        DiskComboBox box(&volume, DISKCOMBO_MEMBERS, true, false);
        fill(box, { false, false, false });
        tick(box, 0);
        tick(box, 2);
        QCOMPARE(box.capacityText(), QStringLiteral("Capacity: 154.62 GB"));
        box.selItemSlots();
        QCOMPARE(box.summary(), QStringLiteral("Disk 1, Disk 3 (Capacity: 154.62 GB)"));
        QCOMPARE(box.currentText(), box.summary());
    }

    void spareSelectorClosesItsList()
    {
        DiskComboBox box(nullptr, DISKCOMBO_SPARES, true, false);
        box.resize(400, 32);
        fill(box, { false });
        box.show();
        box.showPopup();
        QVERIFY(box.view()->isVisible());
        tick(box, 0);
        box.selItemSlots();
        QTRY_VERIFY(!box.view()->isVisible());
    }

    void availableFreeDisksFollowTickedKind()
    {
        DiskComboBox box(nullptr, DISKCOMBO_MEMBERS, false, false);
        fill(box, { false, true, false, true });
        QCOMPARE(box.getAvailFreeDisk().keys(), (QList<uchar> { 0, 2 }));
        tick(box, 1);
        QCOMPARE(box.getAvailFreeDisk().keys(), (QList<uchar> { 3 }));
    }

    void labelText_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("rich");
        QTest::newRow("with colours") << QStringLiteral("%1 - %2 %3 of %4") << true;
        QTest::newRow("translation without %2") << QStringLiteral("%1: %3 / %4") << false;
    }
    void labelText()
    {
        QFETCH(QString, pattern);
        QFETCH(bool, rich);
        const QString text = DiskItem::usageLabelText(
            pattern, QStringLiteral("Disk 1"), QStringLiteral("1.20 TB"), QStringLiteral("3.64 TB"), 33);
        QCOMPARE(text.contains(QLatin1String("#68BDFF")), rich);
        QCOMPARE(text.contains(QLatin1String("(33%)")) || text.contains(QLatin1String("33%</font>")), rich);
        QVERIFY(text.contains(QLatin1String("3.64 TB")));
    }

    void plannedUsage()
    {
        DiskComboBox box(nullptr, DISKCOMBO_MEMBERS, false, false);
        fill(box, { false });
        box.updatePercentage(0, 750, 1000);
        DiskItem *row = box.itemAt(box.getSelIndex(0));
        QCOMPARE(row->usageBar()->value(), 25);
        box.updatePercentage(0, 0, 0);
        QCOMPARE(row->usageBar()->value(), 0);
    }
};

HALVDESK_TEST_MAIN(DiskSelectorTest)
#include "tst_disk_selector.moc"
