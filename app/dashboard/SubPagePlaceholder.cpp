/*
 * A plain page with one translated heading, which is set on construction and again on each
 * language update.
 */
#include "SubPagePlaceholder.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>

SubPagePlaceholder::SubPagePlaceholder(const char *heading, QWidget *parent)
    : QWidget(parent)
    , m_heading(heading)
{
    m_label = new QLabel(this);
    m_label->setStyleSheet(QStringLiteral("font-size: 18px;font-weight: bold;color: white"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->addWidget(m_label);
    // Takes up the spare height, which keeps the heading at the top.
    layout->addStretch();
    updateLanguage();
}

QString SubPagePlaceholder::heading() const
{
    return m_label->text();
}

void SubPagePlaceholder::updateLanguage()
{
    // Translates from the untranslated source text each time; the label's current text would not
    // be found as a key after a first translation.
    m_label->setText(QCoreApplication::translate("MainPage", m_heading));
}
