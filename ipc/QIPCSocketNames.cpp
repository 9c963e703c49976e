#include "QIPCSocketNames.h"

#include <QLatin1String>
#include <QRandomGenerator>

#include <algorithm>

namespace {
const QLatin1String Prefix("qipc-");
const QLatin1String Suffix(".key");

bool isDigits(const QStringRef &text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}

bool isTag(const QStringRef &text)
{
    return !text.isEmpty() && text.size() <= QIPCSocketNames::MaxTagLength
        && std::all_of(text.begin(), text.end(), [](QChar c) {
               return (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                   || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
           });
}
} // namespace

namespace QIPCSocketNames {

QString userSocketName(uid_t uid, const QString &tag)
{
    QString name = Prefix + QString::number(quint64(uid));
    if (!tag.isEmpty())
        name += QLatin1Char('-') + tag;
    return name + Suffix;
}

bool uidOfSocketName(const QString &name, uid_t *uid)
{
    if (!name.startsWith(Prefix) || !name.endsWith(Suffix))
        return false;
    const QStringRef middle = name.midRef(Prefix.size(), name.size() - Prefix.size() - Suffix.size());
    const int dash = middle.indexOf(QLatin1Char('-'));
    const QStringRef digits = dash < 0 ? middle : middle.left(dash);
    // As userSocketName() writes them: digits with no sign, space or leading zero, then an optional
    // "-" and a tag of lower-case letters and digits.
    if (!isDigits(digits) || (digits.size() > 1 && digits.startsWith(QLatin1Char('0'))))
        return false;
    if (dash >= 0 && !isTag(middle.mid(dash + 1)))
        return false;
    bool ok = false;
    const quint64 value = digits.toULongLong(&ok);
    if (!ok || value >= quint64(uid_t(-1)))
        return false;
    if (uid)
        *uid = uid_t(value);
    return true;
}

QString newSocketPath(uid_t uid)
{
    // 64 bits from the system's generator: a name another user cannot guess and bind first.
    const QString tag
        = QStringLiteral("%1").arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'));
    return QLatin1String(DefaultFolder) + QLatin1Char('/') + userSocketName(uid, tag);
}

} // namespace QIPCSocketNames
