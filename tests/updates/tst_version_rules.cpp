/*
 * Fixes the order of firmware version strings in tables of pairs with the result expected for
 * each. A result of -1, 0 or 1 means older, equal or newer, and the dotted rule adds -2 for
 * strings that cannot be ordered. Separate tables cover the dotted rule, the RAID controller rule
 * and the build number rule, then the choice between rules by file type, and last the test for
 * text that is a plain version at all. The functions are called without an object, and the rows
 * share no state.
 */
#include "TestMain.h"

#include "FWUpdateNotification.h"
#include "VersionRules.h"

#include <QtTest>

class TestVersionRules : public QObject
{
    Q_OBJECT

private slots:
    void dotted_data();
    void dotted();
    void raidController_data();
    void raidController();
    void buildNumber_data();
    void buildNumber();
    void kindPicksTheRule_data();
    void kindPicksTheRule();
    void numbersAndDots_data();
    void numbersAndDots();
};

void TestVersionRules::dotted_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("expected");
    QTest::newRow("third component decides") << "1.00.05.01"
                                             << "1.00.06.00" << -1;
    // As text "10" would sort before "9"; as numbers 10 is greater than 9, so the result is 1.
    QTest::newRow("numbers, not text") << "1.2.10"
                                       << "1.2.9" << 1;
    QTest::newRow("note after a blank ignored") << "1.3.1 (beta)"
                                                << "1.3.1" << 0;
    // A different number of components gives -2, even where the missing one would be zero.
    QTest::newRow("two against three components") << "1.2"
                                                  << "1.2.0" << -2;
    // The count is decisive even though 2 against 1 would already settle the order.
    QTest::newRow("count differs after a difference") << "2.0.1"
                                                      << "1.0" << -2;
    // An empty string counts as one component of value zero. It therefore has the same count as
    // "1" and gives -1, not -2.
    QTest::newRow("empty counts as zero") << ""
                                          << "1" << -1;
    QTest::newRow("not a number counts as zero") << "1.a"
                                                 << "1.0" << 0;
    QTest::newRow("both empty") << ""
                                << "" << 0;
    // Each component is read as a whole number, so 05 equals 5. The controller rule below decides
    // the same pair differently.
    QTest::newRow("leading zero is no fraction") << "1.05"
                                                 << "1.5" << 0;
    QTest::newRow("earlier component wins over later") << "1.9.5"
                                                       << "1.10.0" << -1;
    QTest::newRow("blanks around a number") << " 1.2 "
                                            << "1.2" << 0;
}

void TestVersionRules::dotted()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, expected);
    // Kept to show that the comparison leaves the caller's string as it was.
    const QString originalA = a;
    QCOMPARE(FWUpdateNotification::versionCompare(a, b), expected);
    // The rule is symmetric, and -2 stays -2.
    QCOMPARE(FWUpdateNotification::versionCompare(b, a), expected == -2 ? -2 : -expected);
    QCOMPARE(a, originalA);
}

// The text is split at the dash. The part before it is compared as a decimal number, and only when
// those are equal do the builds after it decide.
void TestVersionRules::raidController_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("expected");
    QTest::newRow("first parts decide") << "1.05-102"
                                        << "1.06-100" << -1;
    QTest::newRow("equal first parts, builds decide") << "1.05-102"
                                                      << "1.05-103" << -1;
    // A two-character build gets a zero between its characters, so 12 is read as 102 and equals
    // the other side.
    QTest::newRow("two-character build reads X0Y") << "1.05-12"
                                                   << "1.05-102" << 0;
    QTest::newRow("first parts are decimals") << "1.5-1"
                                              << "1.50-1" << 0;
    // With equal first parts, a version that has a build is newer than one without.
    QTest::newRow("only b has a build") << "1.05"
                                        << "1.05-102" << -1;
    QTest::newRow("only a has a build") << "1.05-102"
                                        << "1.05" << 1;
    QTest::newRow("neither has a build") << "1.05"
                                         << "1.05" << 0;
    // With two dashes the builds are left out, so only 1.05 against 1.05 is compared.
    QTest::newRow("three parts count as no build") << "1.05-1-2"
                                                   << "1.05-1-3" << 0;
    // As decimals 1.05 is less than 1.5, while the dotted rule calls the two equal.
    QTest::newRow("decimal fraction in the first part") << "1.05"
                                                        << "1.5" << -1;
    // "1.0.2" is not a decimal number, so both sides become zero and compare equal.
    QTest::newRow("dotted input reads as zero") << "1.0.2"
                                                << "1.0.3" << 0;
    QTest::newRow("both empty") << ""
                                << "" << 0;
}

void TestVersionRules::raidController()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, expected);
    QCOMPARE(FWUpdateNotification::jm393VersionCompare(a, b), expected);
}

// The first four characters are compared as a number, then the fifth as a letter. In the Latin-1
// row the letter is byte 0xE9, which is -23 when signed and so sorts below "a" with 97.
void TestVersionRules::buildNumber_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("expected");
    QTest::newRow("number decides") << "0913"
                                    << "0914" << -1;
    QTest::newRow("letter decides") << "0913b"
                                    << "0913a" << 1;
    QTest::newRow("no letter counts as zero") << "0913"
                                              << "0913a" << -1;
    QTest::newRow("characters after the fifth ignored") << "0913ax"
                                                        << "0913ay" << 0;
    QTest::newRow("both empty") << ""
                                << "" << 0;
    // Compared as signed bytes: a Latin-1 letter above 0x7F is negative.
    QTest::newRow("latin-1 letter sorts below ascii") << QString::fromUtf8("0913\xc3\xa9") << "0913a" << -1;
    // A character with no Latin-1 form has the same value as a missing letter, so the two are
    // equal.
    QTest::newRow("outside latin-1 counts as zero") << QString::fromUtf8("0913\xe2\x82\xac") << "0913" << 0;
}

void TestVersionRules::buildNumber()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, expected);
    QCOMPARE(FWUpdateNotification::_CompareBuildNumberStrings(a, b), expected);
}

void TestVersionRules::kindPicksTheRule_data()
{
    // The file type travels as an int, which Qt Test can store without the enum being registered
    // as a meta type, and is cast back in the test.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("expected");
    // "1.05" against "1.5": equal by the dotted rule, older by the controller rule.
    QTest::newRow("package") << int(FW_FILE_PACKAGE) << 0;
    // Of the four types listed, only this one uses the controller rule.
    QTest::newRow("raid controller") << int(FW_FILE_JMB393) << -1;
    QTest::newRow("bridge") << int(FW_FILE_JMS580B) << 0;
    QTest::newRow("controller image") << int(FW_FILE_CONTROLLER_IMAGE) << 0;
}

void TestVersionRules::kindPicksTheRule()
{
    QFETCH(int, kind);
    QFETCH(int, expected);
    QCOMPARE(FWUpdateNotification::_CompareVersionStrings(QStringLiteral("1.05"), QStringLiteral("1.5"),
                                                          static_cast<_FW_FILE_TYPE_>(kind)),
             expected);
}

// What an enclosure reports is a version only as numbers joined by dots.
void TestVersionRules::numbersAndDots_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("version");
    QTest::newRow("enclosure version") << "5.1.0.2301" << true;
    QTest::newRow("one number") << "7" << true;
    // The last component is a proper number, but every component has to be one.
    QTest::newRow("erased field") << QString(6, QChar(0xFF)) + QStringLiteral(".2301") << false;
    QTest::newRow("replacement characters") << QString(3, QChar(0xFFFD)) << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("empty component") << "5..1" << false;
    QTest::newRow("trailing dot") << "5.1." << false;
    // Stricter than the dotted comparison, which ignores a note after a blank and accepts blanks
    // around a number.
    QTest::newRow("note") << "5.1.0 (beta)" << false;
    // These are Arabic-Indic digits, which QChar::isDigit accepts; here only 0 to 9 count.
    QTest::newRow("other digits") << QStringLiteral("\u0665.\u0661") << false;
    QTest::newRow("blank") << " 5.1" << false;
}

void TestVersionRules::numbersAndDots()
{
    QFETCH(QString, text);
    QFETCH(bool, version);
    QCOMPARE(VersionRules::isNumbersAndDots(text), version);
}

HALVDESK_TEST_MAIN(TestVersionRules)
#include "tst_version_rules.moc"
