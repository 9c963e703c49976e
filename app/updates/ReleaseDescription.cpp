/*
 * Turns the XML release description into one release block per known product, and finds blocks and
 * components by name. ParseXML() scans for productName elements, readProduct() reads the siblings
 * after each, and readRelease() fills a single release; the helpers consume whole elements, so the
 * caller's loop goes on with the next sibling. Results are gathered in local arrays and reach the
 * context only for products with a firmware element.
 */
#include "FWUpdateNotification.h"

#include <QXmlStreamReader>

namespace ReleaseProducts {
namespace {

// The row order matters: ParseXML() stores by flag and reads back by row, so a product's flag has
// to equal its row, while its block may differ (KV-73 is row 1 but block 0).
const Product kProducts[kReleaseProductCount] = {
    { "KV-71", 0, 2, false },    { "KV-73", 1, 0, false },     { "KV-73R", 2, 1, false },
    { "PXA-B7KR", 3, 3, false }, { "PXA-B7MKR", 4, 4, false }, { "KV-514CT", 5, 5, true },
    { "KV-516CT", 6, 6, true },  { "KV-518CT", 7, 7, true },   { "KV-518DT", 8, 8, true },
};

} // namespace

const Product *all()
{
    return kProducts;
}

const Product *byName(const QString &name)
{
    for (const Product &product : kProducts) {
        if (name == QLatin1String(product.name))
            return &product;
    }
    return nullptr;
}

// Null for an unknown name and for a product whose flag is not set. The pointer aims into context
// and must not outlive it.
const FW_RELEASE_INFO *releaseOf(const _FW_UPDTAE_NOTIFICATION_CTX_ &context, const QString &model)
{
    const Product *product = byName(model);
    if (!product || !context.productFlags[product->flag])
        return nullptr;
    return &context.releases[product->block];
}

} // namespace ReleaseProducts

namespace {

struct ComponentElement
{
    const char *name;
    _FW_FILE_TYPE_ kind;
};

const ComponentElement kComponentElements[] = {
    { "JMB393_version", FW_FILE_JMB393 },   { "JMS576_version", FW_FILE_JMS576 },
    { "JMS562_version", FW_FILE_JMS562 },   { "JMS580_version", FW_FILE_JMS580 },
    { "JMS576B_version", FW_FILE_JMS576B }, { "JMS580B_version", FW_FILE_JMS580B },
};

// kind is written only on a match, which is why readRelease() can pass it uninitialized and use it
// solely in the matching branch.
bool componentKind(const QStringRef &element, _FW_FILE_TYPE_ &kind)
{
    for (const ComponentElement &component : kComponentElements) {
        if (element == QLatin1String(component.name)) {
            kind = component.kind;
            return true;
        }
    }
    return false;
}

QString textOf(QXmlStreamReader &reader)
{
    // Text of nested elements is left out, and the reader stops on the element's own end tag,
    // where the readNextStartElement() loops expect it.
    return reader.readElementText(QXmlStreamReader::SkipChildElements);
}

// "5.2.1" and "2402" give "5.2.1.2402"; a version that already ends in its build stays as it is.
QString withBuild(const QString &version, const QString &build)
{
    const QString tail = build.trimmed();
    // The point belongs to the test: 5.2.1.2402 with build 2402 is left alone, while 5.2.12402
    // does not match and becomes 5.2.12402.2402.
    if (version.isEmpty() || tail.isEmpty() || version.endsWith(QLatin1Char('.') + tail))
        return version;
    return version + QLatin1Char('.') + tail;
}

// Reads the children of a "firmware" element. Only the latest release carries a build
// number, download addresses and the package's integrity fields.
void readRelease(QXmlStreamReader &reader, FIRMWARE &release, bool latest, bool controllerEnclosure)
{
    while (reader.readNextStartElement()) {
        const QStringRef name = reader.name();
        _FW_FILE_TYPE_ kind;
        if (name == QLatin1String("version")) {
            release.version = textOf(reader);
        } else if (componentKind(name, kind)) {
            release.componentVersions.insert(kind, textOf(reader));
        } else if (latest && name == QLatin1String("buildNumber")) {
            release.build = textOf(reader);
        } else if (latest && name == QLatin1String("downloadURL")) {
            release.urls.append(textOf(reader));
        } else if (latest && name == QLatin1String("sha256")) {
            release.sha256 = textOf(reader).trimmed().toLower();
        } else if (latest && name == QLatin1String("size")) {
            bool ok = false;
            const qint64 size = textOf(reader).trimmed().toLongLong(&ok);
            // Text that is no number, such as 12x, and a negative size both end as -1.
            release.size = ok && size >= 0 ? size : -1;
        } else {
            reader.skipCurrentElement();
        }
    }
    // A controller enclosure reports its firmware, and its image names itself, as the version and
    // the build joined by a point ("5.2.1.2402"); the description gives the build apart. Joined
    // here, the release compares like with like wherever it is used.
    if (controllerEnclosure && latest)
        release.version = withBuild(release.version, release.build);
    // Done for older releases too: without component elements of their own, readProduct() would
    // otherwise drop them as having no components.
    if (controllerEnclosure && !release.version.isEmpty())
        release.componentVersions.insert(FW_FILE_CONTROLLER_IMAGE, release.version);
}

// Reads the siblings after a product's "productName"; stops early when the model name
// contradicts the product.
void readProduct(QXmlStreamReader &reader, FW_RELEASE_INFO &block, bool &seen, bool controllerEnclosure)
{
    while (reader.readNextStartElement()) {
        const QStringRef name = reader.name();
        if (name == QLatin1String("modelName")) {
            block.modelName = textOf(reader);
            // The block keeps what it has; if no firmware element came before, seen stays false
            // and ParseXML() drops the block.
            if (block.modelName != block.productName)
                return;
        } else if (name == QLatin1String("internalmodelName")) {
            block.internalModelName = textOf(reader);
        } else if (name == QLatin1String("firmware")) {
            seen = true;
            readRelease(reader, block.latest, true, controllerEnclosure);
        } else if (ReleaseProducts::byName(name.toString())) {
            // An element named after a product holds older releases. Each firmware child gets a
            // fresh record, and one without a version or components is not kept.
            while (reader.readNextStartElement()) {
                if (reader.name() != QLatin1String("firmware")) {
                    reader.skipCurrentElement();
                    continue;
                }
                FIRMWARE older;
                readRelease(reader, older, false, controllerEnclosure);
                if (!older.version.isEmpty() && !older.componentVersions.isEmpty())
                    block.olderReleases.append(older);
            }
        } else {
            reader.skipCurrentElement();
        }
    }
}

} // namespace

void FWUpdateNotification::ParseXML(QXmlStreamReader &reader, _FW_UPDTAE_NOTIFICATION_CTX_ &context)
{
    FW_RELEASE_INFO blocks[kReleaseProductCount];
    bool seen[kReleaseProductCount] = {};

    while (!reader.atEnd() && !reader.hasError()) {
        reader.readNext();
        if (!reader.isStartElement() || reader.name() != QLatin1String("productName"))
            continue;
        const QString productName = textOf(reader);
        const ReleaseProducts::Product *product = ReleaseProducts::byName(productName);
        if (!product || reader.hasError())
            continue;
        // A product listed twice fills the same block again: single values are replaced, while
        // addresses and older releases add up.
        FW_RELEASE_INFO &block = blocks[product->flag];
        block.productName = productName;
        readProduct(reader, block, seen[product->flag], product->controllerEnclosure);
    }

    for (int index = 0; index < kReleaseProductCount; ++index) {
        // Products without a firmware element leave their context entry and flag as they were.
        if (!seen[index])
            continue;
        const ReleaseProducts::Product &product = ReleaseProducts::all()[index];
        context.releases[product.block] = blocks[index];
        context.productFlags[product.flag] = 1;
    }
}

bool FWUpdateNotification::_GetDownloadURL(QStringList &urls)
{
    // Runs backwards because removeAt() shifts the entries behind the index; a forward walk would
    // skip one after each removal.
    for (int index = urls.size() - 1; index >= 0; --index) {
        if (!urls.at(index).toLower().endsWith(QLatin1String(".img")))
            urls.removeAt(index);
    }
    return !urls.isEmpty();
}
