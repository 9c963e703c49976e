#include "PlainText.h"

#include <QTextDocument>

namespace Qcommon {

QString plainToolTip(const QString &text)
{
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

} // namespace Qcommon
