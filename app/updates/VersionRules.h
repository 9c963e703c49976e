#pragma once

#include <QString>

/**
 * The three rules that decide whether an installed version is older, equal or newer
 * than an offered one. Pure functions of their arguments, callable from any thread.
 *
 * Results of compare(a, b): -1 a is older, 0 equal, 1 a is newer, and, for the dotted
 * rule only, -2 when the two have different numbers of components.
 */
namespace VersionRules {

constexpr int kIncomparable = -2;

/// Dotted versions ("1.00.05.01", "1.2.3 (beta)"): the first differing component
/// decides, numerically, but only when both have the same number of components.
int dotted(QString a, QString b);

/// RAID controller versions "1.05-102": the decimal first part decides, then the build
/// part after the hyphen (a two-character build "XY" reads as "X0Y").
int raidController(QString a, QString b);

/// Application build numbers "0913b": the first four characters as a number, then
/// the fifth character's Latin-1 code.
int buildNumber(const QString &a, const QString &b);

/// Whether @p text is a version an enclosure may report: numbers of the digits 0-9 joined by single
/// dots ("5.1.0.2301"). Anything else (an erased field, stray bytes) is no version and reads as unknown.
bool isNumbersAndDots(const QString &text);

} // namespace VersionRules
