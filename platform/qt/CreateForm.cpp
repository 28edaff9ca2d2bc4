// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's windows built on Qt from their layouts.
#include "Fonts.h"
#include "QtButton.h"
#include "QtDriver.h"
#include "QtForm.h"
#include "QtLabel.h"
#include "QtMenu.h"
#include "QtMenuItem.h"
#include "QtPaintBox.h"
#include "QtSpinEdit.h"
#include "QtWidget.h"

#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// The screen's text size the dialogs were laid out for.
constexpr qreal LaidOutDotsPerInch = 120;

QRect Scaled(const QRect& Rect, qreal Scale)
{
    return {qRound(Rect.x() * Scale), qRound(Rect.y() * Scale), qRound(Rect.width() * Scale),
            qRound(Rect.height() * Scale)};
}

// A control's widget, where the layout puts it; menus and their items are the menu bar's.
TControl& MakeControl(const TControlLayout& Control, const QRect& Bounds, QWidget& Area)
{
    switch (Control.Kind) {
    case TControlKind::Label: return *new TQtLabel(Control, Bounds, &Area);
    case TControlKind::Button: return *new TQtButton(Control, Bounds, &Area);
    case TControlKind::PaintBox: {
        auto* Box = new TQtPaintBox(Control, &Area);
        Box->setGeometry(Bounds);
        return *Box;
    }
    case TControlKind::SpinEdit: {
        auto* Edit = new TQtSpinEdit(Control, &Area);
        Edit->setGeometry(Bounds);
        return *Edit;
    }
    case TControlKind::Image:
    case TControlKind::Menu:
    case TControlKind::MenuItem:
    case TControlKind::MenuSeparator: break;
    }
    throw std::logic_error(std::string("not a control of the client area: ") + Control.Name);
}

// Builds the controls of the layout on the form, in the layout's order, each scaled.
void AddControls(TQtForm& Form, const TFormLayout& Layout, qreal Scale)
{
    std::map<std::string_view, QMenu*> Menus;
    for (const TControlLayout& Control : Layout.Controls) {
        if (Control.Kind == TControlKind::Menu) {
            auto& Window = dynamic_cast<QMainWindow&>(Form.Widget());
            auto* Menu = new TQtMenu(Control, Window.menuBar());
            Window.menuBar()->addMenu(Menu);
            Menus[Control.Name] = Menu;
            Form.Add(*Menu);
        } else if (Control.Kind == TControlKind::MenuItem || Control.Kind == TControlKind::MenuSeparator) {
            // The window owns its commands, so that its own shortcut matching finds them.
            auto* Item = new TQtMenuItem(Control, &Form.Widget());
            Menus.at(Control.Menu)->addAction(Item);
            Form.Add(*Item);
        } else if (Control.Kind == TControlKind::Image) {
            // The picture is the core's: nothing of it is shown.
            Form.Add(std::make_unique<TImage>(Control));
        } else {
            const TRect& B = Control.Bounds;
            TControl& Made =
                MakeControl(Control, Scaled(QRect(B.Left, B.Top, B.Width(), B.Height()), Scale), Form.ClientArea());
            QWidget& Widget = QtWidget(Made);
            if (!Control.Visible)
                Widget.hide();
            if (!Control.Enabled)
                Widget.setEnabled(false);
            Form.Add(Made);
        }
    }
}

// A fixed window with a system menu and a minimise button, and no maximise button. The area below the
// menu bar has the layout's size, and the window follows it.
void SetUpMainWindow(TQtForm& Form, const TFormLayout& Layout)
{
    auto& Window = dynamic_cast<QMainWindow&>(Form.Widget());
    Window.setFont(FormFont());
    auto* Area = new QWidget(&Window);
    Area->setObjectName("ClientArea");
    Area->setFixedSize(Layout.ClientWidth, Layout.ClientHeight);
    Window.setCentralWidget(Area);
    Window.menuBar()->setObjectName("MainMenu");
    Form.SetClientArea(Area);
    Window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    Window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    AddControls(Form, Layout, 1);
}

// The dialog follows the screen's text size, but is never smaller than it was laid out: at the usual 96
// dots per inch, shrunk to four fifths, its captions would no longer fit or be read.
void SetUpDialog(TQtForm& Form, const TFormLayout& Layout)
{
    QWidget& Window = Form.Widget();
    const qreal Scale = std::max<qreal>(1, Window.screen()->logicalDotsPerInch() / LaidOutDotsPerInch);
    QFont Font = FormFont();
    Font.setPixelSize(qRound(Font.pixelSize() * Scale));
    Window.setFont(Font);
    Window.setFixedSize(Scaled(QRect(0, 0, Layout.ClientWidth, Layout.ClientHeight), Scale).size());
    // The dialog's background is the button face, whatever the style's own window colour.
    QPalette Face = Window.palette();
    Face.setColor(QPalette::Window, Face.color(QPalette::Button));
    Window.setPalette(Face);
    AddControls(Form, Layout, Scale);
}

} // namespace

std::unique_ptr<TForm> TQtDriver::CreateForm(const TFormLayout& Layout, TForm* Owner)
{
    auto Form = std::make_unique<TQtForm>(Layout.BorderStyle, Owner ? &QtWidget(*Owner) : nullptr);
    QWidget& Window = Form->Widget();
    Window.setObjectName(Layout.Name);
    Window.setWindowTitle(QString::fromUtf8(Layout.Caption));
    if (Layout.BorderStyle == TBorderStyle::Single)
        SetUpMainWindow(*Form, Layout);
    else
        SetUpDialog(*Form, Layout);
    Window.move(Layout.Left, Layout.Top);
    return Form;
}
