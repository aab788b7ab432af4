// The About box, which is also the splash shown while the program starts.
#pragma once

#include <functional>
#include <string>

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include "platform/services.h"

class QFrame;
class QPushButton;
class QTimer;

namespace quiffle {

// A picture on the box; its Tag holds the blink phase (on Image1).
class TImage : public QLabel
{
public:
    using QLabel::QLabel;
    int Tag = 0;
};

// A borderless, read-only edit that shows an address as a link and reports clicks.
class TLinkEdit : public QLineEdit
{
public:
    explicit TLinkEdit(QWidget *parent);
    std::function<void()> OnClick;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

class TFormABOUT : public QDialog
{
    Q_DECLARE_TR_FUNCTIONS(TFormABOUT)

public:
    explicit TFormABOUT(const Services &services, QWidget *parent = nullptr);

    // The box among the application's windows, found by its name.
    static TFormABOUT *find();

    QFrame *Panel1 = nullptr;
    TImage *Image1 = nullptr;
    TImage *Image2 = nullptr;
    QTimer *TimerPICS = nullptr;
    TImage *ImageMAIN = nullptr;
    QLabel *LabelCOPYRIGHT = nullptr;
    QPushButton *ButtonOK = nullptr;
    TImage *Image3 = nullptr;
    TImage *Image4 = nullptr;
    TLinkEdit *EditEMAIL = nullptr;
    QLabel *LabelLINE2 = nullptr;
    TLinkEdit *EditWEB = nullptr;
    QLabel *LabelVERSION = nullptr;
    QLabel *Label2 = nullptr;
    QTimer *TimerClose = nullptr;

    // The most recent counted keys, at most 20.
    std::string TypedLetters;

    void FormShow();
    void FormHide();
    void TimerPICSTimer();
    void FormKeyDown(quint16 Key);
    void ButtonOKClick();
    void EditEMAILClick();
    void EditWEBClick();
    void TimerCloseTimer();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createPictures();
    void createTexts();
    void createButtons();
    QLabel *label(int top, const QString &text);
    void centre(QWidget *control);
    void showAddress(TLinkEdit *edit, const QString &address);

    Services services_;
    bool positioned_ = false;
};

} // namespace quiffle
