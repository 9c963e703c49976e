#pragma once

#include <QFont>
#include <QLocale>
#include <QMap>
#include <QString>
#include <QTranslator>

/**
 * Chooses the language of the user interface: at start-up from the stored
 * "LanguageId" or the system locale, later on the user's pick. Lists the
 * languages whose "RURIRer_<code>.qm" file is installed in the translations
 * folder and installs its translator, with Qt's own translation of the same
 * language (file dialogs, standard buttons) beside it. GUI thread only.
 */
class LanguageSupport
{
public:
    /// Uses the translations folder beside the executable's folder ("<exe dir>/../translations").
    LanguageSupport();
    /// Uses @p translationFolder (tests and relocated installations).
    explicit LanguageSupport(const QString &translationFolder);
    ~LanguageSupport();

    LanguageSupport(const LanguageSupport &) = delete;
    LanguageSupport &operator=(const LanguageSupport &) = delete;

    /// The code of currentLanID; "en_us" for an id outside the table.
    QString getCurrentLanName() const;
    /// Rebuilds the installed-language maps from the translations folder.
    void getLanguageList();
    /// Loads @p fileName into @p translator and installs it; false leaves it uninstalled.
    bool switchTranslator(QTranslator &translator, const QString &fileName);
    /// Sets currentLanID from @p code; a code outside the table changes nothing.
    void setCurrentLanID(const QString &code);
    /// Switches to the language @p id / @p code and stores the choice.
    void loadLanguage(const int &id, const QString &code);
    /// Web language tag of currentLanID.
    QString getCurrentLanNameforWeb() const;
    QFont getFont() const;
    QFont getFont(int pointSize) const;

    /**
     * Native name of the language whose translation is in force ("English"
     * without one). Every translation file carries it, which also keeps a file
     * without other translations loadable.
     */
    static QString languageInForce();
    /// The locale of the translation in force (English without one), so that a list of items in a sentence
    /// reads as that language writes lists ("1, 2 and 3", "1, 2 und 3", "1、2、3").
    static QLocale localeInForce();
    /// @p items as one list in a sentence of the language in force.
    static QString listText(const QStringList &items);

    /// @p names (native names) as a reader looks for them in a list: alphabet by alphabet, letters
    /// compared without case or accents, independent of the language in force.
    static QStringList readingOrder(QStringList names);

    /// Full path of the translation file of @p code.
    QString translationFile(const QString &code) const;
    /// The folder of Qt's own translations ("qt_<language>.qm").
    static QString qtTranslationFolder();
    /// The translations folder of the running executable.
    static QString defaultTranslationFolder();

    int loadedLanID = 0;
    QMap<QString, QString> installedLanCodes; // native name -> code
    QMap<int, QString> installedLanNames; // id -> native name
    QMap<QString, int> lanIDs; // code -> id
    QString translationPath;
    QTranslator translator;
    QTranslator qtTranslator; // Qt's own texts, in the language of translator
    QMap<QString, QString> lanNames; // code -> native name
    int currentLanID = 0;

private:
    void initialise();
    void storeCurrentLanguage();
    /// Installs the translation of @p code and Qt's of the same language; false when the
    /// program's file did not load (then no Qt translation is in force either).
    bool installTranslations(const QString &code);
};
