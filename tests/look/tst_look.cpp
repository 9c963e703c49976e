// Every page, dialog and pop-up of the galleries, in every language whose translation is
// built: no text cut without an ellipsis, no overlapping siblings, every dialog titled and
// every enabled control named for assistive technology. The scenes are the galleries' own:
// here "saving a picture" means looking at what is shown.
#include "Gallery.h"
#include "LookInspector.h"
#include "TestMain.h"

#include <QApplication>
#include <QDir>
#include <QMap>
#include <QMenu>
#include <QSet>
#include <QTranslator>

#include <cstdio>

namespace {

QMap<QString, Gallery::Scene> &scenes()
{
    static QMap<QString, Gallery::Scene> all;
    return all;
}

struct Look
{
    QString language;
    QStringList problems;
    int shots = 0;
    int texts = 0;
};

Look *g_look = nullptr;

void record(const QString &shot, const LookInspector::Findings &findings, QWidget *shown = nullptr)
{
    if (!g_look)
        return;
    const QStringList &problems = findings.problems;
    ++g_look->shots;
    g_look->texts += findings.texts;
    // HALVDESK_LOOK_PICTURES=DIR keeps a picture of every scene with a problem, to look at.
    const QString pictures = qEnvironmentVariable("HALVDESK_LOOK_PICTURES");
    if (shown && !problems.isEmpty() && !pictures.isEmpty())
        shown->grab().save(QStringLiteral("%1/%2_%3.png").arg(pictures, g_look->language, shot));
    for (const QString &problem : problems)
        g_look->problems << QStringLiteral("[%1] %2: %3").arg(g_look->language, shot, problem);
}

/// Open menus and drop-down lists: the windows a picture of the screen would show.
void inspectPopups(const QString &shot)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && (qobject_cast<QMenu *>(window) || window->windowType() == Qt::Popup))
            record(shot, LookInspector::inspect(window), window);
    }
}

/// The inspection reads geometry and texts, never pixels: painting every shown window took a
/// third of the run under the address sanitizer. Pictures of problems need the painting.
class WithoutPainting : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override { return event->type() == QEvent::Paint; }
};

} // namespace

namespace Gallery {

Registrar::Registrar(const char *name, Scene scene)
{
    scenes().insert(QString::fromLatin1(name), std::move(scene));
}

void settle(int)
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

void save(QWidget *widget, const QString &name)
{
    widget->show();
    settle();
    record(name, LookInspector::inspect(widget), widget);
    inspectPopups(name);
}

void savePixmap(const QPixmap &, const QString &name)
{
    settle();
    inspectPopups(name);
}

void expect(const QString &name, bool holds, const QString &what)
{
    LookInspector::Findings findings;
    if (!holds)
        findings.problems << what;
    record(name, findings);
}

} // namespace Gallery

class TestLook : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("HALVDESK_LOOK_PICTURES"))
            qApp->installEventFilter(new WithoutPainting);
    }

    // One row per built translation (and the texts as written); HALVDESK_LOOK_LANGUAGES
    // ("de_de,ru_ru") narrows the rows when looking at one language.
    void everySceneInEveryLanguage_data()
    {
        QTest::addColumn<QString>("file");
        const QStringList wanted
            = qEnvironmentVariable("HALVDESK_LOOK_LANGUAGES").split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (wanted.isEmpty() || wanted.contains(QStringLiteral("source")))
            QTest::newRow("source") << QString();
        const QDir folder(qEnvironmentVariable("HALVDESK_BUILD_DIR") + QStringLiteral("/translations"));
        for (const QString &name :
             folder.entryList({ QStringLiteral("RURIRer_*.qm") }, QDir::Files, QDir::Name)) {
            const QString code = name.mid(8, name.size() - 11);
            if (wanted.isEmpty() || wanted.contains(code))
                QTest::newRow(qPrintable(code)) << folder.filePath(name);
        }
    }

    void everySceneInEveryLanguage()
    {
        QFETCH(QString, file);
        QTranslator translator;
        if (!file.isEmpty()) {
            QVERIFY2(translator.load(file), qPrintable(file));
            QCoreApplication::installTranslator(&translator);
        }
        Look look;
        look.language = QString::fromLatin1(QTest::currentDataTag());
        g_look = &look;
        for (auto it = scenes().cbegin(); it != scenes().cend(); ++it) {
            // A scene that showed no text as written cannot cut one in a translation.
            if (!file.isEmpty() && m_withoutText.contains(it.key()))
                continue;
            const int textsBefore = look.texts;
            it.value()();
            if (file.isEmpty() && look.texts == textsBefore)
                m_withoutText.insert(it.key());
        }
        g_look = nullptr;
        QCoreApplication::removeTranslator(&translator);
        for (const QString &problem : qAsConst(look.problems))
            std::printf("%s\n", qPrintable(problem));
        std::fflush(stdout);
        QVERIFY2(look.shots > 0, "no scene was shown");
        QVERIFY2(look.problems.isEmpty(),
                 qPrintable(
                     QStringLiteral("%1 problems in %2 pictures").arg(look.problems.size()).arg(look.shots)));
    }

private:
    QSet<QString> m_withoutText; // scenes the row of the texts as written found without any text
};

HALVDESK_TEST_MAIN(TestLook)
#include "tst_look.moc"
