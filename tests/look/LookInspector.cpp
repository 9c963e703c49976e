/*
 * Walks the widget tree under a shown root and collects, as lines of text, places where a user
 * would see a cut text or control, overlapping siblings or a needless scroll bar, or where
 * assistive technology would get no name. The walk hands a visible widget to the checks that fit
 * its type; those measure the needed pixels with the widget's own font and compare them with the
 * room its style and ancestors leave. Findings and the number of texts met gather in one walker
 * object, whose contents are the result. Geometry and visibility are read live, so the root must
 * be shown and laid out before it is inspected.
 */
#include "LookInspector.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>

#include <cmath>

namespace LookInspector {

namespace {

constexpr int kSlack = 1; // pixels of rounding a text may exceed its room by
constexpr int kCellGap = 8; // what a cell's text keeps clear of the next column
constexpr int kHeaderRoom = 36; // a header section's padding and sort arrow

// Measuring markup as it stands would count the tags as characters. An AutoText "<b>Disk</b>"
// comes back as "Disk", while the same string under PlainText is returned whole because the user
// sees the tags.
QString plainText(const QString &text, Qt::TextFormat format)
{
    if (format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument document;
        document.setHtml(text);
        return document.toPlainText();
    }
    return text;
}

/// A button's text as shown: mnemonic ampersands removed.
QString shownButtonText(QString text)
{
    // A doubled ampersand stands for a real one, so it is parked as \x01 while the single ones are
    // removed: "&Save && Quit" becomes "&Save \x01 Quit", then "Save \x01 Quit", then "Save &
    // Quit". Removing first would lose both.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// An ellipsis character counts anywhere in the text, three dots only at its end. Text that ends in
// dots by its wording, such as "Open...", counts as elided too, so the label, button and combo
// checks do not measure it.
bool isElided(const QString &text)
{
    return text.contains(QChar(0x2026)) || text.trimmed().endsWith(QLatin1String("..."));
}

/// The part of @p widget its ancestors leave visible (content of a scroll area counts whole).
QRect visibleRect(const QWidget *widget)
{
    // The result is in the widget's own coordinates. The offset sums the positions on the way up,
    // and moving an ancestor's rectangle back by it brings both into one system: a widget 100 px
    // wide at x 50 in a parent 120 px wide keeps 0 to 69, so 70 px.
    QRect rect = widget->rect();
    const QWidget *child = widget;
    QPoint offset;
    while (!child->isWindow() && child->parentWidget()) {
        const QWidget *parent = child->parentWidget();
        offset += child->pos();
        const auto *area = parent->parentWidget()
            ? qobject_cast<const QAbstractScrollArea *>(parent->parentWidget())
            : nullptr;
        // A viewport is the direct parent of scrolled content. Stopping here keeps what is merely
        // scrolled out of view from being taken for cut.
        if (area && area->viewport() == parent)
            break;
        // A page below its own minimum size scrolls inside the window: its content is not cut.
        if (child->minimumWidth() > parent->width() || child->minimumHeight() > parent->height())
            break;
        rect &= parent->rect().translated(-offset);
        child = parent;
    }
    return rect;
}

int widestLine(const QFontMetrics &metrics, const QString &text)
{
    // horizontalAdvance measures a string as one line, so the lines are split and measured one by
    // one.
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

/// Problem text when @p text (unwrapped, possibly several lines) does not fit @p room.
QString unwrappedFit(const QFontMetrics &metrics, const QString &text, const QRect &room)
{
    const int width = widestLine(metrics, text);
    const int lines = text.count(QLatin1Char('\n')) + 1;
    // The first line takes the font's height and each further one a line spacing, which includes
    // the leading. With height 15 and spacing 17, three lines need 15 + 2 * 17 = 49 px.
    const int height = metrics.height() + (lines - 1) * metrics.lineSpacing();
    if (width > room.width() + kSlack)
        return QStringLiteral("needs %1 px, has %2 px").arg(width).arg(room.width());
    if (height > room.height() + kSlack)
        return QStringLiteral("needs %1 px high, has %2 px").arg(height).arg(room.height());
    return QString();
}

QString wrappedFit(const QFontMetrics &metrics, const QString &text, const QRect &room, int flags)
{
    // The box is as wide as the room but about a million pixels high, so wrapping depends on the
    // width alone and the height comes out as needed. A single word wider than the room cannot be
    // broken and makes the result wider than the box, which the first test below catches.
    const QRect needed
        = metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), flags | Qt::TextWordWrap, text);
    if (needed.width() > room.width() + kSlack)
        return QStringLiteral("a word needs %1 px, has %2 px").arg(needed.width()).arg(room.width());
    if (needed.height() > room.height() + kSlack)
        return QStringLiteral("wrapped needs %1 px high, has %2 px").arg(needed.height()).arg(room.height());
    return QString();
}

QString quoted(const QString &text)
{
    // Line breaks are written out as \n so that a problem stays on one line of the report.
    QString shown = text;
    shown.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

// Holds the results of one inspection. The checks append through report(), and a text is counted
// before the test for elision, so texts includes those that are not measured.
class Walker
{
public:
    QStringList problems;
    int texts = 0;

    void report(const QWidget *widget, const QString &text, const QString &what)
    {
        // The whole line is the key for duplicates: the same widget path, text and fault are
        // listed once, in the order first found. Widgets without object names can share a path and
        // then share an entry.
        const QString line = QStringLiteral("%1 %2: %3").arg(describe(widget), quoted(text), what);
        if (!problems.contains(line))
            problems << line;
    }

    void label(QLabel *label)
    {
        // A label that shows a picture or a movie has no text to measure.
        if (!label->pixmap(Qt::ReturnByValue).isNull() || label->movie())
            return;
        const QString text = plainText(label->text(), label->textFormat()).trimmed();
        if (text.isEmpty())
            return;
        ++texts;
        if (isElided(text))
            return;
        // The room is what remains for the text after frame, margin and indent: contents 100 px
        // wide with margin 4 and indent 6 leave 100 - 8 - 6 = 86. A negative indent means that Qt
        // picks one itself, so nothing is subtracted for it.
        QRect room = label->contentsRect();
        const int margin = label->margin();
        room.adjust(margin, margin, -margin, -margin);
        if (label->indent() > 0)
            room.adjust(label->indent(), 0, 0, 0);
        // Text can fit its label and still be cut by an ancestor, so the room shrinks to the
        // visible part.
        room &= visibleRect(label);
        const QFontMetrics metrics = label->fontMetrics();
        // The alignment goes along as text flags for the wrapped measurement; the unwrapped one
        // needs only sizes.
        const QString fault = label->wordWrap() ? wrappedFit(metrics, text, room, int(label->alignment()))
                                                : unwrappedFit(metrics, text, room);
        if (!fault.isEmpty())
            report(label, text, QStringLiteral("text cut (") + fault + QLatin1Char(')'));
    }

    void button(QAbstractButton *button)
    {
        const QString text = shownButtonText(button->text());
        if (text.trimmed().isEmpty())
            return;
        ++texts;
        if (isElided(text))
            return;
        // The style works out the contents rectangle from the option, so the option must carry the
        // button's rectangle and state, which initFrom copies, besides text and icon.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        // Check and radio boxes that draw their text with a wrapping label of their own.
        if (!qobject_cast<QPushButton *>(button)
            && button->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
            return;
        // Check and radio boxes lose room to their indicator, so the style is asked for the
        // element of the button's own kind. Other kinds, such as tool buttons, leave below: their
        // text is counted but its fit is not judged.
        QStyle::SubElement element = QStyle::SE_PushButtonContents;
        if (qobject_cast<QCheckBox *>(button))
            element = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<QRadioButton *>(button))
            element = QStyle::SE_RadioButtonContents;
        else if (!qobject_cast<QPushButton *>(button))
            return;
        QRect room = button->style()->subElementRect(element, &option, button);
        room &= visibleRect(button);
        // The icon takes its width and 4 px from the text's room. A text of 60 px with a 16 px
        // icon needs 80: a room of 79 passes through the slack, 78 is reported.
        int needed = widestLine(button->fontMetrics(), text);
        if (!button->icon().isNull())
            needed += button->iconSize().width() + 4;
        if (needed > room.width() + kSlack)
            report(button, text,
                   QStringLiteral("text cut (needs %1 px, has %2 px)").arg(needed).arg(room.width()));
    }

    void combo(QComboBox *combo)
    {
        // A box that shortens its text itself names what it shows.
        const QVariant shown = combo->property("shownText");
        const QString text = shown.isValid() ? shown.toString() : combo->currentText();
        if (text.isEmpty())
            return;
        ++texts;
        // An editable box shows its text in a line edit, which scrolls, so a long text there is no
        // fault.
        if (combo->isEditable() || isElided(text))
            return;
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.currentText = text;
        option.subControls = QStyle::SC_All;
        // The edit field is the box without its frame and arrow, as the current style draws them;
        // the widget's full width would overstate the room.
        QRect room = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                    QStyle::SC_ComboBoxEditField, combo);
        room &= visibleRect(combo);
        int needed = combo->fontMetrics().horizontalAdvance(text);
        if (!combo->itemIcon(combo->currentIndex()).isNull())
            needed += combo->iconSize().width() + 4;
        if (needed > room.width() + kSlack)
            report(combo, text,
                   QStringLiteral("text cut (needs %1 px, has %2 px)").arg(needed).arg(room.width()));
    }

    void tabBar(QTabBar *bar)
    {
        // The style's horizontal padding is part of a tab's width, so it is added to the text. A
        // text of 50 px with 24 px of padding needs 74, and a tab of 73 px still passes.
        const int padding = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
        for (int i = 0; i < bar->count(); ++i) {
            const QString text = shownButtonText(bar->tabText(i));
            if (text.isEmpty() || !bar->isTabVisible(i))
                continue;
            ++texts;
            const int needed = bar->fontMetrics().horizontalAdvance(text) + padding;
            if (needed > bar->tabRect(i).width() + kSlack)
                report(bar, text, QStringLiteral("tab text cut"));
        }
    }

    /// Texts shown by @p widget and its visible descendants.
    static QStringList shownTexts(const QWidget *widget)
    {
        // Starts with the widget itself, since a cell widget may be a bare label. isVisibleTo asks
        // whether a child would show if the widget did, so the answer does not depend on the
        // widget being on screen.
        QStringList shown;
        QList<const QWidget *> all { widget };
        for (const QWidget *child : widget->findChildren<QWidget *>())
            all << child;
        for (const QWidget *w : all) {
            if (w != widget && !w->isVisibleTo(widget))
                continue;
            if (const auto *l = qobject_cast<const QLabel *>(w))
                shown << plainText(l->text(), l->textFormat()).trimmed();
            else if (const auto *b = qobject_cast<const QAbstractButton *>(w))
                shown << shownButtonText(b->text()).trimmed();
        }
        shown.removeAll(QString());
        return shown;
    }

    void itemView(QAbstractItemView *view)
    {
        QAbstractItemModel *model = view->model();
        if (!model)
            return;
        const QRect shown = view->viewport()->rect();
        const QFontMetrics metrics = view->fontMetrics();
        // Rows past the first 200 are not looked at, which bounds the work on a long model.
        const int rows = qMin(model->rowCount(view->rootIndex()), 200);
        const int columns = model->columnCount(view->rootIndex());
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const QModelIndex index = model->index(row, column, view->rootIndex());
                const QRect cell = view->visualRect(index);
                // Hidden cells have no valid rectangle and scrolled-out ones miss the viewport;
                // both are left out, so the result depends on the scroll position.
                if (!cell.isValid() || !cell.intersects(shown))
                    continue;
                const QString display = index.data(Qt::DisplayRole).toString();
                const QString accessible = index.data(Qt::AccessibleTextRole).toString();
                // The labels and buttons of a cell widget are measured when the walk reaches them
                // as widgets. What is checked here is that the model gives the cell a display or
                // accessible text whenever its widget shows one.
                if (QWidget *widget = view->indexWidget(index)) {
                    // Within this branch the name hides the outer one, which is the viewport's
                    // rectangle.
                    const QStringList shown = shownTexts(widget);
                    if (display.trimmed().isEmpty() && accessible.trimmed().isEmpty() && !shown.isEmpty())
                        report(view, shown.join(QLatin1Char(' ')),
                               QStringLiteral("cell %1,%2 has no text for assistive technology")
                                   .arg(row)
                                   .arg(column));
                    continue;
                }
                if (display.trimmed().isEmpty())
                    continue;
                ++texts;
                if (isElided(display))
                    continue;
                // Item text keeps the focus frame margin and one pixel clear on both sides: with a
                // margin of 2 a cell 100 px wide leaves 100 - 2 * 3 = 94.
                int room = cell.width() - 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
                // A view without an icon size of its own is taken to use 20 px for icon and gap.
                if (!index.data(Qt::DecorationRole).isNull())
                    room -= view->iconSize().isValid() ? view->iconSize().width() + 4 : 20;
                // The property is read by name because the base view class has no such getter; a
                // view without it yields false. A line break in the text also needs the
                // measurement that handles several lines.
                const bool wraps = view->property("wordWrap").toBool() || display.contains(QLatin1Char('\n'));
                const QString fault = wraps
                    ? wrappedFit(metrics, display, QRect(0, 0, room, cell.height()), 0)
                    : unwrappedFit(metrics, display, QRect(0, 0, room, cell.height()));
                // A cut cell with a tooltip is accepted, as the user can still read more there.
                if (!fault.isEmpty() && index.data(Qt::ToolTipRole).toString().isEmpty())
                    report(view, display,
                           QStringLiteral("cell %1,%2 cut (%3)").arg(row).arg(column).arg(fault));
            }
        }
    }

    /// What a cell widget needs to show its texts whole: the right edge of its widest text (an
    /// elided label's whole text is its tooltip) or of its other controls, and a small gap.
    static int cellNeed(const QWidget *cell)
    {
        // The need is the furthest right edge, not a sum of widths. A label at x 30 with a text of
        // 90 px and a button at 130, 24 px wide, give max(120, 154) + 8 = 162. An empty or picture
        // label counts with its present width.
        int need = 0;
        for (const QWidget *child : cell->findChildren<QWidget *>()) {
            if (!child->isVisibleTo(cell))
                continue;
            const int left = child->mapTo(cell, QPoint(0, 0)).x();
            if (const auto *l = qobject_cast<const QLabel *>(child)) {
                QString text = plainText(l->text(), l->textFormat()).trimmed();
                if (isElided(text) && !l->toolTip().isEmpty())
                    text = plainText(l->toolTip(), Qt::AutoText).trimmed();
                if (!text.isEmpty() && l->pixmap(Qt::ReturnByValue).isNull())
                    need = qMax(need, left + widestLine(l->fontMetrics(), text));
                else
                    need = qMax(need, left + child->width());
            } else if (qobject_cast<const QAbstractButton *>(child)) {
                need = qMax(need, left + child->width());
            }
        }
        return need + kCellGap;
    }

    /// A table that grows its columns to their texts (property "columnsFitContent") whose cell widget
    /// elides a text that the table has room for: other columns, or the width right of the last one,
    /// could give the column what its texts need.
    void tableRoom(QTableView *view)
    {
        // Views opt in through this property; without it an elided cell is no fault.
        if (!view->property("columnsFitContent").toBool())
            return;
        QAbstractItemModel *model = view->model();
        QHeaderView *header = view->horizontalHeader();
        if (!model || !header || header->isHidden())
            return;
        const int columns = model->columnCount(view->rootIndex());
        const int rows = qMin(model->rowCount(view->rootIndex()), 200);
        // Indexed by column. needs holds the larger of the title's and the cell widgets' needs,
        // elided the row and label of the shortened texts, for the report after all columns are
        // known.
        QVector<int> needs(columns, 0);
        QVector<QList<QPair<int, QLabel *>>> elided(columns);
        bool cells = false;
        for (int column = 0; column < columns; ++column) {
            if (header->isSectionHidden(column))
                continue;
            const QString title = model->headerData(column, Qt::Horizontal).toString();
            if (!title.isEmpty())
                needs[column] = header->fontMetrics().horizontalAdvance(title) + kHeaderRoom;
            for (int row = 0; row < rows; ++row) {
                QWidget *cell = view->indexWidget(model->index(row, column, view->rootIndex()));
                if (!cell || !cell->isVisible())
                    continue;
                cells = true;
                needs[column] = qMax(needs[column], cellNeed(cell));
                for (QLabel *l : cell->findChildren<QLabel *>()) {
                    if (l->isVisibleTo(cell) && isElided(plainText(l->text(), l->textFormat())))
                        elided[column] << qMakePair(row, l);
                }
            }
        }
        // Without a visible cell widget there is nothing whose elision could be judged.
        if (!cells)
            return;
        // The spare width is the free space right of the last column, negative when the columns
        // run past the viewport, plus what columns have beyond their need. A viewport of 600,
        // columns of 580 in total and one column of 200 that needs 150 give 20 + 50 = 70.
        int spare = view->viewport()->width() - header->length();
        for (int column = 0; column < columns; ++column) {
            if (!header->isSectionHidden(column))
                spare += qMax(0, header->sectionSize(column) - needs[column]);
        }
        for (int column = 0; column < columns; ++column) {
            // With 70 px to spare, a column of 100 that needs 160 lacks 60 and its elided labels
            // are reported; one that lacks 80 is not, as the table could not give it that much.
            const int missing = needs[column] - header->sectionSize(column);
            if (missing <= 0 || missing > spare)
                continue;
            for (const auto &cut : qAsConst(elided[column]))
                report(cut.second, plainText(cut.second->text(), cut.second->textFormat()),
                       QStringLiteral("cell %1,%2 elided while the table has %3 px to spare (needs %4 more)")
                           .arg(cut.first)
                           .arg(column)
                           .arg(spare)
                           .arg(missing));
        }
    }

    void menu(const QMenu *menu)
    {
        // The accessibility query takes a non-const object, hence the cast.
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(const_cast<QMenu *>(menu));
        int visible = 0;
        for (QAction *action : menu->actions()) {
            if (action->isSeparator() || !action->isVisible())
                continue;
            ++visible;
            if (action->text().trimmed().isEmpty())
                report(menu, QString(), QStringLiteral("menu entry without text"));
            else
                ++texts;
            iconContrast(menu, action);
            // The parameter hides the method's name, so the recursion into submenus has to go
            // through this.
            if (action->menu())
                this->menu(action->menu());
        }
        // Only too few children are a fault: separators are left out of the visible count but may
        // have an accessible child.
        if (face && face->childCount() < visible)
            report(menu, menu->title(),
                   QStringLiteral("menu shows %1 entries to assistive technology of %2")
                       .arg(face->childCount())
                       .arg(visible));
    }

    /// An entry's icon as faint against its menu as the dark grey ones were: below WCAG's 3:1 for
    /// graphics, the icon's drawn pixels against the menu's background (its style sheet's, which
    /// polishing puts in the palette).
    void iconContrast(const QMenu *menu, const QAction *action)
    {
        if (action->icon().isNull())
            return;
        const_cast<QMenu *>(menu)->ensurePolished();
        const double background = luminance(menu->palette().color(QPalette::Window));
        const QImage icon = action->icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
        double sum = 0;
        int drawn = 0;
        for (int y = 0; y < icon.height(); ++y) {
            for (int x = 0; x < icon.width(); ++x) {
                const QColor pixel = icon.pixelColor(x, y);
                // Pixels less than half opaque are left out, so see-through areas and soft edges
                // do not shift the average.
                if (pixel.alpha() < 128)
                    continue;
                sum += luminance(pixel);
                ++drawn;
            }
        }
        // A fully transparent icon has nothing to compare, and the average below would divide by
        // zero.
        if (drawn == 0)
            return;
        const double foreground = sum / drawn;
        // The lighter value goes on top, so the ratio is at least 1 for light and dark menus
        // alike. An icon of luminance 0.05 on a black menu gives 0.10 / 0.05 = 2 and is reported;
        // a white one gives 1.05 / 0.05 = 21.
        const double ratio = (qMax(foreground, background) + 0.05) / (qMin(foreground, background) + 0.05);
        if (ratio < 3.0)
            report(menu, action->text(),
                   QStringLiteral("menu icon contrast %1:1 against its menu").arg(ratio, 0, 'f', 1));
    }

    static double luminance(const QColor &color)
    {
        // Undoes the sRGB curve of a channel before weighting. The weights add up to 1, so black
        // gives 0 and white 1.
        auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF())
            + 0.0722 * channel(color.blueF());
    }

    /// A scroll bar shown while the content would fit whole: the area's room without bars
    /// holds the content's minimum size (its minimum height at that width, for wrapping text).
    void scrollArea(const QScrollArea *area)
    {
        // Without widgetResizable the area does not fit the content to its viewport, so the
        // minimum sizes compared below would not decide whether bars appear.
        const QWidget *content = area->widget();
        if (!content || !area->widgetResizable())
            return;
        const bool vertical = area->verticalScrollBar()->isVisible();
        const bool horizontal = area->horizontalScrollBar()->isVisible();
        if (!vertical && !horizontal)
            return;
        // This is the viewport's size as if no bar were shown. The present viewport is already
        // narrowed by the bar, which would make the bar seem to justify itself.
        const QSize room = area->maximumViewportSize();
        const QSize hint = content->minimumSizeHint();
        // A minimum set on the widget overrides the hint. For wrapping content the height also
        // depends on the width: in a room of 300x200, a minimum of 280x150 makes a bar needless,
        // unless the layout needs 220 px of height at width 300.
        const int width = content->minimumWidth() > 0 ? content->minimumWidth() : hint.width();
        int height = content->minimumHeight() > 0 ? content->minimumHeight() : hint.height();
        if (const QLayout *layout = content->layout(); layout && layout->hasHeightForWidth())
            height = qMax(height, layout->minimumHeightForWidth(room.width()));
        if (width <= room.width() && height <= room.height())
            report(area, QString(),
                   QStringLiteral("%1 scroll bar shown, but the content (at least %2x%3 px) fits %4x%5 px")
                       .arg(vertical ? QStringLiteral("vertical") : QStringLiteral("horizontal"))
                       .arg(width)
                       .arg(height)
                       .arg(room.width())
                       .arg(room.height()));
    }

    static bool isControl(const QWidget *widget)
    {
        // The kinds a user operates. name(), clipped() and showsSomething() build on this list and
        // then take out their own exceptions, so a kind added here comes under all three.
        return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QComboBox *>(widget)
            || qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
            || qobject_cast<const QAbstractSlider *>(widget)
            || qobject_cast<const QAbstractItemView *>(widget) || qobject_cast<const QTabBar *>(widget);
    }

    void name(QWidget *widget)
    {
        // Scroll bars and headers belong to their views; a combo box's line edit to the box.
        if (qobject_cast<QAbstractSlider *>(widget)
            && qobject_cast<QAbstractScrollArea *>(
                widget->parentWidget() ? widget->parentWidget()->parentWidget() : nullptr))
            return;
        if (qobject_cast<QHeaderView *>(widget) || qobject_cast<QComboBox *>(widget->parentWidget()))
            return;
        // The frame around a combo box's drop-down list is a private Qt class, so it can be
        // recognised only by its name.
        if (widget->parentWidget() && widget->parentWidget()->inherits("QComboBoxPrivateContainer"))
            return;
        if (!isControl(widget) || !widget->isEnabled())
            return;
        // The name is asked for as a screen reader would get it, so a button's text or an explicit
        // accessible name will do. The tooltip goes into the report to help find a nameless
        // control.
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
        if (!face || face->text(QAccessible::Name).trimmed().isEmpty())
            report(widget, widget->toolTip(), QStringLiteral("enabled control without an accessible name"));
    }

    /// A control that its parent or window shows only in part (item views and tab bars scroll).
    void clipped(const QWidget *widget)
    {
        if (!isControl(widget) || qobject_cast<const QAbstractItemView *>(widget)
            || qobject_cast<const QTabBar *>(widget) || qobject_cast<const QAbstractSlider *>(widget))
            return;
        // The enclosure pictures lay slot buttons over images with see-through margins, placed
        // to the pixel: their geometry overlaps the frame by design, their drawing does not.
        for (const QWidget *w = widget; w && !w->isWindow(); w = w->parentWidget()) {
            // Matched by class name, for the control itself and its ancestors up to the window.
            // Renaming that class would end the exemption.
            if (w->inherits("EnclosurePicture"))
                return;
        }
        // There is no slack here: one hidden pixel row or column is enough for a report.
        const QRect shown = visibleRect(widget);
        if (shown == widget->rect())
            return;
        const auto *button = qobject_cast<const QAbstractButton *>(widget);
        report(widget, button ? shownButtonText(button->text()) : widget->accessibleName(),
               QStringLiteral("control cut by its parent or window (%1x%2 of %3x%4 px shown)")
                   .arg(shown.width())
                   .arg(shown.height())
                   .arg(widget->width())
                   .arg(widget->height()));
    }

    /// Text-bearing and control widgets, the ones whose overlap a user would notice.
    static bool showsSomething(const QWidget *widget)
    {
        if (const auto *l = qobject_cast<const QLabel *>(widget))
            return !l->text().trimmed().isEmpty();
        return isControl(widget) && !qobject_cast<const QAbstractSlider *>(widget);
    }

    // Narrower than showsSomething(): item views, spin boxes, tab bars and icon-only buttons show
    // something but no text. overlaps() uses the difference to pass over pairs in which neither
    // has text.
    static bool showsText(const QWidget *widget)
    {
        if (const auto *l = qobject_cast<const QLabel *>(widget))
            return !l->text().trimmed().isEmpty();
        if (const auto *b = qobject_cast<const QAbstractButton *>(widget))
            return !b->text().trimmed().isEmpty();
        return qobject_cast<const QComboBox *>(widget) || qobject_cast<const QLineEdit *>(widget);
    }

    void overlaps(const QWidget *parent)
    {
        // Only direct children of one parent are compared, because their geometry shares that
        // parent's coordinates. Child windows are left out, as theirs is on the screen.
        QList<const QWidget *> shown;
        for (QObject *object : parent->children()) {
            auto *child = qobject_cast<QWidget *>(object);
            if (child && !child->isWindow() && child->isVisible() && showsSomething(child))
                shown << child;
        }
        for (int i = 0; i < shown.size(); ++i) {
            for (int j = i + 1; j < shown.size(); ++j) {
                // Pictures laid over pictures (slot buttons over an enclosure) are meant to overlap.
                if (!showsText(shown[i]) && !showsText(shown[j]))
                    continue;
                const QRect both = shown[i]->geometry() & shown[j]->geometry();
                // The overlap must exceed 2 px both ways: 3x3 is reported, a strip of 100x2 is
                // not.
                if (both.width() > 2 && both.height() > 2)
                    report(
                        shown[i], QStringLiteral("overlaps %1").arg(describe(shown[j])),
                        QStringLiteral("siblings overlap by %1x%2 px").arg(both.width()).arg(both.height()));
            }
        }
    }

    void window(QWidget *window)
    {
        if (!qobject_cast<QDialog *>(window))
            return;
        // Qt uses a window's title as its accessible name when no other is set, so an empty name
        // means that the dialog has neither.
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(window);
        if (!face || face->text(QAccessible::Name).trimmed().isEmpty())
            report(window, QString(), QStringLiteral("dialog without a title"));
    }

    void walk(QWidget *root)
    {
        if (root->isWindow())
            window(root);
        QList<QWidget *> all { root };
        all += root->findChildren<QWidget *>();
        for (QWidget *widget : qAsConst(all)) {
            // Dialogs and popups owned by a widget below the root are windows of their own; they
            // are covered by an inspection with them as the root.
            if (!widget->isVisible() || (widget != root && widget->isWindow()))
                continue;
            if (visibleRect(widget).isEmpty())
                continue;
            if (auto *l = qobject_cast<QLabel *>(widget))
                label(l);
            else if (auto *b = qobject_cast<QAbstractButton *>(widget))
                button(b);
            else if (auto *c = qobject_cast<QComboBox *>(widget))
                combo(c);
            else if (auto *t = qobject_cast<QTabBar *>(widget))
                tabBar(t);
            // Separate tests rather than a chain, because the types overlap: a table view is also
            // an item view and gets both checks.
            if (auto *v = qobject_cast<QAbstractItemView *>(widget))
                itemView(v);
            if (auto *t = qobject_cast<QTableView *>(widget))
                tableRoom(t);
            if (auto *s = qobject_cast<QScrollArea *>(widget))
                scrollArea(s);
            if (auto *m = qobject_cast<QMenu *>(widget))
                menu(m);
            // A button's menu is a window and usually closed, so the tests above would pass over
            // it; its entries can be checked without opening it.
            if (auto *b = qobject_cast<QPushButton *>(widget); b && b->menu())
                menu(b->menu());
            name(widget);
            clipped(widget);
            overlaps(widget);
        }
    }
};

} // namespace

QString describe(const QWidget *widget)
{
    QStringList parts;
    // Climbs to the window and stops there. At most four parts are kept, with "…" in front when
    // more lie above, as in "QDialog#setup/QWidget/QPushButton#ok" for a short path.
    for (const QWidget *w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        QString part = QString::fromLatin1(w->metaObject()->className());
        if (!w->objectName().isEmpty())
            part += QLatin1Char('#') + w->objectName();
        parts.prepend(part);
        if (parts.size() >= 4 && !w->isWindow()) {
            parts.prepend(QStringLiteral("…"));
            break;
        }
    }
    return parts.join(QLatin1Char('/'));
}

Findings inspect(QWidget *root)
{
    // A new walker for each call, so neither the duplicates nor the count carry over. A hidden
    // root gives no texts and at most the finding about a dialog's title.
    Walker walker;
    walker.walk(root);
    return { walker.problems, walker.texts };
}

} // namespace LookInspector
