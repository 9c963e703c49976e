/*
 * Checks how LanguageSupport picks, loads, stores and lists the interface languages. Most tests
 * set the default QLocale to stand for the system's language, fill a temporary folder with some of
 * the built .qm files and construct a LanguageSupport on it. The constructor makes the choice, so
 * locale, files and any saved id must be in place before it runs. The outcome is read from the
 * object's public ids and maps, from the stored LanguageId, and from texts translated through
 * QCoreApplication.
 */
#include "IsolatedEnvironment.h"
#include "LanguageSupport.h"
#include "OneTextTranslator.h"
#include "SettingsFixture.h"
#include "TestMain.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

namespace {
QString builtTranslations()
{
    return halvdesk::test::buildDir() + QStringLiteral("/translations");
}

/// A translations folder holding copies of the built files of @p codes.
class TranslationFolder
{
public:
    // The code goes into the file name: "fr_fr" copies RURIRer_fr_fr.qm. An empty list gives an
    // existing but empty folder. Declare this object before the LanguageSupport that reads it, so
    // that the folder outlives its reader.
    explicit TranslationFolder(const QStringList &codes)
    {
        for (const QString &code : codes) {
            const QString name = QStringLiteral("RURIRer_%1.qm").arg(code);
            QFile::copy(builtTranslations() + QLatin1Char('/') + name, m_dir.filePath(name));
        }
    }
    QString path() const { return m_dir.path(); }

private:
    // Deletes the folder with its copies on destruction, and makes the class non-copyable.
    QTemporaryDir m_dir;
};

// Returns the source text when no installed translator has an entry, so "Good" stands both for
// English and for no translation at all; the tests tell the two apart by the ids.
QString good()
{
    return QCoreApplication::translate("QObject", "Good");
}

/// A text of Qt's own file dialog, in the Qt translation in force.
QString qtLookIn()
{
    return QCoreApplication::translate("QFileDialog", "Look in:");
}

// An absent key gives an invalid QVariant, which lets a test tell "nothing stored" from a stored
// number.
QVariant storedLanguage()
{
    return Qcommon::Settings().value(QStringLiteral("LanguageId"));
}
} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each data row as well as before each test, so an id stored by one
    // row is not the saved language of the next.
    void init() { halvdesk::test::resetApplicationSettings(); }
    // The default locale is process-wide, and this runs after a failed test too.
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    // init() only clears away the instance of the test before it; the one left by the last test
    // goes here.
    void cleanupTestCase() { RuriRerSettings::destroyInstance(); }

    void everyLanguageIsBuiltAndFound();
    void firstRun_data();
    void firstRun();
    void savedLanguage_data();
    void savedLanguage();
    void switchingLanguages();
    void qtTextsFollowTheLanguage_data();
    void qtTextsFollowTheLanguage();
    void listingSkipsUnknownCodes();
    void languagesAreListedInReadingOrder();
    void listsAreWrittenAsTheLanguageWritesThem_data();
    void listsAreWrittenAsTheLanguageWritesThem();
    void namesFontsAndWebTags_data();
    void namesFontsAndWebTags();
};

void TestLanguage::everyLanguageIsBuiltAndFound()
{
    // The application looks beside its executables' folder; the tests live there too.
    QVERIFY(
        QFileInfo::exists(LanguageSupport::defaultTranslationFolder() + QStringLiteral("/RURIRer_en_us.qm")));
    // With the settings empty, this locale decides the choice: 1033, checked as stored below.
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    LanguageSupport languages;
    // One map is keyed by native name, the other by id. A name or id used twice would overwrite
    // its entry and bring the count below 23.
    QCOMPARE(languages.installedLanCodes.size(), 23);
    QCOMPARE(languages.installedLanNames.size(), 23);
    QCOMPARE(languages.installedLanNames.value(1044), QStringLiteral("Norsk (Bokmål)"));
    QCOMPARE(languages.installedLanCodes.value(QStringLiteral("Português (Brasil)")),
             QStringLiteral("pt_br"));
    QCOMPARE(languages.installedLanCodes.value(QStringLiteral("中文(繁體)")), QStringLiteral("zh_tw"));
    QCOMPARE(languages.lanIDs.value(QStringLiteral("pt_br")), 1046);
    QCOMPARE(storedLanguage().toInt(), 1033);

    // Every file loads, and names its own language.
    for (auto it = languages.installedLanCodes.cbegin(); it != languages.installedLanCodes.cend(); ++it) {
        // A translator of its own, never installed: the text read comes from this file and not
        // from the language in force.
        QTranslator translator;
        QVERIFY2(translator.load(languages.translationFile(it.value())), qPrintable(it.value()));
        // The third argument is the disambiguation and has to match the one in the file. A lookup
        // that fails gives a null string, so the English file needs this entry too.
        QCOMPARE(translator.translate("LanguageSupport", "English",
                                      "native name of the language of this translation"),
                 it.key());
    }
}

void TestLanguage::firstRun_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<int>("loaded");
    QTest::addColumn<int>("current");
    // An invalid QVariant here means that nothing may be stored.
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("goodText");

    QTest::newRow("French system, French file")
        << "fr_FR" << QStringList { "fr_fr", "de_de" } << 1036 << 1036 << QVariant(1036) << "Bon";
    QTest::newRow("Spanish system, Spanish file")
        << "es_ES" << QStringList { "es_es" } << 3082 << 3082 << QVariant(3082) << "Correcto";
    // English counts as current and is stored, yet loadedLanID stays 0, whether its file is there
    // or not.
    QTest::newRow("British system: English")
        << "en_GB" << QStringList { "en_us" } << 0 << 1033 << QVariant(1033) << "Good";
    QTest::newRow("British system, no English file")
        << "en_GB" << QStringList {} << 0 << 1033 << QVariant(1033) << "Good";
    // The system's language keeps its id without a file: loaded and current are 1031, but the
    // texts stay in the source language and nothing is stored. The French file is not taken as a
    // substitute.
    QTest::newRow("German system without German file")
        << "de_DE" << QStringList { "fr_fr" } << 1031 << 1031 << QVariant() << "Good";
}

void TestLanguage::firstRun()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, installed);
    QFETCH(QVariant, stored);
    QLocale::setDefault(QLocale(locale));
    TranslationFolder folder(installed);
    LanguageSupport languages(folder.path());
    QTEST(languages.loadedLanID, "loaded");
    QTEST(languages.currentLanID, "current");
    // Validity is compared first, because toInt() turns an invalid value into 0.
    QCOMPARE(storedLanguage().isValid(), stored.isValid());
    if (stored.isValid())
        QCOMPARE(storedLanguage().toInt(), stored.toInt());
    QTEST(good(), "goodText");
}

void TestLanguage::savedLanguage_data()
{
    QTest::addColumn<int>("saved");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<int>("loaded");
    QTest::addColumn<QString>("goodText");

    QTest::newRow("French saved on a German system")
        << 1036 << QStringList { "de_de", "fr_fr" } << 1036 << "Bon";
    QTest::newRow("German saved on a German system")
        << 1031 << QStringList { "de_de", "fr_fr" } << 1031 << "Gut";
    // French is known but has no file, so the choice falls to the system's German, 1031; that has
    // no file either, hence "Good".
    QTest::newRow("no translation installed") << 1036 << QStringList {} << 1031 << "Good";
    // An id that belongs to no language leads to English, even though the system is German and the
    // German file is installed.
    QTest::newRow("unknown id saved: English") << 4242 << QStringList { "de_de", "en_us" } << 1033 << "Good";
}

void TestLanguage::savedLanguage()
{
    QFETCH(int, saved);
    QFETCH(QStringList, installed);
    // Must precede the constructor below, which reads the saved id.
    RuriRerSettings::getInstance()->setValue(QStringLiteral("LanguageId"), saved);
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    TranslationFolder folder(installed);
    LanguageSupport languages(folder.path());
    QTEST(languages.loadedLanID, "loaded");
    QTEST(good(), "goodText");
}

void TestLanguage::switchingLanguages()
{
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    TranslationFolder folder({ QStringLiteral("de_de"), QStringLiteral("fr_fr") });
    LanguageSupport languages(folder.path());
    QCOMPARE(good(), QStringLiteral("Gut"));

    // A successful switch replaces the texts and stores the new id in one call.
    languages.loadLanguage(1036, QStringLiteral("fr_fr"));
    QCOMPARE(good(), QStringLiteral("Bon"));
    QCOMPARE(LanguageSupport::languageInForce(), QStringLiteral("français"));
    QCOMPARE(storedLanguage().toInt(), 1036);

    languages.loadLanguage(1036, QStringLiteral("de_de")); // the id already in force: nothing
    languages.loadLanguage(1031, QString()); // no code: nothing
    QCOMPARE(good(), QStringLiteral("Bon"));

    // A language without its file: source texts, nothing stored, the id remembered.
    languages.loadLanguage(1040, QStringLiteral("it_it"));
    QCOMPARE(good(), QStringLiteral("Good"));
    QCOMPARE(LanguageSupport::languageInForce(), QStringLiteral("English"));
    // The two ids part here: 1040 is the one last asked for, while 1036 stays stored as the last
    // one whose file loaded.
    QCOMPARE(languages.loadedLanID, 1040);
    QCOMPARE(storedLanguage().toInt(), 1036);

    // After an unknown code the current id is 1036, the stored language, and not the 1040 tried
    // last.
    languages.setCurrentLanID(QStringLiteral("xx_yy"));
    QCOMPARE(languages.currentLanID, 1036);
    // Zero is no language's id; the name then falls back to English.
    languages.currentLanID = 0;
    QCOMPARE(languages.getCurrentLanName(), QStringLiteral("en_us"));
}

void TestLanguage::qtTextsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("lookIn");
    QTest::addColumn<QString>("nextStart"); // as the next start has it: the language stored

    QTest::newRow("German") << "de_de"
                            << "Suchen in:"
                            << "Suchen in:";
    QTest::newRow("Japanese") << "ja_jp"
                              << "アドレス:"
                              << "アドレス:";
    QTest::newRow("Brazilian Portuguese: the country's file") << "pt_br"
                                                              << "Procurar em:"
                                                              << "Procurar em:";
    QTest::newRow("Chinese (Taiwan): its own script") << "zh_tw"
                                                      << "尋找於："
                                                      << "尋找於：";
    QTest::newRow("English") << "en_us"
                             << "Look in:"
                             << "Look in:";
    // The program's own Greek file is installed and loads. The French Qt texts must still go,
    // rather than linger beside Greek ones.
    QTest::newRow("Greek: Qt has none, English") << "el_gr"
                                                 << "Look in:"
                                                 << "Look in:";
    // Nothing stored: the next start is French again.
    QTest::newRow("Italian without the program's file: English") << "it_it"
                                                                 << "Look in:"
                                                                 << "Voir dans :";
}

void TestLanguage::qtTextsFollowTheLanguage()
{
    QFETCH(QString, code);
    // French is the starting language and no row switches to it, so a switch that did nothing
    // would show.
    QLocale::setDefault(QLocale(QStringLiteral("fr_FR")));
    TranslationFolder folder({ QStringLiteral("fr_fr"), QStringLiteral("de_de"), QStringLiteral("ja_jp"),
                               QStringLiteral("pt_br"), QStringLiteral("zh_tw"), QStringLiteral("en_us"),
                               QStringLiteral("el_gr") });
    {
        // The inner scope ends this object before the second one is made, as closing the program
        // would.
        LanguageSupport languages(folder.path());
        QCOMPARE(qtLookIn(), QStringLiteral("Voir dans :"));
        // Switched live, as the language menu does.
        languages.loadLanguage(languages.lanIDs.value(code), code);
        QTEST(qtLookIn(), "lookIn");
    }
    // The destructor has to take its translators out of the application, which brings the source
    // text back.
    QCOMPARE(qtLookIn(), QStringLiteral("Look in:"));

    // Only the settings carry over from the first object. It stored French when constructed, so a
    // switch that stores nothing leaves French for this one.
    LanguageSupport languages(folder.path());
    QTEST(qtLookIn(), "nextStart");
}

void TestLanguage::listingSkipsUnknownCodes()
{
    TranslationFolder folder({ QStringLiteral("de_de") });
    // The content is a valid French translation; only the code in the file name is unknown. French
    // must therefore not be listed on the strength of what the file holds.
    QFile::copy(builtTranslations() + QStringLiteral("/RURIRer_fr_fr.qm"),
                folder.path() + QStringLiteral("/RURIRer_xx_yy.qm"));
    // Here the code between the underscore and the suffix is empty.
    QFile::copy(builtTranslations() + QStringLiteral("/RURIRer_fr_fr.qm"),
                folder.path() + QStringLiteral("/RURIRer_.qm"));
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    LanguageSupport languages(folder.path());
    QCOMPARE(languages.installedLanCodes.keys(), QStringList { QStringLiteral("Deutsch") });
    QCOMPARE(languages.installedLanNames.keys(), QList<int> { 1031 });
}

// A list of disks in a sentence reads as the language in force writes lists, not "1, 3, 4" in every one.
void TestLanguage::listsAreWrittenAsTheLanguageWritesThem_data()
{
    QTest::addColumn<QString>("locale"); ///< the translation's locale; empty: none installed
    QTest::addColumn<QString>("list");
    QTest::newRow("English") << QString() << QStringLiteral("1, 3, and 4");
    QTest::newRow("German") << QStringLiteral("de_DE") << QStringLiteral("1, 3 und 4");
    // The separator is the ideographic comma throughout, with no word before the last item.
    QTest::newRow("Japanese") << QStringLiteral("ja_JP") << QStringLiteral("1\u30013\u30014");
    QTest::newRow("Russian") << QStringLiteral("ru_RU") << QStringLiteral("1, 3 \u0438 4");
}

void TestLanguage::listsAreWrittenAsTheLanguageWritesThem()
{
    QFETCH(QString, locale);
    QFETCH(QString, list);
    halvdesk::test::OneTextTranslator translator("en_US", locale);
    QCoreApplication::installTranslator(&translator);
    const QString written
        = LanguageSupport::listText({ QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4") });
    // A failing QCOMPARE returns from the function at once, so the translator is removed before
    // the comparison.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(written, list);
}

void TestLanguage::languagesAreListedInReadingOrder()
{
    // No file is needed: lanNames holds the known languages, not the installed ones.
    TranslationFolder folder({});
    LanguageSupport languages(folder.path());
    // Latin letters without regard to case or accents, then Greek, Cyrillic, Thai, Hangul, Han.
    const QStringList expected = { "Čeština",          "Dansk",          "Deutsch",  "English",
                                   "Español (España)", "français",       "Italiano", "Magyar",
                                   "Nederlands",       "Norsk (Bokmål)", "Polski",   "Português (Brasil)",
                                   "română",           "Suomi",          "Svenska",  "Türkçe",
                                   "ελληνικά",         "Русский",        "ไทย",      "한국어",
                                   "中文(简体)",       "中文(繁體)",     "日本語" };
    // Plain code point order would fail: it puts "Čeština" after "Türkçe" and "français" after
    // "Svenska", as accented and lower-case letters come after the capitals A to Z.
    QCOMPARE(LanguageSupport::readingOrder(languages.lanNames.values()), expected);
}

void TestLanguage::namesFontsAndWebTags_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("web");
    QTest::newRow("Simplified Chinese") << 2052 << "Microsoft YaHei"
                                        << "zh-cn";
    QTest::newRow("Traditional Chinese") << 1028 << "Microsoft JhengHei"
                                         << "zh-tw";
    QTest::newRow("German") << 1031 << "Arial"
                            << "de-de";
    QTest::newRow("Norwegian Bokmål") << 1044 << "Arial"
                                      << "nb-no";
    QTest::newRow("Brazilian Portuguese") << 1046 << "Arial"
                                          << "pt-br";
    // A known language can lack a web tag; it then gets "en" and not a tag built from its code.
    QTest::newRow("Danish has no tag") << 1030 << "Arial"
                                       << "en";
}

void TestLanguage::namesFontsAndWebTags()
{
    QFETCH(int, id);
    TranslationFolder folder({});
    LanguageSupport languages(folder.path());
    // Set directly, since the font and the web tag follow the current id and need no loaded
    // translation.
    languages.currentLanID = id;
    // family() gives the name asked for, so the row passes on a machine without that font.
    QTEST(languages.getFont().family(), "font");
    QCOMPARE(languages.getFont(13).pointSize(), 13);
    QTEST(languages.getCurrentLanNameforWeb(), "web");
}

HALVDESK_TEST_MAIN(TestLanguage)
#include "tst_language.moc"
