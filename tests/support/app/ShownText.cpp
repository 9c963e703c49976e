/*
 * Reads back what a label displays, passing its text through an HTML fragment only when the label
 * itself would render it as rich text.
 */
#include "ShownText.h"

#include <QLabel>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace halvdesk::test {

QString shownText(const QLabel *label)
{
    const QString text = label->text();
    const bool rich = label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    return rich ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

} // namespace halvdesk::test
