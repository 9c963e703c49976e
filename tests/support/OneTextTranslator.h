#pragma once

#include <QTranslator>

namespace halvdesk::test {

/**
 * Translates one source text into @p text (a language's longer wording), leaves every other
 * text as written; an empty @p text translates nothing. Install it before the widget is built.
 */
class OneTextTranslator : public QTranslator
{
public:
    OneTextTranslator(const char *source, const QString &text)
        : m_source(source)
        , m_text(text)
    {
    }

    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return qstrcmp(source, m_source) == 0 ? m_text : QString();
    }

private:
    const char *m_source;
    QString m_text;
};

} // namespace halvdesk::test
