/*
 * Steers Qt's rich text detection: plain text with tags is escaped, markup gets a span to be
 * recognised.
 */
#include "PlainText.h"

#include <QTextDocument>

namespace Qcommon {

QString plainToolTip(const QString &text)
{
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

QString richText(const QString &markup)
{
    return markup.isEmpty() ? markup : QStringLiteral("<span>%1</span>").arg(markup);
}

} // namespace Qcommon
