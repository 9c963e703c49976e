#pragma once

#include <QComboBox>
#include <QWidget>

/// A combo box that reports its list opening and closing.
class ComboBox : public QComboBox
{
    Q_OBJECT

public:
    using QComboBox::QComboBox;

    void showPopup() override;
    void hidePopup() override;

signals:
    void signalPopupShown();
    void signalPopupHidden();
};

/// A blank page as wide as the main window's page area.
class EmptyPage : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *event) override;
};
