// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The driver on Qt: the QApplication with its event filters, events handled and waited for, the resources.
#include "QtDriver.h"

#include "FixedSize.h"
#include "ModalFront.h"
#include "WaylandDesktop.h"

#include "platform/Application.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

// Passes the application's deactivation on to the core.
class TQtDriver::TDeactivationWatch : public QObject {
protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Watched == qApp && Event->type() == QEvent::ApplicationDeactivate && Application)
            Application->Deactivated();
        return false;
    }
};

std::unique_ptr<TDriver> MakeDriver(int& Argc, char** Argv)
{
    return std::make_unique<TQtDriver>(Argc, Argv);
}

TQtDriver::TQtDriver(int& Argc, char** Argv)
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

    FWatch = std::make_unique<TDeactivationWatch>();
    FApp->installEventFilter(FWatch.get());
    FFixedSize = std::make_unique<TFixedSize>();
    FApp->installEventFilter(FFixedSize.get());
    FWayland = TWaylandDesktop::Connect();
    FModalFront = std::make_unique<TModalFront>(FWayland.get());
    FApp->installEventFilter(FModalFront.get());
}

TQtDriver::~TQtDriver()
{
    FApp->removeEventFilter(FWatch.get());
    FApp->removeEventFilter(FFixedSize.get());
    FApp->removeEventFilter(FModalFront.get());
}

std::string TQtDriver::ProgramPath() const
{
    return QCoreApplication::applicationFilePath().toStdString();
}

void TQtDriver::HandlePending()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TQtDriver::WaitForEvent()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void TQtDriver::Wake()
{
    // An event of no meaning ends a wait, whichever loop it is in.
    QCoreApplication::postEvent(FApp.get(), new QEvent(QEvent::User));
}

std::vector<uint8_t> TQtDriver::Resource(const std::string& Name) const
{
    QFile File(QStringLiteral(":/res/") + QString::fromStdString(Name));
    if (!File.open(QIODevice::ReadOnly))
        return {};
    const QByteArray Bytes = File.readAll();
    return {Bytes.begin(), Bytes.end()};
}
