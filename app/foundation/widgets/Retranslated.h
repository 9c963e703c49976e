#pragma once

#include <QString>

#include <functional>

class QWidget;

/**
 * What assistive technology reads of a widget, kept in the language shown: the text is set
 * now and set again whenever a language change reaches the widget (Settings or the language
 * menu switch languages while windows are open), as visible texts are. Give the text as a
 * function that translates it, e.g. `[] { return tr("Close"); }`.
 */
namespace Retranslated {

void accessibleName(QWidget *widget, std::function<QString()> text);
void accessibleDescription(QWidget *widget, std::function<QString()> text);

} // namespace Retranslated
