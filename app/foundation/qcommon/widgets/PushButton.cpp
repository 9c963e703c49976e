/*
 * Styles push buttons by style sheet and looks after their hover cursor, accessible name and the
 * state left behind by a closing menu. Each preset or image setter replaces the whole sheet, so
 * the last one called decides the look; image setters do nothing when the normal picture's path is
 * empty. Text presets mostly go through applyTextPreset(), image setters through
 * applyImageSheet(). The cursor is tracked by m_cursorSet, which enterEvent() sets and
 * restoreCursor() clears, both on leaving and when the menu hides.
 */
#include "PushButton.h"

#include "HalvdeskResources.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QImage>
#include <QMenu>
#include <QTextDocument>

namespace Qcommon {

namespace {
// The presets of the dialogs' text buttons keep their rules apart by a run of blanks.
const QString kRuleGap = QStringLiteral("    ");

const QString kHoverDark = QStringLiteral("QPushButton:hover { color: #707070; }");
const QString kDisabledDark = QStringLiteral("QPushButton:!enabled { color:#aeaeae; border-color:#aeaeae}");
// applyImageSheet() appends this to each image sheet, whether or not the button has a menu, to
// replace the style's own menu arrow.
const QString kMenuIndicatorHidden = QStringLiteral("QPushButton::menu-indicator{image:url(none.jpg);}");

/// The rule filled with @p path, or nothing when the path is empty.
QString optionalRule(const QString &rule, const QString &path)
{
    // Without a rule of its own a state falls back to the normal rule, so the normal picture
    // stays.
    return path.isEmpty() ? QString() : rule.arg(path);
}
} // namespace

PushButton::PushButton(QWidget *parent)
    : QPushButton(parent)
{
    initResources();
}

PushButton::PushButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
    initResources();
}

// Limits just the height; the width comes from the sheet's padding and min-width. The focus policy
// keeps these buttons out of the Tab order.
void PushButton::applyTextPreset(const QString &sheet, int minimumHeight)
{
    setStyleSheet(sheet);
    setMinimumHeight(minimumHeight);
    setFocusPolicy(Qt::NoFocus);
}

// The narrowest button is 82 px wide: 36 px of text area, 22 px of padding on either side and two
// 1 px borders.
void PushButton::KAVOStyle()
{
    applyTextPreset(QStringLiteral("QPushButton {font-size: 14px;padding-left: 22px;padding-right: 22px;"
                                   "background-color:white;border: 1px solid #2F2F2F;color: #2F2F2F;"
                                   "min-width: 36px;}")
                        + kRuleGap + kHoverDark + kRuleGap + kDisabledDark,
                    30);
}

// KAVOStyle's colours without its padding, since 22 px on either side would not fit into a fixed
// width of 30.
void PushButton::KAVOStyle2()
{
    setStyleSheet(
        QStringLiteral("QPushButton {font-size: 14px;background-color:white;border: 1px solid #2F2F2F;"
                       "color: #2F2F2F;}")
        + kRuleGap + kHoverDark + kRuleGap + kDisabledDark);
    setFixedSize(30, 30);
    setFocusPolicy(Qt::NoFocus);
}

// White on a transparent ground. Hovering keeps the text white, and the disabled state is told
// apart by 40% opacity alone.
void PushButton::KAVOStyle3()
{
    applyTextPreset(QStringLiteral("QPushButton {font-size: 14px;padding-left: 22px;padding-right: 22px;"
                                   "background-color:transparent;border: 1px solid white;color: white;"
                                   "min-width: 36px;}")
                        + kRuleGap + QStringLiteral("QPushButton:hover { color: white; }") + kRuleGap
                        + QStringLiteral("QPushButton:!enabled { color:rgba( 255, 255, 255, 40% ); "
                                         "border-color:rgba( 255, 255, 255, 40% )}"),
                    30);
}

void PushButton::KAVOStyleTransparent()
{
    applyTextPreset(
        QStringLiteral("QPushButton {font-size: 12px;padding-left: 22px;padding-right: 22px;"
                       "background-color: transparent;border: 1px solid transparent;color: #2f2f2f;"
                       "min-width: 36px;}")
            + kRuleGap + QStringLiteral("QPushButton:hover { color: #777777; }") + kRuleGap
            + QStringLiteral("QPushButton:!enabled { color:#aeaeae; }"),
        30);
}

void PushButton::KAVOStyleTransparentBold()
{
    applyTextPreset(QStringLiteral("QPushButton {font-size: 14px;font-weight: bold;padding-left: 22px;"
                                   "padding-right: 22px;background-color: transparent;"
                                   "border: 1px solid transparent;color: #333333;min-width: 36px;}"),
                    32);
}

// border-bottom follows border in the rule and so overrides that one side. This is the bold preset
// with a 4 px blue underline and a minimum height of 46 instead of 32.
void PushButton::KAVOStyleTransparentBoldEx()
{
    applyTextPreset(QStringLiteral("QPushButton {font-size: 14px;font-weight: bold;padding-left: 22px;"
                                   "padding-right: 22px;background-color: transparent;"
                                   "border: 1px solid transparent;color: #333333;min-width: 36px;"
                                   "border-bottom: 4px solid #1a64e1;}"),
                    46);
}

// Shared by the two presets below, which differ just in minimum height: 32 or 46, the latter equal
// to that of KAVOStyleTransparentBoldEx().
static const char kTransparentNormalRule[]
    = "QPushButton {font-size: 14px;padding-left: 22px;padding-right: 22px;background-color: transparent;"
      "border: 1px solid transparent;color: #333333;min-width: 36px;}";

void PushButton::KAVOStyleTransparentNormal()
{
    applyTextPreset(QString::fromLatin1(kTransparentNormalRule), 32);
}

void PushButton::KAVOStyleTransparentNormalEx()
{
    applyTextPreset(QString::fromLatin1(kTransparentNormalRule), 46);
}

// There are no hover or disabled rules, so the sheet gives the same look in each state.
void PushButton::StaticStyle()
{
    setStyleSheet(QStringLiteral("QPushButton { background-color: transparent;border: 0px solid #eaeaea; }"));
    setMinimumSize(460, 160);
    setFocusPolicy(Qt::NoFocus);
}

// An empty path drops just the icon from that state's rule; its colours and border stay. The three
// paths are independent, so a hover icon is written even without a normal one.
void PushButton::KAVOStyleMain(const QString &normal, const QString &hover, const QString &disabled)
{
    QString sheet = normal.isEmpty()
        ? QStringLiteral(
            "QPushButton { background-color: transparent;border: 1px solid #eaeaea;color: #333333}")
        : QStringLiteral(
              "QPushButton { background-color: transparent;border: 1px solid #eaeaea;color: #333333;"
              "qproperty-icon: url(%1)}")
              .arg(normal);
    sheet += hover.isEmpty()
        ? QStringLiteral("QPushButton::hover { border: 1px solid #0856d8}")
        : QStringLiteral("QPushButton::hover { border: 1px solid #0856d8;qproperty-icon: url(%1)}")
              .arg(hover);
    sheet += disabled.isEmpty()
        ? QStringLiteral("QPushButton::disabled { color:#aeaeae; border-color: #aeaeae}")
        : QStringLiteral(
              "QPushButton::disabled { color:#aeaeae; border-color: #aeaeae;qproperty-icon: url(%1)}")
              .arg(disabled);
    setStyleSheet(sheet);
    setMinimumSize(310, 90);
    setIconSize(QSize(40, 37));
    setFocusPolicy(Qt::NoFocus);
}

void PushButton::KAVOStyleMainNoBorder(const QString &normal, const QString &hover, const QString &disabled)
{
    // Left without its closing brace on purpose: each branch below ends the rule, with or without
    // an icon.
    static const QString base = QStringLiteral("QPushButton { font-size: 12px;text-align: left;"
                                               "background-color: transparent;border: 0px solid #eaeaea;"
                                               "color: #777777");
    QString sheet;
    // Unlike in KAVOStyleMain(), an empty normal path also drops the hover and disabled rules with
    // their colours, whatever the other two paths hold.
    if (normal.isEmpty()) {
        sheet = base + QStringLiteral(" }");
    } else {
        sheet = base + QStringLiteral(";qproperty-icon: url(%1) }").arg(normal);
        sheet += hover.isEmpty()
            ? QStringLiteral("QPushButton::hover { color: #0856d8 }")
            : QStringLiteral("QPushButton::hover { color: #0856d8;qproperty-icon: url(%1) }").arg(hover);
        sheet += disabled.isEmpty()
            ? QStringLiteral("QPushButton::disabled { color: #aeaeae; border-color: #aeaeae }")
            : QStringLiteral("QPushButton::disabled { color: #aeaeae; border-color: #aeaeae;"
                             "qproperty-icon: url(%1) }")
                  .arg(disabled);
    }
    setStyleSheet(sheet);
    setMinimumSize(310, 20);
    setIconSize(QSize(16, 16));
    setFocusPolicy(Qt::NoFocus);
}

QSize PushButton::imagePixelSize(const QString &path)
{
    const QImage image(path);
    // An unreadable picture gives 0 by 0, which QSize counts as valid, so applyImageSheet() still
    // fixes the button at that size. Only a negative width or height, as in a default QSize(),
    // leaves the size alone.
    return image.isNull() ? QSize(0, 0) : image.size();
}

// Common end of the image setters. An invalid size means "do not touch": a size fixed by an
// earlier call then stays in force.
void PushButton::applyImageSheet(QString sheet, const QSize &fixedSize)
{
    sheet += kMenuIndicatorHidden;
    setStyleSheet(sheet);
    if (fixedSize.isValid())
        setFixedSize(fixedSize);
}

void PushButton::setImage(const QString &normal, const QString &hover, const QString &disabled)
{
    // Checked before the picture is loaded for its size; the button keeps its sheet, size and
    // focus policy.
    if (normal.isEmpty())
        return;
    setImage(normal, imagePixelSize(normal), hover, disabled);
}

// border-image stretches the picture over the whole button, so the size decides its scale. With
// "a.png", 24 by 24 and hover "b.png", the sheet holds a normal and a hover rule and the button is
// fixed at 24 by 24.
void PushButton::setImage(const QString &normal, const QSize &size, const QString &hover,
                          const QString &disabled)
{
    if (normal.isEmpty())
        return;
    applyImageSheet(
        QStringLiteral("QPushButton { border-image:url(%1)}").arg(normal)
            + optionalRule(QStringLiteral("QPushButton::hover { border-image:url(%1)}"), hover)
            + optionalRule(QStringLiteral("QPushButton::disabled { border-image:url(%1)}"), disabled),
        size);
    setFocusPolicy(Qt::NoFocus);
}

void PushButton::setImage2(const QString &normal, const QString &hover, const QString &disabled,
                           const QString &pressed)
{
    if (normal.isEmpty())
        return;
    setImage2(normal, imagePixelSize(normal), hover, disabled, pressed);
}

// The order of the rules matters: a button held down matches both hover and pressed, and of two
// equally specific rules the later one wins. The pressed rule therefore has to stay last.
void PushButton::setImage2(const QString &normal, const QSize &size, const QString &hover,
                           const QString &disabled, const QString &pressed)
{
    if (normal.isEmpty())
        return;
    applyImageSheet(
        QStringLiteral("QPushButton { border-image:url(%1);}").arg(normal)
            + optionalRule(QStringLiteral("QPushButton::hover { border-image:url(%1);}"), hover)
            + optionalRule(QStringLiteral("QPushButton::disabled { border-image:url(%1);}"), disabled)
            + optionalRule(QStringLiteral("QPushButton::pressed { border-image:url(%1);}"), pressed),
        size);
    setFocusPolicy(Qt::NoFocus);
}

// Uses image, which is not stretched over the button's area as border-image is, so the picture
// keeps its proportions.
void PushButton::setImageKeep(const QString &normal, const QSize &size, const QString &hover,
                              const QString &disabled)
{
    if (normal.isEmpty())
        return;
    // The part of a rule after its opening brace. The selector is put in front before %1 is
    // filled, so optionalRule() can take the joined pattern.
    static const QString state = QStringLiteral("background-color: transparent;border: 0px solid #eaeaea;"
                                                "image:url(%1)}");
    applyImageSheet(QStringLiteral("QPushButton { ") + state.arg(normal)
                        + optionalRule(QStringLiteral("QPushButton::hover { ") + state, hover)
                        + optionalRule(QStringLiteral("QPushButton::disabled { ") + state, disabled),
                    size);
    setFocusPolicy(Qt::NoFocus);
}

// Chosen by two sizes in a row. The normal picture becomes the button's icon, drawn at iconSize
// within buttonSize: 16 by 16 in 30 by 30 leaves 7 px around it.
void PushButton::setImageKeep(const QString &normal, const QSize &iconSize, const QSize &buttonSize,
                              const QString &hover, const QString &disabled)
{
    if (normal.isEmpty())
        return;
    // The focus policy is left as it is.
    applyImageSheet(
        QStringLiteral("QPushButton { background-color: transparent;border: 0px solid #eaeaea;"
                       "qproperty-icon: url(%1);qproperty-iconSize:  %2px %3px}")
                .arg(normal, QString::number(iconSize.width()), QString::number(iconSize.height()))
            + optionalRule(QStringLiteral("QPushButton::hover { image:url(%1)}"), hover)
            + optionalRule(QStringLiteral("QPushButton::disabled { image:url(%1)}"), disabled),
        buttonSize);
}

// Keeps both ends of the picture at their width and stretches the middle. The slices run top,
// right, bottom, left: leftWidth 10 and rightWidth 12 give "0 12 0 10" and border widths "0 12px 0
// 10px". Just the normal rule sets the border widths, and they hold for the other states too. The
// button's size is left alone, so a layout can widen it.
void PushButton::setStretchImage(const QString &normal, int leftWidth, int rightWidth, const QString &hover,
                                 const QString &disabled, const QString &pressed)
{
    if (normal.isEmpty())
        return;
    // In every rule %2 is the right slice and %3 the left slice.
    auto rule = [&](const QString &pattern, const QString &path) {
        // One arg() call with three strings fills them in a single pass, so a "%2" inside the path
        // is not taken for a placeholder.
        return path.isEmpty() ? QString()
                              : pattern.arg(path, QString::number(rightWidth), QString::number(leftWidth));
    };
    applyImageSheet(
        rule(QStringLiteral("QPushButton {    border-image: url(%1) 0 %2 0 %3 stretch stretch;   "
                            "border-width: 0 %2px 0 %3px;}"),
             normal)
            + rule(QStringLiteral("QPushButton::hover { border-image: url(%1)  0 %2 0 %3 stretch stretch;}"),
                   hover)
            + rule(
                QStringLiteral("QPushButton::disabled { border-image: url(%1)  0 %2 0 %3 stretch stretch;}"),
                disabled)
            + rule(
                QStringLiteral("QPushButton::pressed { border-image: url(%1)  0 %2 0 %3 stretch stretch;}"),
                pressed),
        QSize());
    setFocusPolicy(Qt::NoFocus);
}

// The option is read on each entry, so a change made while the mouse is over the button shows at
// the next one.
void PushButton::enterEvent(QEvent *event)
{
    if (isEnabled() && handCursorOnHover) {
        setCursor(Qt::PointingHandCursor);
        m_cursorSet = true;
    }
    QPushButton::enterEvent(event);
}

void PushButton::leaveEvent(QEvent *event)
{
    restoreCursor();
    QPushButton::leaveEvent(event);
}

void PushButton::restoreCursor()
{
    // Without the flag the cursor is not ours, and one set by other code stays. The check also
    // makes a second call harmless, as when the menu's closing is followed by the leave event.
    if (!m_cursorSet)
        return;
    setCursor(Qt::ArrowCursor);
    m_cursorSet = false;
}

bool PushButton::event(QEvent *event)
{
    // A name given by other code is kept; an empty one, or one taken from an earlier tooltip,
    // follows the new tooltip. After "Save" is replaced by "Save all" the name becomes "Save all",
    // but a name set to "Store" in between would stay.
    if (event->type() == QEvent::ToolTipChange && text().isEmpty()
        && (accessibleName().isEmpty() || accessibleName() == m_nameFromToolTip)) {
        QString tip = toolTip();
        // Converted first, so that no tags are read out and the paragraphs become lines for the
        // cut below.
        if (Qt::mightBeRichText(tip)) {
            QTextDocument document;
            document.setHtml(tip);
            tip = document.toPlainText();
        }
        // Just the first line names the button: "Save\nCtrl+S" gives "Save". An empty tooltip
        // clears the name again.
        m_nameFromToolTip = tip.section(QLatin1Char('\n'), 0, 0).trimmed();
        setAccessibleName(m_nameFromToolTip);
    }
    return QPushButton::event(event);
}

void PushButton::showEvent(QShowEvent *event)
{
    // The menu may be set after construction, so it is hooked at each show. Installing the same
    // filter again does not make it run twice.
    if (QMenu *popup = menu())
        popup->installEventFilter(this);
    QPushButton::showEvent(event);
}

bool PushButton::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == menu() && event->type() == QEvent::Hide) {
        // The menu closed, possibly over another widget: give the hover look back
        // to whatever is under the mouse now.
        restoreCursor();
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(this, &leave);
        // The hover look is drawn from this attribute, so it has to change before the repaint.
        setAttribute(Qt::WA_UnderMouse, false);
        repaint();
        // Null when the pointer is over none of the application's widgets. It may also be this
        // button, which then gets its hover look and hand cursor back at once.
        if (QWidget *under = QApplication::widgetAt(QCursor::pos())) {
            under->setAttribute(Qt::WA_UnderMouse, true);
            under->repaint();
            QEvent enter(QEvent::Enter);
            QApplication::sendEvent(under, &enter);
        }
    }
    // The event is only observed; the base class decides whether it goes on to the menu.
    return QPushButton::eventFilter(watched, event);
}

} // namespace Qcommon
