// What a screen reader reads of open dialogs and pages follows a live language change, as
// their visible texts do: the accessible names given when they were built are the new language's.

#include "DeviceNaming.h"
#include "NoDevicePage.h"
#include "OptionFixture.h"
#include "RURIRerMessageBox.h"
#include "TempAlertSetting.h"
#include "TestMain.h"

#include <QMap>
#include <QTranslator>
#include <QWidget>

#include <functional>
#include <memory>

using namespace optiontest;

namespace {

/// A language in which every text reads as the source text behind a mark.
class MarkingTranslator : public QTranslator
{
public:
    static QString marked(const QString &text) { return QStringLiteral("[de] ") + text; }

    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return marked(QString::fromUtf8(source));
    }
};

/// The widgets of @p root that were given an accessible name, with that name.
QMap<QWidget *, QString> namedWidgets(QWidget *root)
{
    QMap<QWidget *, QString> named;
    QList<QWidget *> all { root };
    all += root->findChildren<QWidget *>();
    for (QWidget *widget : qAsConst(all)) {
        if (!widget->accessibleName().isEmpty())
            named.insert(widget, widget->accessibleName());
    }
    return named;
}

using Factory = std::function<QWidget *()>;

} // namespace

Q_DECLARE_METATYPE(Factory)

class TestAccessibleLanguage : public QObject
{
    Q_OBJECT

private slots:
    void namesFollowTheLanguage_data()
    {
        QTest::addColumn<Factory>("make");
        QTest::newRow("message box") << Factory([] {
            return new RURIRerMessageBox(QStringLiteral("Title"), QStringLiteral("Text"), QMessageBox::Ok,
                                         QMessageBox::Warning);
        });
        QTest::newRow("naming dialog") << Factory([] { return new DeviceNaming(QStringLiteral("CT-1")); });
        QTest::newRow("temperature dialog")
            << Factory([] { return new TempAlertSetting(QStringLiteral("CT-1")); });
        QTest::newRow("no-device page") << Factory([] { return new NoDevicePage; });
    }

    void namesFollowTheLanguage()
    {
        QFETCH(Factory, make);
        OptionFixture fixture;
        const std::unique_ptr<QWidget> shown(make());
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        const QMap<QWidget *, QString> before = namedWidgets(shown.get());
        QVERIFY(!before.isEmpty());

        MarkingTranslator language;
        QCoreApplication::installTranslator(&language);
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QTRY_COMPARE(it.key()->accessibleName(), MarkingTranslator::marked(it.value()));

        // And back when the language goes.
        QCoreApplication::removeTranslator(&language);
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QTRY_COMPARE(it.key()->accessibleName(), it.value());
    }
};

HALVDESK_TEST_MAIN(TestAccessibleLanguage)
#include "tst_accessible_language.moc"
