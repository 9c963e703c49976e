#pragma once

class QPoint;
class QWidget;

namespace PopupPlacement {
/**
 * Moves @p popup to @p topLeft, shows it and fits it to its content; a pop-up
 * that would reach past the available area of its screen is moved back onto it.
 */
void showAt(QWidget *popup, const QPoint &topLeft);
} // namespace PopupPlacement
