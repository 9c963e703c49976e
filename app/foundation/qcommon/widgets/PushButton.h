#pragma once

#include <QPushButton>

namespace Qcommon {

/**
 * The push button of every page and dialog: style presets and image setters that
 * each build the button's whole style sheet (and fix its size and focus), and an
 * optional pointing-hand cursor while the mouse is over an enabled button.
 * A button without text that has no accessible name of its own is named by its
 * tooltip, so assistive technology reads what the picture shows.
 */
class PushButton : public QPushButton
{
    Q_OBJECT

public:
    explicit PushButton(QWidget *parent = nullptr);
    PushButton(const QString &text, QWidget *parent = nullptr);

    /// Written directly by the code that makes the button.
    bool handCursorOnHover = false;

    void KAVOStyle();
    void KAVOStyle2();
    void KAVOStyle3();
    void KAVOStyleTransparent();
    void KAVOStyleTransparentBold();
    void KAVOStyleTransparentBoldEx();
    void KAVOStyleTransparentNormal();
    void KAVOStyleTransparentNormalEx();
    void StaticStyle();

    void KAVOStyleMain(const QString &normal, const QString &hover, const QString &disabled);
    void KAVOStyleMainNoBorder(const QString &normal, const QString &hover, const QString &disabled);

    void setImage(const QString &normal, const QString &hover = QString(),
                  const QString &disabled = QString());
    void setImage(const QString &normal, const QSize &size, const QString &hover = QString(),
                  const QString &disabled = QString());
    void setImage2(const QString &normal, const QString &hover = QString(),
                   const QString &disabled = QString(), const QString &pressed = QString());
    void setImage2(const QString &normal, const QSize &size, const QString &hover = QString(),
                   const QString &disabled = QString(), const QString &pressed = QString());
    void setImageKeep(const QString &normal, const QSize &size, const QString &hover = QString(),
                      const QString &disabled = QString());
    void setImageKeep(const QString &normal, const QSize &iconSize, const QSize &buttonSize,
                      const QString &hover = QString(), const QString &disabled = QString());
    void setStretchImage(const QString &normal, int leftWidth, int rightWidth,
                         const QString &hover = QString(), const QString &disabled = QString(),
                         const QString &pressed = QString());

    /// True while the button shows the pointing-hand cursor.
    bool isCursorSet() const { return m_cursorSet; }

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void applyTextPreset(const QString &sheet, int minimumHeight);
    void applyImageSheet(QString sheet, const QSize &fixedSize);
    static QSize imagePixelSize(const QString &path);
    void restoreCursor();

    bool m_cursorSet = false;
    /// The accessible name last taken from the tooltip (an image button speaks its tooltip).
    QString m_nameFromToolTip;
};

} // namespace Qcommon
