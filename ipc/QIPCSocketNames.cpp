#include "QIPCSocketNames.h"

#include <QLatin1String>

namespace {
const QLatin1String Prefix("qipc-");
const QLatin1String Suffix(".key");
} // namespace

namespace QIPCSocketNames {

QString userSocketName(uid_t uid)
{
    return Prefix + QString::number(quint64(uid)) + Suffix;
}

bool uidOfSocketName(const QString &name, uid_t *uid)
{
    if (!name.startsWith(Prefix) || !name.endsWith(Suffix))
        return false;
    const QStringRef digits = name.midRef(Prefix.size(), name.size() - Prefix.size() - Suffix.size());
    // Digits only, as userSocketName() writes them: no sign, space or leading zero.
    if (digits.isEmpty() || (digits.size() > 1 && digits.startsWith(QLatin1Char('0'))))
        return false;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    bool ok = false;
    const quint64 value = digits.toULongLong(&ok);
    if (!ok || value >= quint64(uid_t(-1)))
        return false;
    if (uid)
        *uid = uid_t(value);
    return true;
}

QString defaultSocketPath(uid_t uid)
{
    return QLatin1String(DefaultFolder) + QLatin1Char('/') + userSocketName(uid);
}

} // namespace QIPCSocketNames
