/*
 * Feeds small XML release descriptions to FWUpdateNotification::ParseXML and checks what lands in
 * the context: product flags, the latest release, older releases and component versions. Most
 * cases go through the parse() helper, which starts from a new context; the last one reads a
 * second document into a context already filled. Data-driven cases come in pairs, a function
 * ending in _data that supplies rows and one of the same name that runs once per row. Flags and
 * release blocks are addressed by fixed positions, so these checks depend on the order the parser
 * uses for both.
 */
#include "TestMain.h"

#include "FWUpdateNotification.h"

#include <QXmlStreamReader>
#include <QtTest>

namespace {

std::unique_ptr<_FW_UPDTAE_NOTIFICATION_CTX_> parse(const QByteArray &document)
{
    // make_unique value-initialises the context, and the rows expecting a flag of 0 rely on
    // nothing being set before parsing.
    auto context = std::make_unique<_FW_UPDTAE_NOTIFICATION_CTX_>();
    QXmlStreamReader reader(document);
    FWUpdateNotification::ParseXML(reader, *context);
    return context;
}

// The product-level firmware element is the latest release, while those inside the element named
// after the product are older ones. The markup in releaseNotes and the stray note element check
// that unused content does not disturb the fields around it.
const QByteArray kKv73 = R"(<?xml version="1.0"?>
<releases><product>
  <productName>KV-73</productName>
  <modelName>KV-73</modelName>
  <internalmodelName>K73</internalmodelName>
  <firmware>
    <version>1.2.0</version>
    <JMB393_version>1.05-102</JMB393_version>
    <JMS576_version>1.00.05.01</JMS576_version>
    <buildNumber>0913</buildNumber>
    <downloadURL>https://mirror.one/fw/KV73_120.IMG</downloadURL>
    <downloadURL>https://mirror.two/fw/KV73_120.zip</downloadURL>
    <sha256>ABCDEF</sha256>
    <size>1234</size>
    <releaseNotes><p>ignored</p></releaseNotes>
  </firmware>
  <KV-73>
    <firmware><version>1.1.0</version><JMB393_version>1.04-100</JMB393_version><buildNumber>1</buildNumber></firmware>
    <firmware><version>1.0.0</version></firmware>
    <note>skipped</note>
  </KV-73>
</product></releases>)";

} // namespace

class TestReleaseDescription : public QObject
{
    Q_OBJECT

private slots:
    void latestAndOlderReleases()
    {
        auto context = parse(kKv73);
        // Only the flag of the product described may be set; the loop below covers the other
        // positions from 0 to 8.
        QCOMPARE(int(context->productFlags[1]), 1);
        for (int flag : { 0, 2, 3, 4, 5, 6, 7, 8 })
            QCOMPARE(int(context->productFlags[flag]), 0);
        // Flags and releases are numbered differently: KV-73 has flag 1 but release block 0, and
        // KV-71 has flag 0 but block 2. Do not use one index for the other.
        const FW_RELEASE_INFO &block = context->releases[0];
        QCOMPARE(block.productName, QStringLiteral("KV-73"));
        QCOMPARE(block.internalModelName, QStringLiteral("K73"));
        QCOMPARE(block.latest.version, QStringLiteral("1.2.0"));
        QCOMPARE(block.latest.componentVersions.value(FW_FILE_JMB393), QStringLiteral("1.05-102"));
        QCOMPARE(block.latest.componentVersions.value(FW_FILE_JMS576), QStringLiteral("1.00.05.01"));
        QVERIFY(!block.latest.componentVersions.contains(FW_FILE_CONTROLLER_IMAGE));
        // The build stays text, so the leading zero of 0913 survives.
        QCOMPARE(block.latest.build, QStringLiteral("0913"));
        // The document gives ABCDEF; the parser stores the digest in lower case.
        QCOMPARE(block.latest.sha256, QStringLiteral("abcdef"));
        QCOMPARE(block.latest.size, qint64(1234));
        // An older release without any component version is dropped; its build is not read.
        QCOMPARE(block.olderReleases.size(), 1);
        QCOMPARE(block.olderReleases.first().version, QStringLiteral("1.1.0"));
        QVERIFY(block.olderReleases.first().build.isEmpty());

        // _GetDownloadURL narrows the list it is given in place, so it works on a copy, the block
        // being const. Of the two addresses the .IMG one stays and the .zip one goes.
        QStringList urls = block.latest.urls;
        QVERIFY(FWUpdateNotification::_GetDownloadURL(urls));
        QCOMPARE(urls, QStringList { QStringLiteral("https://mirror.one/fw/KV73_120.IMG") });
    }

    void productRules_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<int>("flag");
        QTest::addColumn<bool>("expected");
        // The flag is settled when the firmware element is read, so a differing modelName that
        // comes later does not withdraw it. The next row has the same names with modelName first,
        // and there the flag stays 0.
        QTest::newRow("model contradicts after firmware")
            << QByteArray("<r><p><productName>KV-73</productName><firmware><version>1</version></firmware>"
                          "<modelName>KV-73R</modelName></p></r>")
            << 1 << true;
        QTest::newRow("model contradicts before firmware")
            << QByteArray("<r><p><productName>KV-73</productName><modelName>KV-73R</modelName>"
                          "<firmware><version>1</version></firmware></p></r>")
            << 1 << false;
        QTest::newRow("name in other case ignored") << QByteArray(
            "<r><p><productName>kv-73</productName><firmware><version>1</version></firmware></p></r>")
                                                    << 1 << false;
        // The nested release carries a component version, yet without a firmware element directly
        // under the product the flag stays 0.
        QTest::newRow("no firmware element")
            << QByteArray("<r><p><productName>KV-71</productName><modelName>KV-71</modelName>"
                          "<KV-71><firmware><version>1</version><JMS580_version>2</JMS580_version></"
                          "firmware></KV-71></p></r>")
            << 0 << false;
        // Such a page has unclosed elements, so the reader ends in an error; the flag must still
        // be 0.
        QTest::newRow("not xml") << QByteArray("<html><body>Sign in to the hotel network") << 1 << false;
        QTest::newRow("empty") << QByteArray() << 1 << false;
    }

    void productRules()
    {
        QFETCH(QByteArray, document);
        QFETCH(int, flag);
        QFETCH(bool, expected);
        QCOMPARE(bool(parse(document)->productFlags[flag]), expected);
    }

    void controllerEnclosureVersionIsItsImageVersion()
    {
        auto context = parse("<r><p><productName>KV-514CT</productName><firmware><version>2.1.3</version>"
                             "</firmware></p></r>");
        QCOMPARE(int(context->productFlags[5]), 1);
        // The description names no component here: the release version itself is filed as the
        // controller image version.
        QCOMPARE(context->releases[5].latest.componentVersions.value(FW_FILE_CONTROLLER_IMAGE),
                 QStringLiteral("2.1.3"));
        const FW_RELEASE_INFO *block = ReleaseProducts::releaseOf(*context, QStringLiteral("KV-514CT"));
        QVERIFY(block);
        QCOMPARE(block->latest.version, QStringLiteral("2.1.3"));
        // A product the document did not describe yields a null pointer, so callers must test the
        // result before using it.
        QVERIFY(!ReleaseProducts::releaseOf(*context, QStringLiteral("KV-73")));
    }

    // An enclosure reports "5.2.1.2402" and its image names itself so: the release, whose build the
    // description gives apart, must read the same to compare equal.
    void controllerReleaseCarriesItsBuild_data()
    {
        // Column names must match the QFETCH variables in the test function, and the types must
        // agree too; the plain literals in the version column are stored as QString.
        QTest::addColumn<QByteArray>("product");
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<QString>("version");
        QTest::newRow("build given apart")
            << QByteArray("KV-518CT") << QByteArray("<version>5.2.1</version><buildNumber>2402</buildNumber>")
            << "5.2.1.2402";
        // Joining version and build must not depend on which element comes first.
        QTest::newRow("build before the version")
            << QByteArray("KV-514CT") << QByteArray("<buildNumber>2402</buildNumber><version>5.2.1</version>")
            << "5.2.1.2402";
        // The build is already the last part of the version, so it must not be added again to give
        // 5.2.1.2402.2402.
        QTest::newRow("version already with its build")
            << QByteArray("KV-518CT")
            << QByteArray("<version>5.2.1.2402</version><buildNumber>2402</buildNumber>") << "5.2.1.2402";
        QTest::newRow("no build") << QByteArray("KV-518CT") << QByteArray("<version>5.2.1</version>")
                                  << "5.2.1";
        // The build is joined for controller enclosures only: here the result is 1.2.0, not
        // 1.2.0.0913.
        QTest::newRow("bridge enclosure keeps its package version")
            << QByteArray("KV-73") << QByteArray("<version>1.2.0</version><buildNumber>0913</buildNumber>")
            << "1.2.0";
    }

    void controllerReleaseCarriesItsBuild()
    {
        QFETCH(QByteArray, product);
        QFETCH(QByteArray, firmware);
        QFETCH(QString, version);
        auto context = parse("<r><p><productName>" + product + "</productName><firmware>" + firmware
                             + "</firmware></p></r>");
        const FW_RELEASE_INFO *block = ReleaseProducts::releaseOf(*context, QString::fromLatin1(product));
        QVERIFY(block);
        QCOMPARE(block->latest.version, version);
        const bool controller = product.endsWith("CT");
        // For a bridge enclosure the key is absent and value() returns an empty QString, which
        // matches the expected default.
        QCOMPARE(block->latest.componentVersions.value(FW_FILE_CONTROLLER_IMAGE),
                 controller ? version : QString());
    }

    void parseLeavesOtherProductsAlone()
    {
        auto context = parse(kKv73);
        QXmlStreamReader reader(
            QByteArray("<r><p><productName>KV-71</productName><firmware><version>3</version>"
                       "</firmware></p></r>"));
        // ParseXML adds to the context it receives, so flag 1 and block 0 from the first document
        // must outlast the second.
        FWUpdateNotification::ParseXML(reader, *context);
        QCOMPARE(int(context->productFlags[0]), 1);
        QCOMPARE(int(context->productFlags[1]), 1);
        QCOMPARE(context->releases[2].latest.version, QStringLiteral("3"));
        QCOMPARE(context->releases[0].latest.version, QStringLiteral("1.2.0"));
    }
};

// The class is declared in a .cpp file, so its moc output has to be included after it.
HALVDESK_TEST_MAIN(TestReleaseDescription)
#include "tst_release_description.moc"
