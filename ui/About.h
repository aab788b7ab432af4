// The About box, which is also the splash shown while the program starts.
#pragma once

#include <QDialog>

class QTimer;

namespace quiffle {

class TFormABOUT : public QDialog
{
public:
    explicit TFormABOUT(QWidget *parent = nullptr);

    // The box among the application's windows, found by its name.
    static TFormABOUT *Find();

    QTimer *TimerClose = nullptr;

    void TimerCloseTimer();
};

} // namespace quiffle
