/*
 * Sorts a disk into a numeric controller family, then reads its raw attributes by that family's
 * rules. CheckSsdSupport() runs first: it sets the SSD flag from the model text, takes the first
 * family that matches and stores the result in the info record. applyAttributes() then reads the
 * stored family, variant and legacy flag to decide what an attribute id means and which unit its
 * raw value has. Some family tests also write the variant or the table name when they match, so
 * they take a mutable record and the order in which they run matters.
 */
#include "smart.h"

#include <initializer_list>

namespace {

using Info = QDiskSMARTInfo;

/// The first attributes carry exactly these ids, in this order.
bool startsWithIds(const Info &info, std::initializer_list<int> ids)
{
    // The size check keeps at() in range below. Attributes after the listed ids are ignored, so
    // this is a prefix match and not a full comparison.
    if (info.attrs.size() < int(ids.size()))
        return false;
    int i = 0;
    for (int id : ids) {
        if (info.attrs.at(i++).attrID != id)
            return false;
    }
    return true;
}

bool startsWithAny(const QString &text, std::initializer_list<const char *> prefixes)
{
    for (const char *prefix : prefixes) {
        if (text.startsWith(QLatin1String(prefix)))
            return true;
    }
    return false;
}

bool containsAny(const QString &text, std::initializer_list<const char *> parts)
{
    for (const char *part : parts) {
        if (text.contains(QLatin1String(part)))
            return true;
    }
    return false;
}

int count(const Info &info)
{
    return info.attrs.size();
}

// Keeps the low 32 bits and reads them as signed: raw 0x100000005 gives 5, and 0xFFFFFFFF gives
// -1. Anything stored in the upper bits is dropped.
int raw32(const Info::AttrInfo &a)
{
    return int(qint32(quint32(quint64(a.rawValue) & 0xffffffffu)));
}

// Divides the whole raw value, not just its low 32 bits, and drops the remainder: with divisor
// 2097152, raw 4194304 gives 2 and raw 2097151 gives 0.
int perGiB(const Info::AttrInfo &a, qint64 divisor)
{
    return int(a.rawValue / divisor);
}

// The factor is 1/32 and the fraction is cut off, so raw 100 gives 3. Unlike raw32(a) / 32, this
// scales the full raw value.
int times32th(const Info::AttrInfo &a)
{
    return int(double(a.rawValue) * 0.03125);
}

// A value above 100 cannot be a percentage, so the earlier figure stays. When several attributes
// of one disk lead here, such as 179 and 180 for family 6, the last usable one wins.
void life(Info &info, const Info::AttrInfo &a)
{
    if (a.value <= 100)
        info.lifeLeftPercent = a.value;
}

// Indexed by the family codes that CheckSsdSupport() assigns, so entries must not be moved or
// removed. Codes may share a text: 9 and 14 both give "oz".
const char *const VendorCodes[20] = { "",   "",   "mt", "ix", "jm", "il", "sg", "sf", "mi", "oz",
                                      "st", "wd", "px", "sd", "oz", "to", "co", "ki", "m2", "nv" };

} // namespace

QString SMART::vendorCode(int family)
{
    // Family 20 lies past the table: bounds-checked rather than read beyond it.
    if (family < 0 || family >= 20)
        return QString();
    return QString::fromLatin1(VendorCodes[family]);
}

// Judges by the model text alone and is case-sensitive. It runs before the family tests because
// several of them require isSsd to be set already.
bool SMART::isSSDOld(Info &info)
{
    return startsWithAny(info.model, { "OCZ", "SPCC", "PATRIOT", "PHOTOFAST", "STT_FTM", "Super Talent" })
        || containsAny(info.model, { "Solid", "SSD", "SiliconHardDisk" });
}

// The count of exactly one is tested first, which also makes first() valid. After that either the
// id or the model name is enough.
bool SMART::isSSDMtron(Info &info)
{
    return count(info) == 1
        && (info.attrs.first().attrID == 187 || info.model.startsWith(QLatin1String("MTRON")));
}

// The ids are compared in list order, not sorted: 12 must come before 9 for this pattern to match.
bool SMART::isSSDJMicron60x(Info &info)
{
    return startsWithIds(info, { 12, 9, 194, 229, 232, 233 });
}

bool SMART::isSSDJMicron61x(Info &info)
{
    return startsWithIds(info, { 1, 2, 3, 5, 7, 8, 9, 10, 12, 168, 175, 192, 194 });
}

bool SMART::isSSDIndlinx(Info &info)
{
    return startsWithIds(info, { 1, 9, 12, 184, 195, 196 });
}

// The minimum of eight applies to the model name too. The seven-id pattern ending in 225 therefore
// needs at least one more attribute after it.
bool SMART::isSSDIntel(Info &info)
{
    if (count(info) < 8)
        return false;
    return info.model.contains(QLatin1String("INTEL"))
        || startsWithIds(info, { 3, 4, 5, 9, 12, 192, 232, 233 })
        || startsWithIds(info, { 3, 4, 5, 9, 12, 192, 225 })
        || startsWithIds(info, { 3, 4, 5, 9, 12, 170, 171, 172 });
}

bool SMART::isSSDSamsung(Info &info)
{
    if (count(info) < 10)
        return false;
    // A match by name returns before the id patterns, so such a disk does not get variant 3 here
    // even if its ids would fit the next pattern.
    if (info.isSsd && containsAny(info.model, { "SAMSUNG", "MZ-" }))
        return true;
    if (startsWithIds(info, { 5, 9, 12, 170, 171, 172, 173, 174, 178, 180 })) {
        // Variant 3 makes applyAttributes() take attributes 241 and 242 as they stand instead of
        // dividing them by 2097152.
        info.attrVariant = 3;
        return true;
    }
    return startsWithIds(info, { 9, 12, 178, 179, 180 })
        || startsWithIds(info, { 9, 12, 177, 178, 179, 180, 183 })
        || startsWithIds(info, { 9, 12, 175, 176, 177, 178, 179, 180 })
        || startsWithIds(info, { 5, 9, 12, 177, 179, 181, 182 });
}

// Must be tried before isSSDMicron(): a disk with these ids whose model name also fits there would
// otherwise become family 8 instead of 18.
bool SMART::isSSDMicronMU02(Info &info)
{
    return count(info) >= 11
        && (startsWithIds(info, { 1, 5, 9, 12, 160, 161, 163, 164, 165, 166, 167 })
            || startsWithIds(info, { 1, 5, 9, 12, 160, 161, 163, 148, 149, 150, 151 }));
}

bool SMART::isSSDMicron(Info &info)
{
    if (count(info) < 11)
        return false;
    // Uppercasing makes the name tests below case-insensitive: "ct120ssd1" passes through its CT
    // prefix and SSD1 suffix.
    const QString upper = info.model.toUpper();
    return startsWithAny(upper,
                         { "P600", "C600", "M6-", "M600", "P500", "C500", "M5-", "M500", "P400", "C400",
                           "M4-", "M400", "P300", "C300", "M3-", "M300", "CRUCIAL", "MICRON" })
        || (upper.startsWith(QLatin1String("CT")) && upper.right(4) == QLatin1String("SSD1"))
        || startsWithIds(info, { 1, 5, 9, 12, 170, 171, 172, 173, 174, 181, 183 });
}

// Sixteen attributes are required even for the short patterns, so a disk that shows only the seven
// ids of the first pattern is rejected.
bool SMART::isSSDSandForce(Info &info)
{
    return count(info) >= 16
        && (info.model.contains(QLatin1String("SandForce"))
            || startsWithIds(info, { 1, 5, 9, 12, 13, 100, 170 })
            || startsWithIds(info, { 1, 5, 9, 12, 171, 172 })
            || startsWithIds(info, { 1, 2, 3, 5, 7, 8, 9, 10, 12, 167, 168, 169, 170, 173, 175, 177 }));
}

// The name prefix is required here and the ids only refine it. A disk with that prefix but other
// ids falls through to isSSDOczVector(), which accepts the prefix alone from nine attributes on.
bool SMART::isSSDOcz(Info &info)
{
    const QString upper = info.model.toUpper();
    return count(info) >= 8 && upper.startsWith(QLatin1String("OCZ"))
        && (upper.startsWith(QLatin1String("OCZ-TRION"))
            || startsWithIds(info, { 1, 3, 4, 5, 9, 12, 232, 233 }));
}

bool SMART::isSSDOczVector(Info &info)
{
    return count(info) >= 9
        && (startsWithAny(info.model.toUpper(), { "PANASONIC RP-SSB", "OCZ" })
            || startsWithIds(info, { 5, 9, 12, 171, 174, 195, 196, 197, 198 }));
}

bool SMART::isSSDPlextor(Info &info)
{
    return count(info) >= 8
        && (startsWithAny(info.model,
                          { "PLEXTOR", "LITEON", "CV6-CQ", "CSSD-S6T128NM3PQ", "CSSD-S6T256NM3PQ" })
            || startsWithIds(info, { 1, 5, 9, 12, 177, 178, 181, 182 }));
}

bool SMART::isSSDSanDisk(Info &info)
{
    if (count(info) < 30 || !info.model.contains(QLatin1String("SanDisk")))
        return false;
    // This test names its own table, since the choice depends on attribute 233; its row in
    // CheckSsdSupport() therefore has a null table.
    info.smartTableName = QStringLiteral("SmartSanDisk");
    // Only the first 30 entries are searched, and the size check above guarantees that they exist.
    // Finding 233 switches to variant 3, which changes how 233, 241 and 242 are read.
    for (int i = 0; i < 30; ++i) {
        if (info.attrs.at(i).attrID == 233) {
            info.attrVariant = 3;
            info.smartTableName = QStringLiteral("SmartSanDiskGb");
            break;
        }
    }
    return true;
}

bool SMART::isSSDKingston(Info &info)
{
    if (!startsWithIds(info, { 1, 2, 3, 5, 7, 8, 9, 10, 12, 168 }))
        return false;
    info.attrVariant = 3;
    return true;
}

bool SMART::isSSDRealtek(Info &info)
{
    if (!startsWithIds(info, { 1, 5, 9, 12, 161, 162, 163, 164, 166, 167 }))
        return false;
    info.attrVariant = 3;
    info.smartTableName = QStringLiteral("SmartRealtek");
    return true;
}

void SMART::CheckSsdSupport(Info &info)
{
    // Without attributes nothing can be classified, so the record is left untouched.
    if (info.attrs.isEmpty())
        return;
    if (isSSDOld(info))
        info.isSsd = true;
    // Computed after the model test above, because that test may just have set isSsd.
    const QString plainTable = info.isSsd ? QStringLiteral("SmartSsd") : QStringLiteral("Smart");
    int family = 0;
    // "STT" names are kept out of this branch although they also begin with "ST": "ST1000" becomes
    // family 10 at once, while "STT_FTM" goes on to the family tests.
    if (info.model.startsWith(QLatin1String("ST")) && !info.model.startsWith(QLatin1String("STT"))) {
        info.smartTableName = plainTable;
        family = 10;
    } else if (info.model.startsWith(QLatin1String("WDC ")) && !info.isSsd) {
        info.smartTableName = QStringLiteral("Smart");
        family = 11;
    } else {
        struct Family
        {
            bool (*test)(Info &);
            int code;
            const char *table; ///< null: the test names the table
            bool ssd;
            bool legacy;
            bool sandForce;
        };
        // Order is priority, as the first match ends the search. Keep narrower tests ahead of
        // broader ones, such as 18 before 8 and 9 before 14. A false ssd flag leaves isSsd as it
        // was.
        static const Family families[] = {
            { &SMART::isSSDMtron, 2, "SmartMtron", true, false, false },
            { &SMART::isSSDJMicron60x, 4, "SmartJMicron60x", true, true, false },
            { &SMART::isSSDJMicron61x, 4, "SmartJMicron61x", true, false, false },
            { &SMART::isSSDIndlinx, 3, "SmartIndlinx", true, true, false },
            { &SMART::isSSDIntel, 5, "SmartIntel", true, false, false },
            { &SMART::isSSDSamsung, 6, "SmartSamsung", true, false, false },
            { &SMART::isSSDMicronMU02, 18, "SmartMicronMU02", true, false, false },
            { &SMART::isSSDMicron, 8, "SmartMicron", true, false, false },
            { &SMART::isSSDSandForce, 7, "SmartSandForce", true, false, true },
            { &SMART::isSSDOcz, 9, "SmartOcz", true, false, false },
            { &SMART::isSSDOczVector, 14, "SmartOczVector", true, false, false },
            { &SMART::isSSDPlextor, 12, "SmartPlextor", true, false, false },
            { &SMART::isSSDSanDisk, 13, nullptr, true, false, false },
            { [](Info &i) {
                 // The id pattern is enough by itself, while the name counts only for a disk
                 // already marked as an SSD.
                 return isSSDKingston(i) || (i.isSsd && i.model.startsWith(QLatin1String("KINGSTON")));
             },
              17, "SmartKingston", false, false, false },
            { [](Info &i) { return i.isSsd && i.model.startsWith(QLatin1String("TOSHIBA")); }, 15,
              "SmartToshiba", false, false, false },
            { [](Info &i) { return i.model.startsWith(QLatin1String("Corsair")); }, 16, "SmartCorsair", false,
              false, false },
            { &SMART::isSSDRealtek, 20, "SmartRealtek", false, false, false },
        };
        for (const Family &f : families) {
            // A test writes to info only when it is about to return true, so the ones that fail
            // leave no trace for the next.
            if (!f.test(info))
                continue;
            family = f.code;
            if (f.table)
                info.smartTableName = QString::fromLatin1(f.table);
            // The flags are only ever switched on here; one set earlier survives a row that says
            // false.
            info.isSsd = info.isSsd || f.ssd;
            info.legacyController = info.legacyController || f.legacy;
            info.sandForceController = info.sandForceController || f.sandForce;
            break;
        }
        // An unknown disk gets just a plain table name. The family, the vendor code and the wear
        // values keep whatever they held before.
        if (family == 0) {
            info.smartTableName = plainTable;
            return;
        }
    }
    // Has to be stored before applyAttributes(), which takes the family from the record.
    info.vendorFamily = family;
    info.vendorCode = vendorCode(family);
    applyAttributes(info);
}

void SMART::applyAttributes(Info &info)
{
    const int f = info.vendorFamily;
    const bool variant3 = info.attrVariant == 3;
    auto in = [f](std::initializer_list<int> codes) {
        for (int c : codes) {
            if (c == f)
                return true;
        }
        return false;
    };
    // qAsConst keeps the loop from detaching a shared Qt container.
    for (const auto &a : qAsConst(info.attrs)) {
        switch (a.attrID) {
        case 100:
            if (f == 7)
                info.attr100Raw = raw32(a);
            break;
        case 169:
            if (in({ 18, 20 }))
                life(info, a);
            break;
        case 170:
            // Both JMicron tests yield family 4; the legacy flag set by the 60x row is what tells
            // them apart.
            if (f == 4 && !info.legacyController)
                life(info, a);
            break;
        case 173:
            if (f == 8)
                info.eraseCount = raw32(a);
            break;
        case 177:
            if (f == 6)
                info.eraseCount = raw32(a);
            break;
        case 179:
        case 180:
            if (f == 6)
                life(info, a);
            break;
        case 187:
            if (f == 2)
                life(info, a);
            break;
        case 198:
            if (f == 14)
                info.hostReadsGiB = raw32(a);
            break;
        case 199:
            if (f == 14)
                info.hostWritesGiB = raw32(a);
            break;
        case 202:
            if (f == 8)
                life(info, a);
            break;
        case 209:
            if (f == 3)
                life(info, a);
            break;
        case 225:
            if (f == 5)
                info.hostWritesGiB = times32th(a);
            break;
        case 231:
            if (in({ 7, 16, 17 }))
                life(info, a);
            // Recorded whatever the family is, unlike the life figure above.
            info.attr231Value = a.value;
            break;
        case 232:
            if (in({ 5, 12, 13 }))
                life(info, a);
            else if (f == 9)
                info.hostWritesGiB = perGiB(a, 2097152);
            break;
        case 233:
            // For family 13 attribute 233 counts as NAND writes only in variant 3.
            if (in({ 9, 14 }))
                life(info, a);
            else if (in({ 12, 17 }) || (f == 13 && variant3))
                info.nandWritesGiB = raw32(a);
            break;
        case 241:
            // The unit depends on the family. Raw 4194304 gives 2 for family 11, and for family 6
            // unless variant 3 keeps it as it is; raw 64 gives 2 for families 12 and 18.
            if (in({ 5, 7, 14, 15, 16, 17, 20 }))
                info.hostWritesGiB = raw32(a);
            else if (in({ 6, 13 }))
                info.hostWritesGiB = variant3 ? raw32(a) : perGiB(a, 2097152);
            else if (f == 11)
                info.hostWritesGiB = perGiB(a, 2097152);
            else if (in({ 12, 18 }))
                info.hostWritesGiB = raw32(a) / 32;
            break;
        case 242:
            if (in({ 7, 14, 16, 17, 20 }))
                info.hostReadsGiB = raw32(a);
            else if (in({ 5, 15 }))
                info.hostReadsGiB = times32th(a);
            else if (in({ 6, 13 }))
                info.hostReadsGiB = variant3 ? raw32(a) : perGiB(a, 2097152);
            else if (f == 11)
                info.hostReadsGiB = perGiB(a, 2097152);
            else if (in({ 12, 18 }))
                info.hostReadsGiB = raw32(a) / 32;
            else if (f == 8)
                life(info, a);
            break;
        case 245:
            if (f == 18)
                info.nandWritesGiB = raw32(a) / 32;
            else if (f == 8)
                info.nandWritesGiB = perGiB(a, 131072);
            break;
        case 246:
            if (f == 8)
                info.hostWritesGiB = perGiB(a, 2097152);
            break;
        case 249:
            if (in({ 5, 20 }))
                info.nandWritesGiB = raw32(a);
            else if (f == 14)
                info.nandWritesGiB = perGiB(a, 65536);
            break;
        case 250:
            // Adds to what attribute 249 assigned, so 249 has to come first in the list: 100 and
            // then 20 give 120, while the reverse order would leave 100.
            if (f == 20)
                info.nandWritesGiB += raw32(a);
            break;
        default:
            break;
        }
    }
}
