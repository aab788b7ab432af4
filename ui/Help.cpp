#include "Help.h"

namespace quiffle {

TFormHelp::TFormHelp(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FormHelp"));
    setWindowTitle(QStringLiteral("Instructions"));
}

} // namespace quiffle
