// The translation sources: every message of every language finished, with the source's place
// markers, markup and accelerators, no word a reader would take for another, French spacing
// that does not break; the built English file gives real plural forms.
#include "IsolatedEnvironment.h"
#include "TestMain.h"

#include <QDir>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

QString sourceFolder()
{
    return halvdesk::test::sourceDir() + QStringLiteral("/app/foundation/translations");
}

struct Message
{
    QString context;
    QString source;
    bool numerus = false;
    QString type; // the translation's type: empty when finished
    QStringList forms; // the translation, or its plural forms
};

QList<Message> readMessages(const QString &path, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return {};
    }
    QList<Message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            Message message;
            message.context = context;
            message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            messages << message;
        } else if (xml.name() == QLatin1String("source") && !messages.isEmpty()) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && !messages.isEmpty()) {
            messages.last().type = xml.attributes().value(QLatin1String("type")).toString();
            if (!messages.last().numerus)
                messages.last().forms << xml.readElementText();
        } else if (xml.name() == QLatin1String("numerusform") && !messages.isEmpty()) {
            messages.last().forms << xml.readElementText();
        }
    }
    if (xml.hasError())
        error = xml.errorString();
    return messages;
}

QStringList matches(const QRegularExpression &pattern, const QString &text)
{
    QStringList found;
    auto it = pattern.globalMatch(text);
    while (it.hasNext())
        found << it.next().captured(0);
    found.sort();
    return found;
}

QStringList placeMarkers(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("%L?[1-9]"));
    QStringList found = matches(pattern, text);
    found.removeDuplicates();
    return found;
}

QStringList tags(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("</?[a-zA-Z][a-zA-Z0-9]*"));
    return matches(pattern, text);
}

/// Accelerator markers: an ampersand not doubled ("&&" shows one ampersand).
int accelerators(QString text)
{
    return int(text.remove(QLatin1String("&&")).count(QLatin1Char('&')));
}

/// What is wrong with @p message; empty when nothing is.
QStringList problemsOf(const Message &message)
{
    QStringList problems;
    const QString where = QStringLiteral("[%1] \"%2\": ").arg(message.context, message.source);
    if (!message.type.isEmpty())
        return { where + message.type };
    if (message.forms.isEmpty() || message.forms.contains(QString()))
        return { where + QStringLiteral("empty") };
    static const QRegularExpression doubleSpace(QStringLiteral("\\S  \\S"));
    if (doubleSpace.match(message.source).hasMatch())
        problems << where + QStringLiteral("two spaces in the source");
    for (const QString &form : message.forms) {
        if (doubleSpace.match(form).hasMatch())
            problems << where + QStringLiteral("two spaces in \"%1\"").arg(form);
        if (placeMarkers(form) != placeMarkers(message.source))
            problems << where + QStringLiteral("place markers differ in \"%1\"").arg(form);
        if (message.source.contains(QLatin1String("%n")) && !form.contains(QLatin1String("%n")))
            problems << where + QStringLiteral("no count in \"%1\"").arg(form);
        if (tags(form) != tags(message.source))
            problems << where + QStringLiteral("markup differs in \"%1\"").arg(form);
        if (accelerators(form) != accelerators(message.source))
            problems << where + QStringLiteral("accelerators differ in \"%1\"").arg(form);
    }
    return problems;
}

QStringList translationFiles()
{
    return QDir(sourceFolder()).entryList({ QStringLiteral("RURIRer_*.ts") }, QDir::Files, QDir::Name);
}

/// Texts that name a button, and the button's own caption.
struct QuotedButton
{
    const char *quoted;
    const char *context;
    const char *caption;
};
constexpr QuotedButton kQuotedButtons[] = {
    { "\"+RAID Group\"", "QObject", "RAID Group" },
    { "\"+ RAID Group\"", "QObject", "RAID Group" },
};

/// A word a language must not use where the source says something: a native reader takes it
/// for something else (cleaning for scrubbing, ejecting for unmounting, memory for storage).
struct AvoidedWord
{
    const char *language;
    const char *source; // pattern on the source text
    const char *avoided; // pattern on every form of its translation
    const char *why;
};
constexpr AvoidedWord kAvoidedWords[] = {
    { "de_de", "unmount", "auswerf|ausgeworf|werfen", "unmounting is not ejecting" },
    { "de_de", "^(Service|Resync) First", "zuerst", "says which work has priority" },
    { "de_de", "^Enclosure Spare$", "Ersatz$", "a spare is a disk" },
    { "de_de", "scrub", "bereinig", "scrubbing checks, it does not clean" },
    { "fr_fr", "scrub", "nettoy", "scrubbing checks, it does not clean" },
    { "ru_ru", "scrub", "очист", "scrubbing checks, it does not clean" },
    { "pl_pl", "scrub", "czyszcz", "scrubbing checks, it does not clean" },
    { "cs_cz", "scrub", "čišt", "scrubbing checks, it does not clean" },
    { "tr_tr", "scrub", "temizl", "scrubbing checks, it does not clean" },
    { "el_gr", "scrub", "καθαρισμ", "scrubbing checks, it does not clean" },
    { "fi_fi", "scrub", "puhdist", "scrubbing checks, it does not clean" },
    { "hu_hu", "scrub", "tisztít", "scrubbing checks, it does not clean" },
    { "ro_ro", "scrub", "curăț", "scrubbing checks, it does not clean" },
    { "th_th", "scrub", "ขัด", "scrubbing checks, it does not clean" },
    { "zh_cn", "scrub", "清理", "scrubbing checks, it does not clean" },
    { "zh_tw", "scrub", "清理", "scrubbing checks, it does not clean" },
    { "pl_pl", "storage", "pamię\\w+\\b(?!\\s+masow)", "storage is not memory" },
    { "pl_pl", "^Replace Disks One by One$", "^Wymieniaj", "a menu item in the perfective" },
    { "pl_pl", "spare", "\\bzapas\\b", "a spare is a disk" },
    { "ru_ru",
      "^(Edit Resync Priority|Edit SSD Over-Provisioning|Replace Disks One by One|Start RAID Scrubbing)$",
      "^(Приоритет|Резерв|Поочерёдная|Запуск)", "an action is a verb" },
    { "ru_ru", "spare|over.?provision|reserved space", "\\bрезерв\\b", "spares and over-provisioning apart" },
    { "nl_nl", "dedicated", "toegewezen reserve", "toegewezen means assigned" },
    { "nl_nl", "^(Reset|Restore)$", "^Herstellen$", "Recover is Herstellen" },
    { "cs_cz", "^(Dedicated|Enclosure) Spare$|^Spare: ", "náhradní(:|$)", "a spare is a disk" },
    { "tr_tr", "^(Dedicated|Enclosure) Spare$", "yedek$|yedeği$", "a spare is a disk" },
    { "zh_cn", "^(Dedicated|Enclosure) Spare$", "备用$", "a spare is a disk" },
    { "zh_tw", "^(Dedicated|Enclosure) Spare$", "備用$", "a spare is a disk" },
    { "tr_tr", "\\bdegraded\\b", "bozul", "degraded is not corrupted" },
    { "es_es", "enclosure", "gabinete", "an enclosure is a caja throughout" },
    { "ja_jp", "^Unrecognized$", "ません", "a status, not a sentence" },
};

/// @p text without markup tags and links, whose spaces are not typography.
QString plainText(QString text)
{
    static const QRegularExpression markup(QStringLiteral("<[^>]*>|https?://\\S+"));
    return text.remove(markup);
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void everyMessageIsTranslated_data()
    {
        QTest::addColumn<QString>("file");
        const QStringList files = translationFiles();
        QCOMPARE(files.size(), 23);
        for (const QString &file : files)
            QTest::newRow(qPrintable(file)) << file;
    }

    void everyMessageIsTranslated()
    {
        QFETCH(QString, file);
        QString error;
        const QList<Message> messages = readMessages(sourceFolder() + QLatin1Char('/') + file, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!messages.isEmpty());
        QStringList problems;
        for (const Message &message : messages)
            problems << problemsOf(message);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // A help text that tells to click a button names it as the button reads in that language.
    // Each file names its own locale: lists in its sentences are written by that locale's rules.
    void eachFileNamesItsLocale_data() { everyMessageIsTranslated_data(); }
    void eachFileNamesItsLocale()
    {
        QFETCH(QString, file);
        QString error;
        const QList<Message> messages = readMessages(sourceFolder() + QLatin1Char('/') + file, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QString code = file.section(QLatin1Char('_'), 1).section(QLatin1Char('.'), 0, 0);
        const QString locale = code.section(QLatin1Char('_'), 0, 0) + QLatin1Char('_')
            + code.section(QLatin1Char('_'), 1).toUpper();
        const auto named = std::find_if(messages.cbegin(), messages.cend(), [](const Message &message) {
            return message.context == QLatin1String("LanguageSupport")
                && message.source == QLatin1String("en_US");
        });
        QVERIFY(named != messages.cend());
        QCOMPARE(named->forms, QStringList { locale });
        QCOMPARE(QLocale(locale).name(), locale);
    }

    void quotedButtonsReadAsTheButtons_data() { everyMessageIsTranslated_data(); }

    void quotedButtonsReadAsTheButtons()
    {
        QFETCH(QString, file);
        QString error;
        const QList<Message> messages = readMessages(sourceFolder() + QLatin1Char('/') + file, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList problems;
        for (const QuotedButton &button : kQuotedButtons) {
            QString caption;
            for (const Message &message : messages) {
                if (message.context == QLatin1String(button.context)
                    && message.source == QLatin1String(button.caption))
                    caption = message.forms.value(0);
            }
            QVERIFY2(!caption.isEmpty(), button.caption);
            for (const Message &message : messages) {
                if (!message.source.contains(QLatin1String(button.quoted)))
                    continue;
                for (const QString &form : message.forms) {
                    if (!form.contains(caption))
                        problems << QStringLiteral("[%1] \"%2\" does not name \"%3\"")
                                        .arg(message.context, form, caption);
                }
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void avoidedWords_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("avoided");
        for (const AvoidedWord &word : kAvoidedWords) {
            QTest::newRow(qPrintable(
                QStringLiteral("%1: %2").arg(QLatin1String(word.language), QLatin1String(word.why))))
                << word.language << word.source << word.avoided;
        }
    }

    void avoidedWords()
    {
        QFETCH(QString, language);
        QFETCH(QString, source);
        QFETCH(QString, avoided);
        const auto options
            = QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;
        const QRegularExpression sourcePattern(source, options);
        const QRegularExpression avoidedPattern(avoided, options);
        QVERIFY(sourcePattern.isValid() && avoidedPattern.isValid());
        QString error;
        const QList<Message> messages
            = readMessages(sourceFolder() + QStringLiteral("/RURIRer_%1.ts").arg(language), error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList problems;
        int matched = 0;
        for (const Message &message : messages) {
            if (!sourcePattern.match(message.source).hasMatch())
                continue;
            ++matched;
            for (const QString &form : message.forms) {
                if (avoidedPattern.match(form).hasMatch())
                    problems << QStringLiteral("[%1] \"%2\"").arg(message.context, form);
            }
        }
        QVERIFY2(matched > 0, "no source text matches: the row checks nothing");
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // A level's name and a task's state are words of the language, not English left standing: "Single"
    // named nothing to a French reader of the create dialog.
    void namesAreInTheLanguage_data() { everyMessageIsTranslated_data(); }
    void namesAreInTheLanguage()
    {
        QFETCH(QString, file);
        if (file.endsWith(QLatin1String("_en_us.ts")))
            QSKIP("English is the source's language");
        struct Name
        {
            const char *source; // pattern on the source text
            const char *english; // the English words its translation must not keep
        };
        static const Name names[] = {
            { "\\bSingle\\b", "\\bSingle\\b" },
            { "^Scrubbing\\.\\.\\.", "^Scrubbing\\.\\.\\." },
        };
        QString error;
        const QList<Message> messages = readMessages(sourceFolder() + QLatin1Char('/') + file, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList problems;
        for (const Name &name : names) {
            const QRegularExpression source(QLatin1String(name.source));
            const QRegularExpression english(QLatin1String(name.english));
            int matched = 0;
            for (const Message &message : messages) {
                if (!source.match(message.source).hasMatch())
                    continue;
                ++matched;
                for (const QString &form : message.forms) {
                    if (english.match(form).hasMatch())
                        problems << QStringLiteral("[%1] \"%2\"").arg(message.context, form);
                }
            }
            QVERIFY2(matched > 0, name.source);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // French sets : ; ? ! and the inside of « » off with a narrow no-break space, so that no
    // line starts with the mark; an ordinary space lets the line break there.
    void frenchSpacesDoNotBreak()
    {
        QString error;
        const QList<Message> messages
            = readMessages(sourceFolder() + QStringLiteral("/RURIRer_fr_fr.ts"), error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        static const QRegularExpression breakable(QStringLiteral(" [:;?!»]|« "));
        QStringList problems;
        for (const Message &message : messages) {
            for (const QString &form : message.forms) {
                if (breakable.match(plainText(form)).hasMatch())
                    problems << QStringLiteral("[%1] \"%2\"").arg(message.context, form);
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void englishCountsInTheSingularAndPlural_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("one") << 1 << "S.M.A.R.T. polling time: 1 minute";
        QTest::newRow("five") << 5 << "S.M.A.R.T. polling time: 5 minutes";
    }

    void englishCountsInTheSingularAndPlural()
    {
        QFETCH(int, count);
        QTranslator english;
        QVERIFY(english.load(halvdesk::test::buildDir() + QStringLiteral("/translations/RURIRer_en_us.qm")));
        QVERIFY(QCoreApplication::installTranslator(&english));
        const QString text = QCoreApplication::translate(
            "DiskInfoPage", "S.M.A.R.T. polling time: %n minute(s)", nullptr, count);
        QCoreApplication::removeTranslator(&english);
        QTEST(text, "text");
    }
};

HALVDESK_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
