#include "LanguageSupport.h"

#include "RuriRerSettings.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

#include <algorithm>

namespace {
struct Language
{
    const char *code;
    const char *nativeName; // UTF-8
    int id; // Windows locale identifier
};

const Language kLanguages[] = {
    { "cs_cz", "Čeština", 1029 },
    { "da_dk", "Dansk", 1030 },
    { "de_de", "Deutsch", 1031 },
    { "el_gr", "ελληνικά", 1032 },
    { "en_us", "English", 1033 },
    { "es_es", "Español (España)", 3082 },
    { "fi_fi", "Suomi", 1035 },
    { "fr_fr", "français", 1036 },
    { "hu_hu", "Magyar", 1038 },
    { "it_it", "Italiano", 1040 },
    { "ja_jp", "日本語", 1041 },
    { "ko_kr", "한국어", 1042 },
    // 1044 is nb-NO: Norwegian Bokmål, not Nynorsk.
    { "nb_no", "Norsk (Bokmål)", 1044 },
    { "nl_nl", "Nederlands", 1043 },
    { "pl_pl", "Polski", 1045 },
    { "pt_br", "Português (Brasil)", 1046 },
    { "ro_ro", "română", 1048 },
    { "ru_ru", "Русский", 1049 },
    { "sv_se", "Svenska", 1053 },
    { "th_th", "ไทย", 1054 },
    { "tr_tr", "Türkçe", 1055 },
    { "zh_cn", "中文(简体)", 2052 },
    { "zh_tw", "中文(繁體)", 1028 },
};

const QString kEnglish = QStringLiteral("en_us");
} // namespace

LanguageSupport::LanguageSupport()
    : translationPath(defaultTranslationFolder())
{
    initialise();
}

LanguageSupport::LanguageSupport(const QString &translationFolder)
    : translationPath(translationFolder)
{
    initialise();
}

LanguageSupport::~LanguageSupport()
{
    QCoreApplication::removeTranslator(&qtTranslator);
    QCoreApplication::removeTranslator(&translator);
}

QString LanguageSupport::languageInForce()
{
    return QCoreApplication::translate("LanguageSupport", "English",
                                       "native name of the language of this translation");
}

QLocale LanguageSupport::localeInForce()
{
    return QLocale(QCoreApplication::translate(
        "LanguageSupport", "en_US", "the locale of this translation: language_TERRITORY, e.g. de_DE"));
}

QString LanguageSupport::listText(const QStringList &items)
{
    return localeInForce().createSeparatedList(items);
}

QStringList LanguageSupport::readingOrder(QStringList names)
{
    // The root collation orders Latin, Greek, Cyrillic, Thai, Hangul and Han scripts in turn;
    // plain code-unit order would put "français" after "Türkçe".
    QCollator collator(QLocale(QLocale::English, QLocale::UnitedStates));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(names.begin(), names.end(),
              [&collator](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
    return names;
}

QString LanguageSupport::defaultTranslationFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../translations");
}

QString LanguageSupport::translationFile(const QString &code) const
{
    return translationPath + QStringLiteral("/RURIRer_%1.qm").arg(code);
}

QString LanguageSupport::qtTranslationFolder()
{
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
}

bool LanguageSupport::installTranslations(const QString &code)
{
    const bool loaded = switchTranslator(translator, translationFile(code));
    // Qt's own texts follow the program's: a file dialog in the language of the window around
    // it, and in English wherever the program speaks English.
    QCoreApplication::removeTranslator(&qtTranslator);
    if (loaded && code != kEnglish) {
        // "pt_br" names the locale "pt_BR", whose file is "qt_pt_BR.qm" ("qt_pt.qm" as a fallback).
        const QLocale locale(code.left(3) + code.mid(3).toUpper());
        if (qtTranslator.load(locale, QStringLiteral("qt"), QStringLiteral("_"), qtTranslationFolder()))
            QCoreApplication::installTranslator(&qtTranslator);
    }
    return loaded;
}

void LanguageSupport::initialise()
{
    for (const Language &language : kLanguages)
        lanNames.insert(QString::fromLatin1(language.code), QString::fromUtf8(language.nativeName));

    currentLanID = RuriRerSettings::getInstance()->getLanguage().toInt(); // 0 when empty or not a number
    const QString startCode = getCurrentLanName();

    for (const Language &language : kLanguages)
        lanIDs.insert(QString::fromLatin1(language.code), language.id);
    // The default locale is the system's unless the application chose another.
    loadedLanID = lanIDs.value(QLocale().name().toLower(), 0);

    getLanguageList();

    if (currentLanID == 0) {
        currentLanID = loadedLanID;
        const QString code = getCurrentLanName();
        if (installTranslations(code) || code == kEnglish) {
            setCurrentLanID(code);
            storeCurrentLanguage();
        }
        return;
    }

    if (startCode.isEmpty() || installedLanCodes.isEmpty())
        return;
    const QString installedCode = installedLanCodes.value(lanNames.value(startCode));
    if (loadedLanID == lanIDs.value(installedCode, 0)) {
        installTranslations(startCode);
    } else {
        loadLanguage(lanIDs.value(startCode), startCode);
    }
}

QString LanguageSupport::getCurrentLanName() const
{
    for (const Language &language : kLanguages) {
        if (language.id == currentLanID)
            return QString::fromLatin1(language.code);
    }
    return kEnglish;
}

void LanguageSupport::getLanguageList()
{
    installedLanCodes.clear();
    installedLanNames.clear();
    const QStringList entries
        = QDir(translationPath).entryList({ QStringLiteral("RURIRer_*.qm") }, QDir::NoFilter, QDir::Unsorted);
    for (const QString &entry : entries) {
        QString code = entry.left(entry.lastIndexOf(QLatin1Char('.')));
        code = code.mid(code.indexOf(QLatin1Char('_')) + 1);
        if (code.isEmpty() || !lanNames.contains(code))
            continue;
        const QString name = lanNames.value(code);
        installedLanCodes.insert(name, code);
        installedLanNames.insert(lanIDs.value(code), name);
    }
}

bool LanguageSupport::switchTranslator(QTranslator &target, const QString &fileName)
{
    QCoreApplication::removeTranslator(&target);
    if (!target.load(fileName))
        return false;
    return QCoreApplication::installTranslator(&target);
}

void LanguageSupport::setCurrentLanID(const QString &code)
{
    if (lanIDs.contains(code))
        currentLanID = lanIDs.value(code);
}

void LanguageSupport::loadLanguage(const int &id, const QString &code)
{
    if (code.isEmpty() || id == loadedLanID)
        return;
    loadedLanID = id;
    if (!installTranslations(code) && code != kEnglish)
        return;
    setCurrentLanID(code);
    storeCurrentLanguage();
}

void LanguageSupport::storeCurrentLanguage()
{
    RuriRerSettings::getInstance()->setValue(QStringLiteral("LanguageId"), currentLanID,
                                             Qcommon::Settings::ValueText);
}

QString LanguageSupport::getCurrentLanNameforWeb() const
{
    switch (currentLanID) {
    case 1028:
        return QStringLiteral("zh-tw");
    case 1029:
        return QStringLiteral("cs-cz");
    case 1031:
        return QStringLiteral("de-de");
    case 1033:
        return QStringLiteral("en-us");
    case 1036:
        return QStringLiteral("fr-fr");
    case 1040:
        return QStringLiteral("it-it");
    case 1041:
        return QStringLiteral("ja-jp");
    case 1042:
        return QStringLiteral("ko-kr");
    case 1043:
        return QStringLiteral("nl-nl");
    case 1044:
        return QStringLiteral("nb-no");
    case 1045:
        return QStringLiteral("pl-pl");
    case 1046:
        return QStringLiteral("pt-br");
    case 1053:
        return QStringLiteral("sv-se");
    case 2052:
        return QStringLiteral("zh-cn");
    case 3082:
        return QStringLiteral("es-es");
    default:
        return QStringLiteral("en");
    }
}

QFont LanguageSupport::getFont() const
{
    QFont font;
    font.setFamily(currentLanID == 2052       ? QStringLiteral("Microsoft YaHei")
                       : currentLanID == 1028 ? QStringLiteral("Microsoft JhengHei")
                                              : QStringLiteral("Arial"));
    return font;
}

QFont LanguageSupport::getFont(int pointSize) const
{
    QFont font = getFont();
    font.setPointSize(pointSize);
    return font;
}
