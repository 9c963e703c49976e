#pragma once

#include <QDialog>

class QMovie;
class QTimer;

/// The start-up splash: an animated picture and the slogan; closes itself 3 s after it is shown.
class Splash : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kCloseMs = 3000;

    explicit Splash(QWidget *parent = nullptr);

    /// The close timer, made at the first show (null before).
    QTimer *closeTimer() const { return m_timer; }
    QMovie *movie() const { return m_movie; }

public slots:
    void closeUI();

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QMovie *m_movie = nullptr;
    QTimer *m_timer = nullptr;
};
