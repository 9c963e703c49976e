/*
 * Builds a frameless start-up window over a background pixmap, whose first show starts a timer
 * that emits shownLongEnough and then either rejects the dialog or, when told to stay, just stops
 * itself.
 */
#include "Splash.h"

#include "HalvdeskResources.h"

#include <QLabel>
#include <QMovie>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

Splash::Splash(QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint)
{
    Qcommon::initResources();
    setObjectName(QStringLiteral("Splash"));
    setWindowTitle(QStringLiteral("Zelk Halvenor"));
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(700, 353);

    auto *animation = new QLabel(this);
    m_movie = new QMovie(QStringLiteral(":/images/raidicon_animation.gif"), QByteArray(), this);
    animation->setMovie(m_movie);
    m_movie->start();

    auto *slogan = new QLabel(tr("Protect your data, expand your storage"), this);
    slogan->setStyleSheet(QStringLiteral("font-size: 20px;color: #CCE0EE;background: transparent"));
    slogan->setAlignment(Qt::AlignCenter);
    slogan->setWordWrap(true);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 40, 0, 0);
    column->setSpacing(0);
    column->addWidget(animation, 0, Qt::AlignHCenter);
    column->addSpacing(56);
    column->addWidget(slogan);
    column->addStretch();
}

void Splash::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A later show finds the timer already made and returns here, so the 3000 ms are counted from
    // the first show and not started again.
    if (m_timer)
        return;
    m_timer = new QTimer(this);
    m_timer->setInterval(kCloseMs);
    connect(m_timer, &QTimer::timeout, this, [this] {
        emit shownLongEnough();
        if (m_closesItself) {
            closeUI();
            return;
        }
        // A QTimer repeats by default; without this stop a splash that stays open would report its
        // time again every 3000 ms.
        m_timer->stop();
    });
    m_timer->start();
}

void Splash::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), QPixmap(QStringLiteral(":/images/intro_bg.png")));
    // Ended before the base class runs, because a widget can have one active painter at a time.
    painter.end();
    QDialog::paintEvent(event);
}

void Splash::closeUI()
{
    reject();
}
