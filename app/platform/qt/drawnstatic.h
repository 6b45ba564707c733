// Owner-drawn statics over Qt, private to the Qt back end: a label whose text screen readers read
// and whose drawing is its dialog's, through a drawing context over QPainter.
#pragma once

#include <QLabel>

#include "dlgtemplate.h"

namespace afx {

// A static with SS_OWNERDRAW: its dialog draws it whenever Qt paints it.
QLabel* CreateOwnerDrawnStatic(QWidget* parent, const DialogTemplateItem& item);

}  // namespace afx
