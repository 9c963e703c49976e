#pragma once

#include <QDialog>
#include <QPoint>

class QHBoxLayout;
class QLabel;

/**
 * The frame of the disks' dialogs: frameless and dark, a 28-pixel header band
 * with the centred title that drags the dialog, centred over the main window
 * when shown.
 */
class DiskDialogFrame : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kHeaderHeight = 28;

    bool isDragging() const { return m_dragging; }
    QLabel *titleLabel() const { return m_title; }

protected:
    DiskDialogFrame(const QString &objectName, QWidget *parent);

    /// The header row holding the title label, for the owner's layout.
    QHBoxLayout *buildHeader(const QString &title);

    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QLabel *m_title = nullptr;
    bool m_dragging = false;
    QPoint m_lastPosition;
};
