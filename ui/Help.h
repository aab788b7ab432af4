// The Instructions window.
#pragma once

#include <QWidget>

namespace quiffle {

class TFormHelp : public QWidget
{
public:
    explicit TFormHelp(QWidget *parent = nullptr);
};

} // namespace quiffle
