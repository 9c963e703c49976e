// Capacity texts and version comparison.
#include "RuriRerUtils.h"
#include "SizeUnits.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
struct SizeStep
{
    SizeUnits::Unit unit;
    double divisor;
};
const SizeStep kSizeSteps[] = { { SizeUnits::Unit::KB, 1e3 },
                                { SizeUnits::Unit::MB, 1e6 },
                                { SizeUnits::Unit::GB, 1e9 },
                                { SizeUnits::Unit::TB, 1e12 } };

/// Adds one to the last digit of @p digits, carrying over '9's and skipping the point.
QString roundUpLastDigit(QString digits)
{
    for (int i = digits.size() - 1; i >= 0; --i) {
        const QChar c = digits.at(i);
        if (c == QLatin1Char('.'))
            continue;
        if (c != QLatin1Char('9')) {
            digits[i] = QChar(c.unicode() + 1);
            return digits;
        }
        digits[i] = QLatin1Char('0');
    }
    return QLatin1Char('1') + digits;
}

/// Three significant digits of @p quotient (below 1000), rounded up only for a following 6-9.
QString threeSignificantDigits(double quotient)
{
    const QString full = QString::number(quotient, 'f', 3);
    int keep = 3;
    if (full.left(3).contains(QLatin1Char('.')))
        keep = 4;
    QString kept = full.left(keep);
    const QChar next = full.size() > keep ? full.at(keep) : QChar();
    if (next >= QLatin1Char('6') && next <= QLatin1Char('9'))
        kept = roundUpLastDigit(kept);
    return kept;
}
} // namespace

QString SizeUnits::name(Unit unit)
{
    switch (unit) {
    case Unit::KB:
        return QCoreApplication::translate("RuriRerUtils", "KB", "size unit: 1000 bytes");
    case Unit::MB:
        return QCoreApplication::translate("RuriRerUtils", "MB", "size unit: 1000 KB");
    case Unit::GB:
        return QCoreApplication::translate("RuriRerUtils", "GB", "size unit: 1000 MB");
    case Unit::TB:
        return QCoreApplication::translate("RuriRerUtils", "TB", "size unit: 1000 GB");
    }
    return {};
}

QString SizeUnits::text(const QString &number, Unit unit)
{
    return number + QLatin1Char(' ') + name(unit);
}

void RuriRerUtils::getShortSizeString(QString &value, QString &unit, long long bytes, bool atLeastOneKB) const
{
    if (bytes < 0)
        bytes = 0;
    const int digits = QString::number(bytes).size();
    if (digits <= 3) {
        if (atLeastOneKB) {
            unit = SizeUnits::name(SizeUnits::Unit::KB);
            value = bytes > 0 ? QStringLiteral("1") : QStringLiteral("0");
        } else {
            unit = bytes < 2 ? QObject::tr("Byte") : QObject::tr("Bytes");
            value = QString::number(bytes);
        }
        return;
    }
    if (digits >= 15) {
        unit = SizeUnits::name(SizeUnits::Unit::TB);
        value = QString::number(double(bytes) / 1e12, 'f', 2);
        return;
    }
    int index = digits >= 13 ? 3 : digits >= 10 ? 2 : digits >= 7 ? 1 : 0;
    double quotient = double(bytes) / kSizeSteps[index].divisor;
    // A count just under a unit boundary (999,999,999 bytes) formats as
    // 1000.000: it belongs to the next unit, not to "100".
    if (QString::number(quotient, 'f', 3).size() > 7 && index < 3) {
        ++index;
        quotient = double(bytes) / kSizeSteps[index].divisor;
    }
    unit = SizeUnits::name(kSizeSteps[index].unit);
    value = threeSignificantDigits(quotient);
}

int RuriRerUtils::getCapacityInGB(bool inSectors, unsigned long value, QString &text) const
{
    const float count = float(value);
    const float gigabytes = inSectors ? count * 512.0f / 1e9f : count * 33554432.0f / 1e9f;
    if (gigabytes >= 1000.0f)
        text = SizeUnits::text(QString::asprintf("%.2f", double(gigabytes / 1000.0f)), SizeUnits::Unit::TB);
    else
        text = SizeUnits::text(QString::asprintf("%.2f", double(gigabytes)), SizeUnits::Unit::GB);
    return text.size();
}

int RuriRerUtils::versionCmp(const QString &first, const QString &second) const
{
    if (first.isEmpty())
        return -1;
    if (second.isEmpty())
        return 1;
    if (first == second)
        return 0;
    const QStringList a = first.split(QLatin1Char('.'));
    const QStringList b = second.split(QLatin1Char('.'));
    const int parts = qMax(a.size(), b.size());
    for (int i = 0; i < parts; ++i) {
        // A missing or non-numeric component counts as 0, so 1.0 equals 1.0.0.
        const qulonglong x = a.value(i).toULongLong();
        const qulonglong y = b.value(i).toULongLong();
        if (x != y)
            return x > y ? 1 : -1;
    }
    return 0;
}

QString RuriRerUtils::getFWVersion(unsigned short productId, const QString &jmb393, const QString &jms576,
                                   const QString &jms576b, const QString &jms562, const QString &jms580,
                                   const QString &controllerImage) const
{
    struct Component
    {
        _FW_FILE_TYPE_ kind;
        QString version;
        bool required;
    };
    QList<Component> wanted;
    switch (productId) {
    case 0x0013:
    case 0x0014:
        wanted = { { FW_FILE_JMB393, jmb393, true }, { FW_FILE_JMS576, jms576, true } };
        break;
    case 0xE014:
    case 0xE015:
        wanted = { { FW_FILE_JMB393, jmb393, true }, { FW_FILE_JMS576B, jms576b, true } };
        break;
    case 0x0012:
        wanted = { { FW_FILE_JMS562, jms562, true }, { FW_FILE_JMS580, jms580, true } };
        break;
    case 0xE013:
        wanted = { { FW_FILE_JMS562, jms562, true }, { FW_FILE_JMS580B, jms580, true } };
        break;
    case 0x0100:
    case 0x0101:
        wanted = { { FW_FILE_JMS562, jms562, true } };
        break;
    case 0x0200:
    case 0x0201:
    case 0x0202:
    case 0x0203:
        wanted = { { FW_FILE_CONTROLLER_IMAGE, controllerImage, false } };
        break;
    default:
        return {};
    }
    for (const Component &component : qAsConst(wanted)) {
        if (component.required && component.version.isEmpty())
            return {};
    }
    const RuriRerUtilsServices *services = RuriRerUtilsServices::instance();
    const QVector<FIRMWARE> releases = services->firmwareReleases(getProductName(productId));
    for (const FIRMWARE &release : releases) {
        bool matches = true;
        for (const auto &component : qAsConst(wanted)) {
            if (services->compareFirmwareVersions(release.componentVersions.value(component.kind),
                                                  component.version, component.kind)
                != 0) {
                matches = false;
                break;
            }
        }
        if (matches)
            return release.version;
    }
    return {};
}
