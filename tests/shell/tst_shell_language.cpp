// Picking a language with the window open: the window, its pages, the tray menu with its
// volume entries and the fonts follow at once, in every language the build installs.
#include "TestMain.h"

#include "CZELKRaidAPI.h"
#include "DialogAnswerer.h"
#include "EventLogWriter.h"
#include "HostDiskVolumes.h"
#include "HostFixture.h"
#include "LanguageSupport.h"
#include "MainPage.h"
#include "RecordingTrayNotifier.h"
#include "RuriRerDialog.h"
#include "device/FakeDeviceManager.h"
#include "device/SnapshotBuilder.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QXmlStreamReader>

using namespace halvdesk::test;

namespace {

/**
 * The sources of @p code's translation file that the language words differently: none of
 * them may stay on screen once the language is in force. A source that is also some
 * translation's text (a word both languages share) is left out.
 */
QSet<QString> wordedDifferently(const QString &code)
{
    QFile file(sourceDir() + QStringLiteral("/app/foundation/translations/RURIRer_%1.ts").arg(code));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QSet<QString> sources;
    QSet<QString> translations;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (finished && !text.isEmpty() && text != source && !source.contains(QLatin1String("%n")))
                sources.insert(source);
            translations.insert(text);
        }
    }
    return sources - translations;
}

void addMenuTexts(const QMenu *menu, QStringList &texts)
{
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        texts << action->text();
        if (action->menu())
            addMenuTexts(action->menu(), texts);
    }
}

/// Every text the window shows or offers: labels, buttons, list entries and menus.
QStringList windowTexts(const QWidget *window)
{
    QStringList texts;
    for (const QLabel *label : window->findChildren<QLabel *>())
        texts << label->text() << label->toolTip();
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
        texts << button->text() << button->toolTip();
    for (const QComboBox *box : window->findChildren<QComboBox *>()) {
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
    }
    for (const QMenu *menu : window->findChildren<QMenu *>()) {
        texts << menu->title();
        addMenuTexts(menu, texts);
    }
    return texts;
}

QStringList trayTexts(const RuriRerDialog *window)
{
    QStringList texts;
    addMenuTexts(window->trayMenu(), texts);
    return texts;
}

} // namespace

class TestShellLanguage : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeBridgeFamily> m_bridge;
    std::unique_ptr<DialogAnswerer> m_answerer;

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Zelk"));
        QCoreApplication::setApplicationName(QStringLiteral("Zelk Halvenor"));
        RecordingTrayNotifier::install();
    }

    void everyLanguageRewordsTheWindowAndTheTray()
    {
        // Three volumes of the enclosure's RAID group: the tray shows "Open Disk" and "Unmount Volume".
        HostFixture host;
        host.addMountedVolumes(
            QStringLiteral("sdd"),
            { QStringLiteral("Photos"), QStringLiteral("Backup"), QStringLiteral("Projects") });
        HostDiskVolumes lookup;
        m_bridge = std::make_unique<FakeBridgeFamily>();
        m_answerer = std::make_unique<DialogAnswerer>();
        g_ZELKRaidAPI = new CZELKRaidAPI;
        g_ZELKRaidAPI->setHostVolumeLookup(&lookup);
        const _CONTROLLER_INFO info = Snapshots::kv73Raid5AndFreeDisk();
        auto enclosure = FakeEnclosurePtr::create(EventLogWriter::deviceId(info),
                                                  RURIRER_CONTROLLERTYPE(info.controllerType),
                                                  std::uint16_t(info.productId));
        enclosure->setSnapshot(info);
        m_bridge->setEnclosures({ enclosure });

        ShellOptions options;
        options.hostDetection = false;
        options.controllerDiscovery = false;
        auto window = std::make_unique<RuriRerDialog>(nullptr, options);
        window->slotInitContinue();
        window->show();
        MainPage *page = window->mainPageWidget();
        QVERIFY(page);
        QCOMPARE(window->knownVolumes().size(), 3);
        LanguageSupport &languages = window->languageSupport();
        QCOMPARE(languages.installedLanCodes.size(), 23);

        // The menu lists the languages as a reader expects them; English comes last here so
        // that every other language is switched to from a translated one.
        QStringList names;
        for (const QAction *action : page->languageMenu()->actions())
            names << action->data().toString();
        QCOMPARE(names, LanguageSupport::readingOrder(languages.installedLanCodes.keys()));
        names.removeAll(languages.lanNames.value(QStringLiteral("en_us")));
        names << languages.lanNames.value(QStringLiteral("en_us"));

        for (const QString &name : qAsConst(names)) {
            const QString code = languages.installedLanCodes.value(name);
            for (QAction *action : page->languageMenu()->actions()) {
                if (action->data().toString() == name)
                    action->trigger();
            }
            // Rebuilt rows leave their old widgets to deferred deletion.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCOMPARE(languages.getCurrentLanName(), code);
            QCOMPARE(RuriRerDialog::getFont(0).family(), languages.getFont().family());
            QCOMPARE(QApplication::font().family(), languages.getFont().family());

            const QStringList shown = windowTexts(window.get());
            const QStringList tray = trayTexts(window.get());
            // Dark like every other menu of the window.
            QVERIFY(qGray(window->trayMenu()->grab().toImage().pixel(2, 2)) < 0x40);
            // Each language's own name stays as it is in the language menu.
            QSet<QString> stale = wordedDifferently(code);
            for (const QString &own : languages.lanNames)
                stale.remove(own);
            QStringList left;
            for (const QString &text :
                 shown + tray + QStringList { RecordingTrayNotifier::last()->toolTip }) {
                if (stale.contains(text))
                    left << text;
            }
            QVERIFY2(left.isEmpty(),
                     qPrintable(code + QStringLiteral(": ") + left.join(QStringLiteral(" | "))));

            // The window, its RAID page and the tray carry the language's own words.
            QVERIFY(shown.contains(QCoreApplication::translate("MainPage", "Select device:")));
            QVERIFY(shown.contains(QCoreApplication::translate("QObject", "RAID Groups:")));
            QVERIFY(tray.contains(QCoreApplication::translate("RuriRerTray", "Exit Zelk Halvenor")));
            QVERIFY(tray.contains(QCoreApplication::translate("RuriRerTray", "Open Disk")));
            QVERIFY(tray.contains(
                QCoreApplication::translate("QObject", "Volume %1").arg(QStringLiteral("Photos"))));
        }

        window.reset();
        g_ZELKRaidAPI->setHostVolumeLookup(nullptr);
        delete g_ZELKRaidAPI;
        g_ZELKRaidAPI = nullptr;
        m_bridge.reset();
        m_answerer.reset();
    }
};

HALVDESK_TEST_MAIN(TestShellLanguage)
#include "tst_shell_language.moc"
