/*
 * Orders version strings by three separate rules, each cutting its text into parts, reading them
 * as numbers and reducing the outcome to -1, 0 or 1. A part that does not parse counts as zero
 * instead of failing, so garbage compares equal to "0". Only dotted() has a further result,
 * kIncomparable, which callers must handle apart from "older".
 */
#include "VersionRules.h"

#include <QRegularExpression>
#include <QStringList>

namespace VersionRules {
namespace {

int toIntOrZero(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

double toDecimalOrZero(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : 0.0;
}

int sign(long long difference)
{
    return difference < 0 ? -1 : (difference > 0 ? 1 : 0);
}

// A note after a blank ("1.3.1 (beta)") is not part of the version.
QString withoutNote(const QString &version)
{
    const int note = version.indexOf(QLatin1String(" ("));
    return note >= 0 ? version.left(note) : version;
}

} // namespace

int dotted(QString a, QString b)
{
    a = withoutNote(a);
    b = withoutNote(b);
    int pending = 0;
    for (;;) {
        const int dotA = a.indexOf(QLatin1Char('.'));
        const int dotB = b.indexOf(QLatin1Char('.'));
        if (dotA >= 0 && dotB >= 0) {
            // The first difference is held back, not returned, because the component counts may
            // still differ: "2.0.1" against "1.0" sets 1 here, then ends as kIncomparable.
            if (pending == 0)
                pending = sign(static_cast<long long>(toIntOrZero(a.left(dotA))) - toIntOrZero(b.left(dotB)));
            a.remove(0, dotA + 1);
            b.remove(0, dotB + 1);
            continue;
        }
        if (dotA < 0 && dotB < 0) {
            if (pending != 0)
                return pending;
            return sign(static_cast<long long>(toIntOrZero(a)) - toIntOrZero(b));
        }
        // Different numbers of components cannot be ordered, even when an earlier
        // component already differed.
        return kIncomparable;
    }
}

int raidController(QString a, QString b)
{
    QStringList partsA = a.split(QLatin1Char('-'));
    QStringList partsB = b.split(QLatin1Char('-'));
    // Read as a decimal, unlike in dotted(): "1.9" is newer than "1.10", and "1.1" equals "1.10".
    const double firstA = toDecimalOrZero(partsA.first());
    const double firstB = toDecimalOrZero(partsB.first());
    if (firstA > firstB)
        return 1;
    if (firstA < firstB)
        return -1;

    // Only exactly two parts count as having a build; "1.05" is older than "1.05-102".
    const bool buildA = partsA.size() == 2;
    const bool buildB = partsB.size() == 2;
    if (!buildA)
        return buildB ? -1 : 0;
    if (!buildB)
        return 1;

    // A two-character build "XY" is written short for "X0Y".
    for (QString *build : { &partsA[1], &partsB[1] }) {
        // "12" becomes "102" and so ranks above "101"; unpadded, it would rank below.
        if (build->size() == 2)
            build->insert(1, QLatin1Char('0'));
    }
    return sign(static_cast<long long>(toIntOrZero(partsA[1])) - toIntOrZero(partsB[1]));
}

int buildNumber(const QString &a, const QString &b)
{
    const int numberA = toIntOrZero(a.left(4));
    const int numberB = toIntOrZero(b.left(4));
    if (numberA != numberB)
        return numberA < numberB ? -1 : 1;

    // The letter after the number orders builds of one day; compared as signed bytes.
    auto letter = [](const QString &build) -> signed char {
        // No letter counts as 0, so "0913" is older than "0913b" (0 against 98).
        if (build.size() < 5 || build.at(4).unicode() > 0xFF)
            return 0;
        return static_cast<signed char>(build.at(4).toLatin1());
    };
    return sign(static_cast<int>(letter(a)) - static_cast<int>(letter(b)));
}

bool isNumbersAndDots(const QString &text)
{
    // Built once, on the first call; C++ guards the initialisation of a function's static against
    // concurrent callers.
    static const QRegularExpression pattern(QStringLiteral("^[0-9]+(\\.[0-9]+)*$"));
    return pattern.match(text).hasMatch();
}

} // namespace VersionRules
