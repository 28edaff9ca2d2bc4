// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A form on Qt.
#include "QtForm.h"

#include "ApplicationNative.h"
#include "QtDialog.h"
#include "QtMainWindow.h"

#include <QDialog>
#include <QEvent>
#include <QEventLoop>

#include <stdexcept>

namespace {

// Ends a modal loop when the window it shows is hidden.
class THideWatch : public QObject {
public:
    explicit THideWatch(QEventLoop& Loop) : FLoop(Loop) {}

protected:
    bool eventFilter(QObject*, QEvent* Event) override
    {
        if (Event->type() == QEvent::Hide)
            FLoop.exit();
        return false;
    }

private:
    QEventLoop& FLoop;
};

} // namespace

TQtForm::TQtForm(TBorderStyle Style, QWidget* Owner)
    : FWindow(Style == TBorderStyle::Single ? static_cast<QWidget*>(new TQtMainWindow(*this))
                                            : static_cast<QWidget*>(new TQtDialog(*this, Owner))),
      FKeys(*FWindow)
{
    FKeys.OnKeyDown = [this](uint16_t& Key, TShiftState Shift) {
        if (OnKeyDown)
            OnKeyDown(Key, Shift);
    };
    FKeys.OnKeyUp = [this](uint16_t& Key, TShiftState Shift) {
        if (OnKeyUp)
            OnKeyUp(Key, Shift);
    };
}

TQtForm::~TQtForm()
{
    if (Application)
        Application->FormGone(this);
    delete FWindow.data();
}

void TQtForm::Add(TControl& Control)
{
    FControls.emplace(Control.Name(), &Control);
}

std::string TQtForm::Caption() const
{
    return FWindow->windowTitle().toStdString();
}

bool TQtForm::Visible() const
{
    return FWindow->isVisible();
}

void TQtForm::Show()
{
    FWindow->show();
}

void TQtForm::ShowModal()
{
    if (auto* Dialog = qobject_cast<QDialog*>(FWindow.data())) {
        Dialog->exec();
        return;
    }
    QEventLoop Loop;
    THideWatch Watch(Loop);
    FWindow->installEventFilter(&Watch);
    FWindow->setWindowModality(Qt::ApplicationModal);
    FWindow->show();
    Loop.exec();
    FWindow->removeEventFilter(&Watch);
    FWindow->setWindowModality(Qt::NonModal);
}

void TQtForm::Close()
{
    FWindow->close();
}

TControl& TQtForm::Control(std::string_view Name)
{
    const auto Found = FControls.find(Name);
    if (Found == FControls.end())
        throw std::out_of_range("the layout of " + FWindow->objectName().toStdString() + " has no control " +
                                std::string(Name));
    return *Found->second;
}
