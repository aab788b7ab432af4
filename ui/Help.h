// The Instructions window: a fixed text the user may edit until the program ends.
#pragma once

#include <functional>

#include <QCoreApplication>
#include <QFrame>
#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace quiffle {

// A panel that reports its resizes, as the bottom bar's handler needs.
class TResizePanel : public QFrame
{
public:
    using QFrame::QFrame;
    std::function<void()> OnResize;

protected:
    void resizeEvent(QResizeEvent *event) override;
};

class TFormHelp : public QWidget
{
    Q_DECLARE_TR_FUNCTIONS(TFormHelp)

public:
    explicit TFormHelp(QWidget *parent = nullptr);

    // The window among the application's windows, found by its name.
    static TFormHelp *find();

    TResizePanel *PanelBottomBar = nullptr;
    QPushButton *ButtonClose = nullptr;
    QPlainTextEdit *Memo1 = nullptr;

    void PanelBottomBarResize();
    void ButtonCloseClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool positioned_ = false;
};

} // namespace quiffle
