#pragma once

#include <QString>

/**
 * The decimal (1000-based) size units of every capacity text, named in the current language
 * ("GB", French "Go", Russian "ГБ"): every text that shows a size takes its unit from here.
 */
namespace SizeUnits {

enum class Unit { KB, MB, GB, TB };

/// The name of @p unit in the current language.
QString name(Unit unit);

/// "@p number @p unit" with the unit in the current language ("1.20 TB").
QString text(const QString &number, Unit unit);

} // namespace SizeUnits
