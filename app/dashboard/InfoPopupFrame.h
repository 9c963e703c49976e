#pragma once

#include <QDialog>
#include <QList>
#include <QMargins>
#include <QVector>

class EnclosureClaim;
class QBoxLayout;
class QFormLayout;
class QLabel;

namespace Qcommon {
class PushButton;
}

/**
 * What the disk and enclosure pop-ups share: a frameless translucent pop-up
 * with a close button, a bold title and a form of caption and value rows,
 * painted as a dark panel with an arrow on one edge. Only the rows shown take
 * room in the form.
 */
class InfoPopupFrame : public QDialog
{
    Q_OBJECT

public:
    enum class Arrow { Top, Left };

    /// @p formSpacing: pixels between a caption and its value.
    InfoPopupFrame(Arrow arrow, int formSpacing, QWidget *parent);

    QLabel *titleLabel() const { return m_title; }
    /// The pixels the pop-up covers: its panel and its arrow.
    QRegion shape() const;

signals:
    /// The close button hid the pop-up.
    void hideTooltip();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    /// A caption or plain value label in the pop-up's 13-pixel white.
    QLabel *makeLabel(const QString &text = QString());
    /// A value widget holding @p icon, 5 pixels and @p value.
    QWidget *iconRow(QWidget *icon, QWidget *value);
    /**
     * Adds the next row of the form: @p caption beside @p field; @p values are the
     * widgets shown and hidden with the caption. Rows are numbered from 0 in order.
     */
    void addRow(QLabel *caption, QWidget *field, const QList<QWidget *> &values);
    void setRowVisible(int row, bool visible);
    bool isRowVisible(int row) const;
    /**
     * Lays the pop-up out: @p topGap pixels, the close button's row, then the title
     * and the form inside @p contentMargins with @p titleGap pixels between them.
     */
    void layOut(int topGap, const QMargins &contentMargins, int titleGap);
    /// Puts the rows shown into the form and shows the pop-up at @p pos.
    void showRowsAt(const QPoint &pos);
    Qcommon::PushButton *closeButton() const { return m_close; }
    /// The pop-up shows enclosure @p deviceId: it closes as that enclosure leaves (gone, or another device
    /// under its id), as a guarded dialog does.
    void followEnclosure(const QString &deviceId);
    /// Whether the enclosure shown is still connected; when not, the pop-up closes: a link of it opens
    /// nothing for an enclosure that is gone.
    bool enclosureStillHere();
    void hideEvent(QHideEvent *event) override;

private slots:
    void hideUI();

private:
    struct Row
    {
        QLabel *caption = nullptr;
        QWidget *field = nullptr;
        QList<QWidget *> values;
    };

    Arrow m_arrow;
    QFormLayout *m_form = nullptr;
    QVector<Row> m_rows;
    QLabel *m_title = nullptr;
    Qcommon::PushButton *m_close = nullptr;
    EnclosureClaim *m_enclosure = nullptr;
};
