// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The application object, on Qt.
#include "ApplicationNative.h"

#include "FixedSize.h"
#include "ModalFront.h"
#include "QtMessageBox.h"
#include "WaylandDesktop.h"

#include "platform/Title.h"

#include <QApplication>
#include <QEventLoop>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QThread>
#include <QTranslator>

// Passes the application's deactivation on to whoever listens.
class TApplication::TNative::TDeactivationWatch : public QObject {
public:
    explicit TDeactivationWatch(TApplication& Owner) : FOwner(Owner) {}

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Watched == qApp && Event->type() == QEvent::ApplicationDeactivate && FOwner.OnDeactivate)
            FOwner.OnDeactivate();
        return false;
    }

private:
    TApplication& FOwner;
};

TApplication::TNative::TNative(TApplication& Owner, int& Argc, char** Argv) : FOwner(Owner)
{
    // The playfield keeps its exact pixel size on every screen.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    FApp = std::make_unique<QApplication>(Argc, Argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QGuiApplication::setWindowIcon(QIcon(":/res/icons/256.png"));
    // The desktop finds the menu entry, and with it the icon, by this name.
    QGuiApplication::setDesktopFileName("io.github.zyumbrik.Zyumbrik");

    // The system's own texts on the question's buttons.
    auto* Translator = new QTranslator(FApp.get());
    if (Translator->load(QLocale::system(), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(Translator);

    FWatch = std::make_unique<TDeactivationWatch>(Owner);
    FApp->installEventFilter(FWatch.get());
    FFixedSize = std::make_unique<TFixedSize>();
    FApp->installEventFilter(FFixedSize.get());
    FWayland = TWaylandDesktop::Connect();
    FModalFront = std::make_unique<TModalFront>(FWayland.get());
    FApp->installEventFilter(FModalFront.get());
    FOwner.FTitle = TitleFromExecutable(QCoreApplication::applicationFilePath().toStdString());
}

TApplication::TNative::~TNative()
{
    FApp->removeEventFilter(FWatch.get());
    FApp->removeEventFilter(FFixedSize.get());
    FApp->removeEventFilter(FModalFront.get());
}

void TApplication::TNative::HandleEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

TApplication::TApplication(int& Argc, char** Argv) : FNative(std::make_unique<TNative>(*this, Argc, Argv))
{
    Application = this;
}

TApplication::~TApplication()
{
    Application = nullptr;
}

void TApplication::HandlePending()
{
    FNative->HandleEvents();
}

int TApplication::ModalDepth() const
{
    // Every modal dialog and box runs an event loop of its own, nested in the one the game runs in.
    return QThread::currentThread()->loopLevel();
}

void TApplication::HandleMessage()
{
    ShowWhatIsDue();
    // What is drawn but not yet due to be shown has its timer, which ends the wait in time.
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void TApplication::Run()
{
    // A loop of our own rather than QApplication::exec: asking that one to quit would also make
    // every question opened afterwards return at once, and a running game still has to ask one.
    QEventLoop Loop;
    FNative->FLoop = &Loop;
    if (!FTerminated)
        Loop.exec();
    FNative->FLoop = nullptr;
}

void TApplication::Terminate()
{
    FTerminated = true;
    if (FNative->FLoop)
        FNative->FLoop->exit();
}

int TApplication::MessageBox(const std::string& Text, const std::string& Caption)
{
    const auto Answer = RunMessageBox(QString::fromStdString(Caption), QString::fromStdString(Text),
                                      QMessageBox::Yes | QMessageBox::No);
    return Answer == QMessageBox::Yes ? IDYES : IDNO;
}
