// Styled push button, check/radio boxes, hyperlink labels, small labels, the
// enclosure list delegate, the round progress bar, the animated switch and the
// compiled-in images.
#include "TestMain.h"

#include "CheckBox.h"
#include "ComboBox.h"
#include "HalvdeskResources.h"
#include "LabelHyperLink.h"
#include "PushButton.h"
#include "QRoundProgressBar.h"
#include "Switch.h"
#include "TextLabel.h"
#include "Wait.h"
#include "WordWrapItemDelegate.h"

#include <QDirIterator>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMovie>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QTemporaryDir>

#include <cstring>

using Qcommon::PushButton;
using namespace halvdesk::test;

namespace {
// Delivers the event synchronously, so the widget's handler has run when the helper returns,
// wherever the real pointer is. A plain QEvent carries no position, so a handler that reads one
// from the event cannot be tested this way.
void enter(QWidget *widget)
{
    QEvent event(QEvent::Enter);
    QApplication::sendEvent(widget, &event);
}

// Counterpart of enter(); tests call the two in pairs to see that whatever hovering switched on is
// switched off again.
void leave(QWidget *widget)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

/// Number of distinct colours in an image; a blank placeholder has one.
int colourCount(const QImage &image)
{
    // Alpha is part of a QRgb, so one colour at two opacities counts twice. A null image has no
    // rows and gives 0.
    QSet<QRgb> colours;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            colours.insert(argb.pixel(x, y));
    return colours.size();
}

// Renders the widget off screen, so it also works for one that was never shown. The grab is made
// at the device pixel ratio, so the fixed pixel coordinates used by the tests match widget
// coordinates only at a ratio of 1. The common ARGB32 format keeps pixel values comparable.
QImage grabOf(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}
} // namespace

// Groups the checks as QTest slots: a slot ending in _data fills a table, and the slot of the same
// name without that ending runs once per row, reading its columns with QFETCH. Each test builds
// its own widgets, so the slots can run singly or in any order; what they share is the compiled-in
// images and the real cursor position, which one menu test moves.
class TestStyledControls : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs this once before the test slots, including when a single slot is picked on the
    // command line, so the ":/images/" paths can be relied on everywhere below.
    void initTestCase() { Qcommon::initResources(); }

    // ---- images ----
    void imagesAreDrawnAtTheirSizes_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        const QSize s32(32, 32), s14(14, 14), s20(20, 20), s12(12, 12);
        QTest::newRow("info") << ":/images/ic_info_32.png" << s32;
        QTest::newRow("warn") << ":/images/ic_warn_32.png" << s32;
        QTest::newRow("error") << ":/images/ic_error_32.png" << s32;
        QTest::newRow("question") << ":/images/ic_question_32.png" << s32;
        QTest::newRow("ok 14") << ":/images/ic_ok_14.png" << s14;
        QTest::newRow("warn 14") << ":/images/ic_warn_14.png" << s14;
        QTest::newRow("error 14") << ":/images/ic_error_14.png" << s14;
        QTest::newRow("err 14") << ":/images/ic_err_14.png" << s14;
        QTest::newRow("no init 14") << ":/images/ic_no_initialize_14.png" << s14;
        QTest::newRow("status warning") << ":/images/ic_status_warning_s.png" << QSize(28, 30);
        QTest::newRow("close") << ":/images/ic_header_close.png" << s20;
        QTest::newRow("close hover") << ":/images/ic_header_close_h.png" << s20;
        QTest::newRow("usb") << ":/images/ic_usb.png" << s12;
        QTest::newRow("thunderbolt") << ":/images/ic_thunderbolt.png" << s12;
        QTest::newRow("sata") << ":/images/ic_SATA.png" << s12;
        QTest::newRow("sas") << ":/images/ic_SAS.png" << s12;
        // The .ico files are decoded by Qt's ICO image plugin. If that plugin cannot be loaded,
        // the two icon rows fail as null images even though the files are compiled in.
        QTest::newRow("app icon") << ":/images/halvdesk.ico" << QSize(64, 64);
        QTest::newRow("waiting icon") << ":/images/Marlet.ico" << QSize(64, 64);
        QTest::newRow("info 14") << ":/images/ic_info_14.png" << s14;
        // Builds two rows per page button: "back" gives ic_page_back.png and ic_page_back_h.png,
        // both 20 by 20. addRow formats its name like printf, which newRow does not.
        for (const char *page : { "back", "next", "refresh" }) {
            QTest::addRow("page %s", page) << QStringLiteral(":/images/ic_page_%1.png").arg(page) << s20;
            QTest::addRow("page %s hover", page)
                << QStringLiteral(":/images/ic_page_%1_h.png").arg(page) << s20;
        }
        QTest::newRow("page back disabled") << ":/images/ic_page_back_d.png" << s20;
        QTest::newRow("page next disabled") << ":/images/ic_page_next_d.png" << s20;
        QTest::newRow("filter off") << ":/images/ic_btn_filter_off.png" << QSize(28, 28);
        QTest::newRow("filter on") << ":/images/ic_btn_filter_on.png" << QSize(28, 28);
        QTest::newRow("list down") << ":/images/ic_downlist_down.png" << s12;
        QTest::newRow("list up") << ":/images/ic_downlist_up.png" << s12;
    }
    void imagesAreDrawnAtTheirSizes()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        const QImage image(path);
        // Checked before the size, because a null image would only report a wrong size; the path
        // in the message tells a missing or unreadable file from a badly sized one.
        QVERIFY2(!image.isNull(), qPrintable(path));
        QCOMPARE(image.size(), size);
        // A plain fill has one colour and a hard-edged mark on an empty ground has two, so a third
        // colour, such as a smoothed edge, is needed to pass.
        QVERIFY2(colourCount(image) > 2, "image looks blank");
    }

    // A button's hover and disabled forms must be told apart from its normal form.
    void buttonImageStatesDiffer_data()
    {
        QTest::addColumn<QString>("normal");
        QTest::addColumn<QString>("other");
        for (const char *page : { "back", "next", "refresh" })
            QTest::addRow("page %s hover", page) << QStringLiteral(":/images/ic_page_%1.png").arg(page)
                                                 << QStringLiteral(":/images/ic_page_%1_h.png").arg(page);
        // Only back and next have a disabled picture to compare; adding "refresh" here would need
        // an ic_page_refresh_d.png, or the null check in the test fails.
        for (const char *page : { "back", "next" })
            QTest::addRow("page %s disabled", page) << QStringLiteral(":/images/ic_page_%1.png").arg(page)
                                                    << QStringLiteral(":/images/ic_page_%1_d.png").arg(page);
        QTest::newRow("filter") << ":/images/ic_btn_filter_off.png"
                                << ":/images/ic_btn_filter_on.png";
        QTest::newRow("close") << ":/images/ic_header_close.png"
                               << ":/images/ic_header_close_h.png";
    }
    void buttonImageStatesDiffer()
    {
        QFETCH(QString, normal);
        QFETCH(QString, other);
        // Both pictures are brought to one format first, since QImage can report images as unequal
        // merely because they are stored differently, and equal-looking files would then pass.
        const QImage first = QImage(normal).convertToFormat(QImage::Format_ARGB32);
        const QImage second = QImage(other).convertToFormat(QImage::Format_ARGB32);
        // Without this check a missing file would pass, because a null image differs from a loaded
        // one.
        QVERIFY(!first.isNull() && !second.isNull());
        QVERIFY(first != second);
    }

    // Every picture the application's code names must be compiled in.
    void everyNamedImageIsCompiledIn()
    {
        // The source tree is not needed to run the other tests, so without the variable the check
        // is skipped and not failed.
        const QString sourceDir = qEnvironmentVariable("HALVDESK_SOURCE_DIR");
        if (sourceDir.isEmpty())
            QSKIP("HALVDESK_SOURCE_DIR is not set");
        // Capture 1 is the file name after the prefix. The first character may not be a space but
        // later ones may, so "loading Q_21.gif" is captured whole. The lazy repeat ends at the
        // first known extension, and quotes, brackets and line ends stop a match from running on
        // into other code.
        static const QRegularExpression name(
            QStringLiteral(":/images/([^\"()\\s][^\"()\\n]*?\\.(?:png|ico|gif))"));
        QStringList missing;
        int found = 0;
        // Searches the app folder and everything below it, which leaves out names that occur only
        // in tests.
        QDirIterator files(sourceDir + QStringLiteral("/app"),
                           { QStringLiteral("*.cpp"), QStringLiteral("*.h") }, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            for (auto it = name.globalMatch(text); it.hasNext();) {
                const QString path = QStringLiteral(":/images/") + it.next().captured(1);
                // Counts every match, repeated names included, while the list of missing pictures
                // holds each path once. All files are read before the verdict, so one failure
                // names every missing picture.
                ++found;
                if (!QFile::exists(path) && !missing.contains(path))
                    missing << path;
            }
        }
        // Guards against an empty pass: a wrong source folder gives the iterator no files, and the
        // list of missing pictures would then be empty as well.
        QVERIFY(found > 0);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String(", "))));
    }

    void loadingAnimationAnimates()
    {
        // The movie is stepped by hand and never started, so no timer or event loop takes part and
        // the two frames compared are exactly the first and second. Reading it needs Qt's GIF
        // image plugin.
        QMovie movie(QStringLiteral(":/images/loading Q_21.gif"));
        QVERIFY(movie.isValid());
        QVERIFY(movie.frameCount() > 1);
        QVERIFY(movie.jumpToFrame(0));
        // currentImage() returns a separate QImage value, so this one keeps the first frame after
        // the movie moves on.
        const QImage first = movie.currentImage();
        QVERIFY(movie.jumpToNextFrame());
        const QImage second = movie.currentImage();
        QCOMPARE(first.size(), QSize(21, 21));
        QVERIFY(colourCount(first) > 2);
        QVERIFY(first != second);
        // A fresh reader is used to get the loop count from the file itself; 0 here would mean
        // that the animation plays once and stops.
        QImageReader reader(QStringLiteral(":/images/loading Q_21.gif"));
        QCOMPARE(reader.loopCount(), -1); // forever
    }

    // ---- push button ----
    void pushButtonPresets_data()
    {
        // The number is an index into the array of calls in pushButtonPresets(), so the rows and
        // that array must be changed together. The rules are pieces of the sheet listed in the
        // order in which they must appear.
        QTest::addColumn<int>("preset");
        QTest::addColumn<QStringList>("rules");
        QTest::addColumn<QSize>("minimumSize");
        QTest::addColumn<QSize>("maximumSize");
        // QWIDGETSIZE_MAX is Qt's value for a widget without an upper limit, so these rows also
        // check that a preset sets a minimum without fixing the size.
        const QSize unbounded(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        QTest::newRow("KAVOStyle")
            << 0
            << QStringList { "QPushButton {font-size: 14px;padding-left: 22px;padding-right: "
                             "22px;background-color:white;"
                             "border: 1px solid #2F2F2F;color: #2F2F2F;min-width: 36px;}",
                             "QPushButton:hover { color: #707070; }",
                             "QPushButton:!enabled { color:#aeaeae; border-color:#aeaeae}" }
            << QSize(0, 30) << unbounded;
        // The minimum and maximum are equal here, so this preset makes a button of exactly 30 by
        // 30, unlike the others, which can grow.
        QTest::newRow("KAVOStyle2")
            << 1
            << QStringList { "QPushButton {font-size: 14px;background-color:white;border: 1px "
                             "solid #2F2F2F;color: #2F2F2F;}",
                             "QPushButton:hover { color: #707070; }" }
            << QSize(30, 30) << QSize(30, 30);
        QTest::newRow("KAVOStyle3")
            << 2
            << QStringList { "QPushButton {font-size: 14px;padding-left: 22px;padding-right: "
                             "22px;background-color:"
                             "transparent;border: 1px solid white;color: white;min-width: 36px;}",
                             "QPushButton:hover { color: white; }",
                             "QPushButton:!enabled { color:rgba( 255, 255, 255, 40% ); border-color:rgba( "
                             "255, 255, "
                             "255, 40% )}" }
            << QSize(0, 30) << unbounded;
        // From here on most rows list only the pieces that set a preset apart, so other parts of
        // those sheets can change without failing the test.
        QTest::newRow("Transparent") << 3
                                     << QStringList { "font-size: 12px;",
                                                      "QPushButton:hover { color: #777777; }",
                                                      "QPushButton:!enabled { color:#aeaeae; }" }
                                     << QSize(0, 30) << unbounded;
        QTest::newRow("TransparentBold")
            << 4 << QStringList { "font-weight: bold;", "color: #333333;" } << QSize(0, 32) << unbounded;
        QTest::newRow("TransparentBoldEx")
            << 5 << QStringList { "border-bottom: 4px solid #1a64e1;" } << QSize(0, 46) << unbounded;
        QTest::newRow("TransparentNormal")
            << 6 << QStringList { "color: #333333;min-width: 36px;}" } << QSize(0, 32) << unbounded;
        QTest::newRow("TransparentNormalEx")
            << 7 << QStringList { "color: #333333;min-width: 36px;}" } << QSize(0, 46) << unbounded;
        QTest::newRow("Static")
            << 8
            << QStringList { "QPushButton { background-color: transparent;border: 0px solid "
                             "#eaeaea; }" }
            << QSize(460, 160) << unbounded;
    }
    void pushButtonPresets()
    {
        QFETCH(int, preset);
        QFETCH(QStringList, rules);
        QFETCH(QSize, minimumSize);
        QFETCH(QSize, maximumSize);
        PushButton button(QStringLiteral("Go"));
        // Serves as a marker: if a preset appended to the sheet instead of replacing it, "color:
        // red" would still be found afterwards.
        button.setStyleSheet(QStringLiteral("QPushButton { color: red; }"));
        // The calls are stored as lambdas over the one button and picked by index, so only the
        // preset named by the row runs. A preset added in the middle shifts the numbers of all
        // rows after it.
        const std::function<void()> presets[] = {
            [&] { button.KAVOStyle(); },
            [&] { button.KAVOStyle2(); },
            [&] { button.KAVOStyle3(); },
            [&] { button.KAVOStyleTransparent(); },
            [&] { button.KAVOStyleTransparentBold(); },
            [&] { button.KAVOStyleTransparentBoldEx(); },
            [&] { button.KAVOStyleTransparentNormal(); },
            [&] { button.KAVOStyleTransparentNormalEx(); },
            [&] { button.StaticStyle(); },
        };
        presets[preset]();
        const QString sheet = button.styleSheet();
        QVERIFY2(!sheet.contains(QLatin1String("color: red")), "a preset replaces the whole sheet");
        // Starting at -1 lets the first rule sit at position 0. A rule that is absent gives -1,
        // which is never above the last position, so a missing rule and a misplaced one fail the
        // same check. The order matters because, between style rules of equal weight, the later
        // one wins.
        int last = -1;
        for (const QString &rule : rules) {
            const int at = sheet.indexOf(rule);
            QVERIFY2(at > last, qPrintable(rule));
            last = at;
        }
        QCOMPARE(button.minimumSize(), minimumSize);
        QCOMPARE(button.maximumSize(), maximumSize);
        QCOMPARE(button.focusPolicy(), Qt::NoFocus);
        // Compares two truth values, so it works both ways: preset 5 must have the line and every
        // other preset must not, including 7, which shares its 46 pixel height.
        QVERIFY2(sheet.contains(QLatin1String("border-bottom")) == (preset == 5),
                 "only bold Ex draws the line");
    }

    void mainPresetsAndTheirOptionalIcons()
    {
        PushButton main;
        // With no icon paths the hover and disabled rules are still written, but each closes right
        // after its colours, with no qproperty-icon entry.
        main.KAVOStyleMain(QString(), QString(), QString());
        QVERIFY(main.styleSheet().contains(QLatin1String("QPushButton::hover { border: 1px solid #0856d8}")));
        QVERIFY(main.styleSheet().contains(
            QLatin1String("QPushButton::disabled { color:#aeaeae; border-color: #aeaeae}")));
        QCOMPARE(main.iconSize(), QSize(40, 37));
        QCOMPARE(main.minimumSize(), QSize(310, 90));
        // The same button is restyled with a normal and a disabled icon. Each path goes inside its
        // own rule, just before the closing brace. Only the sheet text is compared, so these
        // pictures need not exist.
        main.KAVOStyleMain(QStringLiteral(":/n.png"), QString(), QStringLiteral(":/d.png"));
        QVERIFY(main.styleSheet().contains(QLatin1String("color: #333333;qproperty-icon: url(:/n.png)}")));
        QVERIFY(
            main.styleSheet().contains(QLatin1String("border-color: #aeaeae;qproperty-icon: url(:/d.png)}")));

        PushButton flat;
        flat.KAVOStyleMainNoBorder(QString(), QStringLiteral(":/h.png"), QStringLiteral(":/d.png"));
        // Compared as a whole: without a normal icon this preset writes the base rule alone and
        // ignores the hover and disabled icons, although both were passed.
        QCOMPARE(
            flat.styleSheet(),
            QStringLiteral("QPushButton { font-size: 12px;text-align: left;background-color: transparent;"
                           "border: 0px solid #eaeaea;color: #777777 }"));
        // The reverse case: a normal icon alone is enough to bring in the hover rule, even though
        // no hover icon is given.
        flat.KAVOStyleMainNoBorder(QStringLiteral(":/n.png"), QString(), QString());
        QVERIFY(flat.styleSheet().contains(QLatin1String("QPushButton::hover { color: #0856d8 }")));
        QVERIFY(flat.styleSheet().contains(QLatin1String("qproperty-icon: url(:/n.png) }")));
        QCOMPARE(flat.iconSize(), QSize(16, 16));
    }

    void imageSetters_data()
    {
        // The number selects a call in the array in imageSetters(), which must keep the same
        // order. The size column is what the button must be fixed to after the call.
        QTest::addColumn<int>("setter");
        QTest::addColumn<QString>("normal");
        QTest::addColumn<QSize>("expectedSize");
        QTest::addColumn<QStringList>("rules");
        const QString close = QStringLiteral(":/images/ic_header_close.png");
        // No size is passed to this form, so the button takes it from the picture, which is 20 by
        // 20.
        QTest::newRow("setImage by picture")
            << 0 << close << QSize(20, 20)
            << QStringList { "QPushButton { border-image:url(:/images/ic_header_close.png)}",
                             "QPushButton::hover { border-image:url(:/h.png)}" };
        // A picture that cannot be read has no size, so the button shrinks to 0 by 0, yet the
        // sheet still names the path.
        QTest::newRow("setImage unreadable") << 0 << QStringLiteral(":/missing.png") << QSize(0, 0)
                                             << QStringList { "border-image:url(:/missing.png)}" };
        // A size passed in wins over the picture: the button becomes 7 by 9 although the image is
        // 20 by 20.
        QTest::newRow("setImage sized") << 1 << close << QSize(7, 9) << QStringList { "border-image:url(" };
        QTest::newRow("setImage2 by picture")
            << 2 << close << QSize(20, 20)
            << QStringList { "QPushButton { border-image:url(:/images/ic_header_close.png);}",
                             "QPushButton::hover { border-image:url(:/h.png);}",
                             "QPushButton::pressed { border-image:url(:/p.png);}" };
        QTest::newRow("setImageKeep")
            << 3 << close << QSize(7, 9)
            << QStringList { "QPushButton { background-color: transparent;border: 0px solid "
                             "#eaeaea;image:url(:/images/ic_header_close.png)}",
                             "QPushButton::hover { background-color: transparent;border: 0px "
                             "solid #eaeaea;image:url(:/h.png)}" };
        // This form takes two sizes: 3 by 4 goes into the sheet as the icon size, while 7 by 9
        // fixes the button. Different numbers show that the two are not mixed up.
        QTest::newRow("setImageKeep icon")
            << 4 << close << QSize(7, 9)
            << QStringList {
                   "qproperty-icon: url(:/images/ic_header_close.png);qproperty-iconSize:  3px 4px}",
                   "QPushButton::hover { image:url(:/h.png)}"
               };
        // The call passes 5 and then 6, and border-image lists its edges as top, right, bottom,
        // left, so they come out as "0 6 0 5": 5 is the left edge and 6 the right. The invalid
        // QSize() tells the test to skip the size checks for this setter.
        QTest::newRow("setStretchImage")
            << 5 << close << QSize()
            << QStringList {
                   "QPushButton {    border-image: url(:/images/ic_header_close.png) 0 6 0 5 stretch stretch;"
                   "   border-width: 0 6px 0 5px;}",
                   "QPushButton::hover { border-image: url(:/h.png)  0 6 0 5 stretch stretch;}",
                   "QPushButton::pressed { border-image: url(:/p.png)  0 6 0 5 stretch stretch;}"
               };
    }
    void imageSetters()
    {
        QFETCH(int, setter);
        QFETCH(QString, normal);
        QFETCH(QSize, expectedSize);
        QFETCH(QStringList, rules);
        const QString hover = QStringLiteral(":/h.png");
        const QString pressed = QStringLiteral(":/p.png");
        const QSize fixed(7, 9);
        PushButton button;
        // Set to something other than Qt::NoFocus beforehand, so the test can see whether a setter
        // changed the policy.
        button.setFocusPolicy(Qt::StrongFocus);
        // For setImage2 and setStretchImage the empty third path is the disabled picture; the
        // later check for "::disabled" shows that an empty path leaves the whole rule out.
        const std::function<void(const QString &)> setters[] = {
            [&](const QString &n) { button.setImage(n, hover); },
            [&](const QString &n) { button.setImage(n, fixed, hover); },
            [&](const QString &n) { button.setImage2(n, hover, QString(), pressed); },
            [&](const QString &n) { button.setImageKeep(n, fixed, hover); },
            [&](const QString &n) { button.setImageKeep(n, QSize(3, 4), fixed, hover); },
            [&](const QString &n) { button.setStretchImage(n, 5, 6, hover, QString(), pressed); },
        };

        // An empty normal path changes nothing at all.
        button.setStyleSheet(QStringLiteral("QPushButton {}"));
        // Kept for comparison, since a setter that read a size from the empty path would change
        // the maximum size.
        const QSize before = button.maximumSize();
        setters[setter](QString());
        QCOMPARE(button.styleSheet(), QStringLiteral("QPushButton {}"));
        QCOMPARE(button.maximumSize(), before);
        QCOMPARE(button.focusPolicy(), Qt::StrongFocus);

        // Runs on the same button right after the empty call, which also shows that the refused
        // call did not stop a later one from working.
        setters[setter](normal);
        const QString sheet = button.styleSheet();
        for (const QString &rule : rules)
            QVERIFY2(sheet.contains(rule), qPrintable(sheet));
        QVERIFY(!sheet.contains(QLatin1String("::disabled")));
        // The menu indicator rule must close the sheet whichever setter wrote it, so new rules
        // belong in front of it.
        QVERIFY(sheet.endsWith(QLatin1String("QPushButton::menu-indicator{image:url(none.jpg);}")));
        if (expectedSize.isValid()) {
            QCOMPARE(button.minimumSize(), expectedSize);
            QCOMPARE(button.maximumSize(), expectedSize);
        }
        // Only the icon form of setImageKeep leaves the focus policy alone.
        QCOMPARE(button.focusPolicy(), setter == 4 ? Qt::StrongFocus : Qt::NoFocus);
    }

    void handCursorOnlyOnEnabledButtonsThatAskForIt_data()
    {
        // There is no row with both the flag and the button off; the three rows show that the flag
        // and the enabled state are each needed for the hand.
        QTest::addColumn<bool>("flag");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("hand");
        QTest::newRow("on, enabled") << true << true << true;
        QTest::newRow("on, disabled") << true << false << false;
        QTest::newRow("off, enabled") << false << true << false;
    }
    void handCursorOnlyOnEnabledButtonsThatAskForIt()
    {
        QFETCH(bool, flag);
        QFETCH(bool, enabled);
        QFETCH(bool, hand);
        PushButton button(QStringLiteral("x"));
        // The flag and the enabled state are set before the enter event, because the cursor is
        // expected to be chosen when the mouse comes in.
        button.handCursorOnHover = flag;
        button.setEnabled(enabled);
        enter(&button);
        // isCursorSet() is checked besides the shape because an arrow can be either the widget's
        // own cursor or one inherited after the own cursor was removed.
        QCOMPARE(button.isCursorSet(), hand);
        QCOMPARE(button.cursor().shape(), hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
        leave(&button);
        // Holds in all rows, so leaving must be harmless when entering set no cursor.
        QVERIFY(!button.isCursorSet());
        QCOMPARE(button.cursor().shape(), Qt::ArrowCursor);
    }

    void closingTheMenuDropsTheHoverLook()
    {
        QWidget window;
        window.resize(200, 100);
        auto *button = new PushButton(QStringLiteral("menu"), &window);
        button->setGeometry(10, 10, 100, 30);
        button->handCursorOnHover = true;
        // QPushButton::setMenu() does not take ownership, so the menu lives on the stack and goes
        // away at the end of the test.
        QMenu menu;
        menu.addAction(QStringLiteral("one"));
        button->setMenu(&menu);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The menu closes over another place: the button loses its hover look.
        QCursor::setPos(window.mapToGlobal(QPoint(150, 80)));
        // The real pointer is now at (150, 80), outside the button, which covers 100 by 30 pixels
        // from (10, 10). The sent event and the attribute put the button in its hovered state all
        // the same, as when the mouse moves off while the menu is open and the button gets no
        // leave event.
        enter(button);
        button->setAttribute(Qt::WA_UnderMouse, true);
        QVERIFY(button->isCursorSet());
        // The menu is shown and hidden directly because QPushButton::showMenu() blocks until the
        // menu is closed.
        menu.show();
        menu.hide();
        QVERIFY(!button->isCursorSet());
        QVERIFY(!button->testAttribute(Qt::WA_UnderMouse));

        // The menu closes with the mouse still over the button: it keeps it.
        QCursor::setPos(button->mapToGlobal(QPoint(5, 5)));
        // Hovering has to be set up anew, as the first round cleared it. The pointer is now at (5,
        // 5) inside the button, so closing the menu must leave both the cursor and the attribute
        // alone.
        enter(button);
        menu.show();
        menu.hide();
        QVERIFY(button->isCursorSet());
        QVERIFY(button->testAttribute(Qt::WA_UnderMouse));
    }

    // ---- check box and radio box ----
    void radioLabelFollowsState()
    {
        QWidget parent;
        // Both radio boxes get the same parent because Qt makes radio buttons exclusive only among
        // siblings.
        auto *radio = new Qcommon::RadioBox(&parent);
        radio->setText(QStringLiteral("Audio alert on"));
        // The results below show the order of the colours: checked, unchecked, disabled. Setting
        // them only stores them, which is why the label's sheet is still empty until the state
        // first changes.
        radio->setTextColor(QStringLiteral("#111111"), QStringLiteral("#222222"), QStringLiteral("#333333"));
        QCOMPARE(radio->text(), QStringLiteral("Audio alert on"));
        QCOMPARE(radio->label()->text(), QStringLiteral("Audio alert on"));
        QVERIFY(radio->label()->styleSheet().isEmpty());

        radio->setChecked(true);
        QCOMPARE(radio->label()->styleSheet(), QStringLiteral("color: #111111;font-size:13px"));
        // The disabled colour wins over the checked one, and enabling the box brings the checked
        // colour back, so the label is restyled on enabled changes as well as on toggles.
        radio->setEnabled(false);
        QCOMPARE(radio->label()->styleSheet(), QStringLiteral("color: #333333;font-size:13px"));
        radio->setEnabled(true);
        QCOMPARE(radio->label()->styleSheet(), QStringLiteral("color: #111111;font-size:13px"));

        auto *other = new Qcommon::RadioBox(&parent);
        other->setChecked(true); // auto-exclusive: unchecks the first
        QCOMPARE(radio->label()->styleSheet(), QStringLiteral("color: #222222;font-size:13px"));
        // This box was never given colours, so it shows the default for the checked state.
        QCOMPARE(other->label()->styleSheet(), QStringLiteral("color: #2f2f2f;font-size:13px"));
    }

    void clickOnTheTextTogglesTheBox()
    {
        QWidget window;
        auto *layout = new QHBoxLayout(&window);
        auto *check = new Qcommon::CheckBox;
        auto *radio = new Qcommon::RadioBox;
        check->setText(QStringLiteral("Do not show this message again"));
        radio->setText(QStringLiteral("High"));
        layout->addWidget(check);
        layout->addWidget(radio);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // An invalid size hint means that the widget recommends no size to its layout.
        QCOMPARE(check->sizeHint(), QSize(-1, -1));
        QCOMPARE(check->focusPolicy(), Qt::NoFocus);
        // Read after the window is exposed, since the layout has placed the labels only by then.
        // The click goes to the box with this point in the box's own coordinates, so it tests
        // which area the box accepts and not whether the label passes events on.
        const QPoint onText = check->label()->geometry().center();
        // Makes sure that the label does not begin at the box's left edge, so the point clicked
        // really lies on the text and not on the indicator.
        QVERIFY(check->label()->geometry().left() > 4);
        QTest::mouseClick(check, Qt::LeftButton, Qt::NoModifier, onText);
        QVERIFY(check->isChecked());
        QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, radio->label()->geometry().center());
        QVERIFY(radio->isChecked());
        // The last pixel inside the box, at its bottom right corner, must toggle it too: the whole
        // widget is the click area, and this second click unchecks it.
        QTest::mouseClick(check, Qt::LeftButton, Qt::NoModifier,
                          QPoint(check->width() - 1, check->height() - 1));
        QVERIFY(!check->isChecked());
    }

    void longTextWrapsAndIndicatorStaysOnFirstLine()
    {
        QWidget window;
        auto *layout = new QHBoxLayout(&window);
        auto *check = new Qcommon::CheckBox;
        // Makes 8 words of 40 letters, each followed by a space, 328 characters in all. The text
        // can wrap only at the spaces, and the window's 220 pixel width forces it to.
        check->setText(QString(40, QLatin1Char('w')).append(QLatin1Char(' ')).repeated(8));
        layout->addWidget(check);
        window.setFixedWidth(220);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(check->label()->wordWrap());
        QVERIFY(check->label()->alignment() & Qt::AlignTop);
        // More than three text lines tall, so the middle of the widget lies well away from the
        // first line and the indicator check below means something.
        QVERIFY(check->label()->height() > 3 * check->label()->fontMetrics().height());
        // The indicator is drawn near the top, not in the middle of the tall widget.
        const QImage image = grabOf(check);
        // The bottom right corner stands for the background, which works as long as the text and
        // the indicator stay clear of that pixel.
        const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
        // Only the columns left of the label are scanned, so text cannot be taken for the
        // indicator. Rows run downwards, so the last differing row found is the indicator's lower
        // edge.
        int lowest = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < check->label()->x(); ++x)
                if (image.pixel(x, y) != background)
                    lowest = y;
        // Still -1 if nothing was drawn there, which would otherwise pass the next check.
        QVERIFY(lowest >= 0);
        QVERIFY2(lowest < 2 + 30, qPrintable(QString::number(lowest)));
    }

    // ---- hyperlink labels ----
    void hyperlinkLabels()
    {
        Qcommon::LabelHyperLink link(QStringLiteral("More"));
        // The spy is attached before any event is sent, so the count of 1 below also shows that
        // entering and leaving do not emit the signal.
        QSignalSpy clicked(&link, &Qcommon::LabelHyperLink::clicked);
        enter(&link);
        QCOMPARE(link.cursor().shape(), Qt::PointingHandCursor);
        leave(&link);
        QCOMPARE(link.cursor().shape(), Qt::ArrowCursor);
        // The signal comes with the press, without waiting for a release, and the right button is
        // enough.
        QTest::mousePress(&link, Qt::RightButton);
        QCOMPARE(clicked.count(), 1);

        // A disabled link must not look clickable: entering leaves it with no cursor of its own,
        // not just with an arrow.
        link.setEnabled(false);
        enter(&link);
        QCOMPARE(link.cursor().shape(), Qt::ArrowCursor);
        QVERIFY(!link.isCursorSet());

        // The two numbers given to the constructor come back as the signal's arguments in the same
        // order, so one slot can tell which row and entry was pressed.
        Qcommon::ListLabelHyperLink row(QStringLiteral("Disk 3"), 2, 5);
        QSignalSpy rowClicked(&row, &Qcommon::ListLabelHyperLink::clicked);
        QTest::mousePress(&row, Qt::LeftButton);
        QCOMPARE(rowClicked.count(), 1);
        QCOMPARE(rowClicked.at(0).at(0).toInt(), 2);
        QCOMPARE(rowClicked.at(0).at(1).toInt(), 5);
    }

    // ---- labels ----
    void textLabelElidesAndActsAsLink()
    {
        TextLabel label(QStringLiteral("short"), true);
        QCOMPARE(label.fullText(), QStringLiteral("short"));
        label.SetText(QStringLiteral("A very long enclosure name that does not fit"));
        // SetText() changes only the full text. QLabel's own text() keeps the string from the
        // constructor, so code that wants the real content must ask for fullText().
        QCOMPARE(label.text(), QStringLiteral("short"));
        // The label is just wide enough for "A very long", so the ellipsis (U+2026) can fit only
        // by displacing some of those letters, whatever font is in use.
        label.resize(label.fontMetrics().horizontalAdvance(QStringLiteral("A very long")), 20);
        QVERIFY(label.elidedText().endsWith(QChar(0x2026)));
        QVERIFY(label.elidedText().size() < label.fullText().size());

        QSignalSpy clicked(&label, &TextLabel::clicked);
        // The label is not clickable until told so; this press must go unreported, and the count
        // of 1 further down comes from the second press alone.
        QTest::mousePress(&label, Qt::LeftButton);
        QCOMPARE(clicked.count(), 0);
        label.clickable = true;
        enter(&label);
        QVERIFY(label.isHovered());
        QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
        leave(&label);
        QCOMPARE(label.cursor().shape(), Qt::ArrowCursor);
        QTest::mousePress(&label, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);

        // Being disabled overrides clickable, which is still true here: the label neither counts
        // as hovered nor shows the hand.
        label.setEnabled(false);
        enter(&label);
        QVERIFY(!label.isHovered());
        QCOMPARE(label.cursor().shape(), Qt::ArrowCursor);
    }

    void hoverLabelReportsPresses()
    {
        HoverLabel label(QStringLiteral("Disks"));
        label.setMouseTracking(true); // as the dashboard does
        label.resize(80, 20);
        QSignalSpy clicked(&label, &HoverLabel::labelClick);
        // Qt drops move events with no button held for a widget without mouse tracking, so these
        // depend on the call above. The cursor follows the position in the event: (5, 5) lies
        // within the 80 by 20 label, while (200, 5) is past its right edge and must bring the
        // arrow back.
        QMouseEvent inside(QEvent::MouseMove, QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&label, &inside);
        QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
        QMouseEvent outside(QEvent::MouseMove, QPointF(200, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&label, &outside);
        QCOMPARE(label.cursor().shape(), Qt::ArrowCursor);
        QTest::mousePress(&label, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
    }

    void imageLabelKeepsItsAspect()
    {
        ImageLabel label;
        QVERIFY(!label.sizeHint().isValid());
        // Before any picture is set there is no ratio to keep, so the height simply equals the
        // width.
        QCOMPARE(label.heightForWidth(37), 37);
        QCOMPARE(label.minimumSizeHint(), QSize(0, 0));
        label.setPixmap(QPixmap(QStringLiteral(":/images/ic_status_warning_s.png")));
        QCOMPARE(label.sizeHint(), QSize(28, 30));
        // The picture is 28 by 30, so half its width gives half its height: 14 * 30 / 28 = 15.
        QCOMPARE(label.heightForWidth(14), 15);
        QCOMPARE(label.getWidth(), 28);
        QCOMPARE(label.getHeight(), 30);
        // The overload without arguments belongs to this label: it fixes the width policy, makes
        // the height depend on the width and lets the picture scale.
        label.setSizePolicy();
        QVERIFY(label.sizePolicy().hasHeightForWidth());
        QCOMPARE(label.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        QVERIFY(label.hasScaledContents());
        // Setting a null pixmap is not the same as never setting one: the height becomes 0 and no
        // longer follows the width.
        label.setPixmap(QPixmap());
        QCOMPARE(label.heightForWidth(10), 0);
    }

    void comboBoxReportsItsList()
    {
        QWidget window;
        auto *combo = new ComboBox(&window);
        combo->addItems({ QStringLiteral("a"), QStringLiteral("b") });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The spies are created once the window is up, so they count only the one opening and
        // closing of the list done here.
        QSignalSpy shown(combo, &ComboBox::signalPopupShown);
        QSignalSpy hidden(combo, &ComboBox::signalPopupHidden);
        combo->showPopup();
        combo->hidePopup();
        QCOMPARE(shown.count(), 1);
        QCOMPARE(hidden.count(), 1);
    }

    // ---- enclosure list delegate ----
    void delegateDrawsEnclosureEntries()
    {
        // The braces zero the structure, so the text copied in below without a terminating NUL is
        // still followed by zero bytes.
        EnclosureSelectorEntry entry {};
        const QByteArray text = QByteArrayLiteral("KV-73\nGood");
        std::memcpy(entry.displayText, text.constData(), size_t(text.size()));
        const QByteArray picture = QByteArrayLiteral(":/images/ic_ok_14.png");
        std::memcpy(entry.healthPicture, picture.constData(), size_t(picture.size()));
        EnclosureSelectorEntry single {};
        // Copies the 13 letters without the NUL. This entry has no line break, so it checks that
        // painting copes with a missing second line.
        std::memcpy(single.displayText, "only one line", 13);

        QListWidget list;
        list.setStyleSheet(QStringLiteral("background: black"));
        // A view does not take ownership of its delegate; the parent given here is what deletes
        // it.
        auto *delegate = new WordWrapItemDelegate(&list);
        list.setItemDelegate(delegate);
        auto *enclosure = new QListWidgetItem(&list);
        // The item carries the entry's address as a number and does not own the entry. Both
        // entries are declared before the list, so they are destroyed after it and the stored
        // addresses stay valid while it can paint.
        enclosure->setData(Qt::UserRole, qint64(quintptr(&entry)));
        auto *oneLine = new QListWidgetItem(&list);
        oneLine->setData(Qt::UserRole, qint64(quintptr(&single)));
        // Has no address in Qt::UserRole, so it stands for an ordinary item, which must keep a
        // normal row height and give no entry.
        new QListWidgetItem(QStringLiteral("plain"), &list);

        QStyleOptionViewItem option;
        option.initFrom(&list);
        // An enclosure row has a fixed height of 54, whatever its text.
        QCOMPARE(delegate->sizeHint(option, list.model()->index(0, 0)).height(), 54);
        QVERIFY(delegate->sizeHint(option, list.model()->index(2, 0)).height() != 54);
        QVERIFY(!WordWrapItemDelegate::entryOf(list.model()->index(2, 0)));

        list.resize(240, 200);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        // The viewport is grabbed and not the list, because item rectangles are given in viewport
        // coordinates; the list's frame would shift them.
        const QImage image = list.viewport()->grab().toImage();
        // The health picture sits at x 10, 12 pixels below the item's top.
        const QRect itemRect = list.visualItemRect(enclosure);
        // The picture is 14 wide and starts at x 10, so 17 is its middle column, but the sample
        // lies only 2 pixels below its upper edge. The limits on green and red accept a range of
        // greens and reject the black ground.
        const QColor iconCentre = image.pixelColor(10 + 7, itemRect.top() + 12 + 2);
        QVERIFY2(iconCentre.green() > 150 && iconCentre.red() < 150, qPrintable(iconCentre.name()));
        // White text to the right of the picture.
        bool textDrawn = false;
        // Starts at 32, clear of the picture, which ends at 24. The ground is black, so a single
        // light pixel proves that text was drawn, and the flag ends both loops at the first one.
        for (int x = 32; x < 120 && !textDrawn; ++x)
            for (int y = itemRect.top(); y < itemRect.bottom() && !textDrawn; ++y)
                textDrawn = image.pixelColor(x, y).lightness() > 200;
        QVERIFY(textDrawn);
    }

    // ---- round progress bar ----
    void roundBarRangeAndValue()
    {
        QRoundProgressBar bar;
        QCOMPARE(bar.value(), 25.0);
        // The bounds are given the wrong way round and must be put in order.
        bar.setRange(100, 0);
        QCOMPARE(bar.minimum(), 0.0);
        QCOMPARE(bar.maximum(), 100.0);
        // A value outside the range is moved to the nearest bound, not refused: 150 becomes 100.
        bar.setValue(150);
        QCOMPARE(bar.value(), 100.0);
        // Changing the range clamps the present value again, so the 100 left from before drops to
        // 50.
        bar.setRange(10, 50);
        QCOMPARE(bar.value(), 50.0);
        // The lower bound holds in the same way: -3 becomes 10, the new minimum, and not 0.
        bar.setValue(-3);
        QCOMPARE(bar.value(), 10.0);
        // The bar asks to be square, its height always matching the given width.
        QCOMPARE(bar.heightForWidth(77), 77);
        QVERIFY(bar.hasHeightForWidth());
        QCOMPARE(bar.minimumSizeHint(), QSize(32, 32));
    }

    void roundBarText_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("flags");
        QTest::newRow("percent") << "%p%" << 0 << 42.0 << "42%" << 2;
        QTest::newRow("percent decimals") << "%p%" << 1 << 42.0 << "42.0%" << 2;
        // The flags are bits: %p alone gives 2, while %v and %m together give 5, that is 4 + 1. On
        // a range where 42 reads as 42%, %m gives 101, one more than the span, since it counts
        // both ends.
        QTest::newRow("value and max") << "%v of %m" << 0 << 7.0 << "7 of 101" << 5;
        QTest::newRow("no placeholders") << "busy" << 0 << 7.0 << "busy" << 0;
        QTest::newRow("upper case is not a placeholder") << "%P" << 0 << 7.0 << "%P" << 0;
    }
    void roundBarText()
    {
        QFETCH(QString, format);
        QFETCH(int, decimals);
        QFETCH(double, value);
        QFETCH(QString, text);
        QFETCH(int, flags);
        QRoundProgressBar bar;
        bar.setFormat(format);
        bar.setDecimals(decimals);
        QCOMPARE(bar.formatFlags(), flags);
        // The text is made from the value passed in, not from the bar's own value, which is never
        // set here.
        QCOMPARE(bar.valueToText(value), text);
    }

    void roundBarTextSizeShrinksWithDecimals()
    {
        QRoundProgressBar bar;
        bar.setDecimals(0);
        // The same argument gives smaller text as decimals are added, 30 and then 23, to leave
        // room for the longer number.
        QCOMPARE(bar.textPixelSize(88), 30);
        bar.setDecimals(1);
        QCOMPARE(bar.textPixelSize(88), 23);
        // A negative count is ignored and the earlier setting stays, so the result is 1 and not 0.
        bar.setDecimals(-1);
        QCOMPARE(bar.decimals(), 1);
        bar.setDecimals(9);
        QCOMPARE(bar.textPixelSize(88), 4);
    }

    void roundBarPaintsSectorsOnlyAboveMinimum()
    {
        QRoundProgressBar bar;
        // The bar is never shown; the fixed size makes the pixel positions below certain.
        bar.setFixedSize(100, 100);
        bar.setDecimals(0);
        // Removes the text, which would otherwise cover the centre pixel sampled at the end.
        bar.resetFormat();
        QPalette p = bar.palette();
        // Both background roles get one colour, so any pixel without a sector on it reads #2c2c2c,
        // in the ring as well as in the middle.
        p.setColor(QPalette::Window, QColor(QStringLiteral("#2c2c2c")));
        p.setColor(QPalette::AlternateBase, QColor(QStringLiteral("#2c2c2c")));
        bar.setPalette(p);
        bar.setValue(0);
        const QImage empty = grabOf(&bar);
        // Outside the inner disc but inside the ring: no sector drawn at the minimum.
        QCOMPARE(empty.pixelColor(50, 3), QColor(QStringLiteral("#2c2c2c")));
        bar.setValue(50);
        const QImage half = grabOf(&bar);
        // Clockwise from the top: the right half is the value (#2EB5FF), the left the rest (#707070).
        QCOMPARE(half.pixelColor(97, 50), QColor(QStringLiteral("#2EB5FF")));
        QCOMPARE(half.pixelColor(3, 50), QColor(QStringLiteral("#707070")));
        QCOMPARE(half.pixelColor(50, 50), QColor(QStringLiteral("#2c2c2c")));
    }

    // ---- switch ----
    void switchSizeAndAreas()
    {
        Switch plain;
        QCOMPARE(plain.sizeHint(), QSize(52, 24));
        QCOMPARE(plain.objectName(), QStringLiteral("Switch"));
        // QFont reports the family that was asked for, so this holds even where the font is not
        // installed.
        QCOMPARE(plain.font().family(), QStringLiteral("Roboto medium"));
        Switch labelled(QStringLiteral("Buzzer"));
        QCOMPARE(labelled.sizeHint(),
                 QSize(52 + labelled.fontMetrics().horizontalAdvance(QStringLiteral("Buzzer")), 24));
        labelled.resize(120, 24);
        // The indicator takes the first 54 pixels and the text the rest. QRect built from two
        // points includes both corners, so x 54 to 119 is 66 pixels wide.
        QCOMPARE(labelled.indicatorRect(), QRect(0, 0, 54, 24));
        QCOMPARE(labelled.textRect(), QRect(QPoint(54, 0), QPoint(119, 23)));
        labelled.setLayoutDirection(Qt::RightToLeft);
        // Mirrored for right-to-left text: the indicator starts at 120 - 54 = 66 and the text runs
        // from 0 to 65, so the two areas still meet without overlapping.
        QCOMPARE(labelled.indicatorRect(), QRect(120 - 54, 0, 54, 24));
        QCOMPARE(labelled.textRect(), QRect(QPoint(0, 0), QPoint(120 - 1 - 54, 23)));
    }

    void switchAnimatesToItsEndState()
    {
        QWidget window;
        auto *toggle = new Switch(&window);
        toggle->resize(60, 24);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy changed(toggle, &SelectionControl::stateChanged);
        // When off, the thumb's centre is 12 pixels from the left; when on it is at 42, which is
        // 12 from the right end of the 54 pixel indicator.
        QCOMPARE(toggle->thumbCentre(), QPointF(12, 12));
        QCOMPARE(toggle->thumbColour(), QColor(QStringLiteral("#fafafa")));
        QVERIFY(!toggle->shadow().isNull());
        QCOMPARE(toggle->shadow().size(), QSize(29, 29));

        QTest::mouseClick(toggle, Qt::LeftButton);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.last().at(0).toInt(), int(Qt::Checked));
        // The thumb and colours are read only after the animation has stopped, as they pass
        // through values in between while it runs.
        QVERIFY(
            waitUntil([&] { return toggle->positionAnimator()->state() == QAbstractAnimation::Stopped; }));
        QCOMPARE(toggle->thumbCentre(), QPointF(42, 12));
        QCOMPARE(toggle->thumbColour(), QColor(QStringLiteral("#FFFFFF")));
        QCOMPARE(toggle->trackColour(), QColor(QStringLiteral("#20CB05")));

        // Setting the same state again replays the animation from the far left.
        toggle->setChecked(true);
        // The signal is sent again although the state did not change, so receivers must put up
        // with repeats.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(toggle->positionAnimator()->state(), QAbstractAnimation::Running);
        QCOMPARE(toggle->positionAnimator()->startValue().toReal(), 0.0);

        // Called while the replay is still running, so it also shows that a new state takes over
        // from an unfinished animation and ends correctly.
        toggle->setChecked(false);
        QCOMPARE(changed.count(), 3);
        QVERIFY(
            waitUntil([&] { return toggle->positionAnimator()->state() == QAbstractAnimation::Stopped; }));
        QCOMPARE(toggle->thumbCentre(), QPointF(12, 12));
        QCOMPARE(toggle->trackColour(), QColor(QStringLiteral("#707070")));
    }

    void disabledSwitchShowsEndStateAtOnce()
    {
        Switch toggle(QStringLiteral("Spare"));
        toggle.setEnabled(false);
        toggle.setChecked(true);
        // Read without waiting for any animation. The thumb has moved to the checked side, but the
        // track has the same grey as a switch that is off, so only the thumb's place shows the
        // state.
        QCOMPARE(toggle.thumbCentre(), QPointF(42, 12));
        QCOMPARE(toggle.thumbColour(), QColor(QStringLiteral("#AFAFAF")));
        QCOMPARE(toggle.trackColour(), QColor(QStringLiteral("#707070")));
    }

    void brushColoursTheCheckedSwitch()
    {
        QWidget window;
        auto *toggle = new Switch(QString(), QBrush(QColor(QStringLiteral("#68BDFF"))), &window);
        toggle->resize(60, 24);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        toggle->setChecked(true);
        // Position and colour have separate animators, so a test about colours must wait for this
        // one.
        QVERIFY(waitUntil([&] { return toggle->colourAnimator()->state() == QAbstractAnimation::Stopped; }));
        // The brush replaces both checked colours, the white thumb and the green track of a switch
        // made without one.
        QCOMPARE(toggle->thumbColour(), QColor(QStringLiteral("#68BDFF")));
        QCOMPARE(toggle->trackColour(), QColor(QStringLiteral("#68BDFF")));
        // With an empty text nothing is drawn right of the track.
        const QImage image = grabOf(toggle);
        // The switch is 60 wide and the indicator 54, so column 58 lies in the strip where a text
        // would start. Both an empty pixel and the window's colour count as nothing drawn.
        const QRgb right = image.pixel(58, 12);
        QCOMPARE(qAlpha(right) == 0 || QColor(right) == window.palette().color(QPalette::Window), true);
    }

    void animationOfHiddenTargetStopsAtFirstStep()
    {
        QWidget window;
        auto *toggle = new Switch(&window);
        toggle->resize(60, 24);
        // Starts the animation while the window is still hidden, which is the case under test.
        toggle->setChecked(true); // not shown yet
        QVERIFY(waitUntil([&] { return toggle->positionAnimator()->state() == QAbstractAnimation::Stopped; },
                          1000));
        // The low time shows that the animation broke off early and did not simply finish.
        QVERIFY(toggle->positionAnimator()->currentTime() < 150);
        // Shown later, it is drawn in its end state, not stuck half-way.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The thumb's place must come from the checked state, as the animation stopped near its
        // start and its last value would be wrong.
        QCOMPARE(toggle->thumbCentre(), QPointF(42, 12));
        QCOMPARE(toggle->thumbColour(), QColor(QStringLiteral("#FFFFFF")));
        const QImage image = grabOf(toggle);
        // Checks the painted result besides the getters: the thumb's centre is white, and x 8, at
        // the far end of the track, shows the green that the thumb no longer covers.
        QCOMPARE(image.pixelColor(42, 12), QColor(QStringLiteral("#FFFFFF")));
        QCOMPARE(image.pixelColor(8, 12), QColor(QStringLiteral("#20CB05")));
    }

    void animatorTargetRules()
    {
        // Made on the heap so that it can be deleted while the animator still exists.
        auto *target = new QWidget;
        Animator animator(target);
        QCOMPARE(animator.targetObject(), static_cast<QObject *>(target));
        delete target;
        // The animator notices the deletion and reports no target, so it is not left with a
        // dangling pointer.
        QVERIFY(!animator.targetObject());
        // The expected warning has to be announced before the call that prints it. QTest also
        // fails the test if the message never comes, so this checks the warning as well as hiding
        // it.
        QTest::ignoreMessage(QtWarningMsg,
                             "Animation::updateState: Changing state of an animation without target");
        animator.setup(50, QEasingCurve::Linear);
        animator.interpolate(0.0, 1.0);
        // Runs to its end without a target to update.
        QTRY_COMPARE_WITH_TIMEOUT(animator.state(), QAbstractAnimation::Stopped, 10000);
        // Without a target the value still advances to the end value, so code that reads it later
        // gets 1.0.
        QCOMPARE(animator.shownValue(), QVariant(1.0));

        QWidget visible;
        visible.show();
        QVERIFY(QTest::qWaitForWindowExposed(&visible));
        // Needs a visible target, since an animation on a hidden one stops at once. It is declared
        // after the widget, so it is destroyed first while still running.
        Animator running(&visible);
        // Ten seconds is far longer than the lines below take, so the animation is certain to be
        // running when the target change is tried.
        running.setup(10000, QEasingCurve::Linear);
        running.interpolate(0.0, 1.0);
        QWidget other;
        QTest::ignoreMessage(
            QtWarningMsg, "Animation::setTargetObject: you can't change the target of a running animation");
        running.setTargetObject(&other);
        // The refused change leaves the first target in place.
        QCOMPARE(running.targetObject(), static_cast<QObject *>(&visible));
    }
};

// The .moc include that follows has to stay below the class, because the code moc generates for a
// Q_OBJECT class declared in a .cpp needs the full definition.
HALVDESK_TEST_MAIN(TestStyledControls)
#include "tst_styled_controls.moc"
