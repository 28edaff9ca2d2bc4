// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The application object, on Qt.
#include "Application.h"

#include "FixedSize.h"
#include "MessageBoxes.h"

#include <QApplication>
#include <QEventLoop>
#include <QLibraryInfo>
#include <QLocale>
#include <QThread>
#include <QTranslator>

TApplication* Application = nullptr;

// The pump inside a strand's advance: events are handled exactly as at any other pump point, and the
// event loop level is noted so that a dialog opened from here is not taken for the half-drawn step.
class TApplication::TStepPump : public TMessagePump {
public:
    explicit TStepPump(TApplication& Owner) : FOwner(Owner) {}

    void ProcessMessages() override
    {
        const int Outer = FOwner.FStepLoopLevel;
        FOwner.FStepLoopLevel = QThread::currentThread()->loopLevel();
        if (FOwner.OnProcessMessages)
            FOwner.OnProcessMessages();
        FOwner.HandleEvents();
        FOwner.FStepLoopLevel = Outer;
    }

private:
    TApplication& FOwner;
};

// Passes the application's deactivation on to whoever listens.
class TApplication::TDeactivationWatch : public QObject {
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

std::string TitleFromExecutable(const std::string& Path)
{
    std::string Name = Path.substr(Path.find_last_of('/') + 1);
    Name = Name.substr(0, Name.find('.'));
    // Only ASCII letters change case, like the platform's own rule.
    for (size_t I = 1; I < Name.size(); ++I)
        if (Name[I] >= 'A' && Name[I] <= 'Z')
            Name[I] = char(Name[I] - 'A' + 'a');
    return Name;
}

TApplication::TApplication(int& Argc, char** Argv)
{
    // The playfield keeps its exact pixel size on every screen.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    FApp = std::make_unique<QApplication>(Argc, Argv);
    QApplication::setQuitOnLastWindowClosed(false);

    // The system's own texts on the question's buttons.
    auto* Translator = new QTranslator(FApp.get());
    if (Translator->load(QLocale::system(), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(Translator);

    FWatch = std::make_unique<TDeactivationWatch>(*this);
    FStepPump = std::make_unique<TStepPump>(*this);
    FApp->installEventFilter(FWatch.get());
    FFixedSize = std::make_unique<TFixedSize>();
    FApp->installEventFilter(FFixedSize.get());
    FTitle = TitleFromExecutable(QCoreApplication::applicationFilePath().toStdString());
    Application = this;
}

TApplication::~TApplication()
{
    FApp->removeEventFilter(FWatch.get());
    FApp->removeEventFilter(FFixedSize.get());
    Application = nullptr;
}

void TApplication::ProcessMessages()
{
    ShowWhatIsDue();
    HandleEvents();
}

void TApplication::HandleMessage()
{
    ShowWhatIsDue();
    // What is drawn but not yet due to be shown has its timer, which ends the wait in time.
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void TApplication::ShowWhatIsDue()
{
    if (OnProcessMessages)
        OnProcessMessages();
    // Shown before the events are handled, so that the paint comes in this same processing.
    for (TPresenter* Presenter : FPresenters)
        Presenter->PresentDue();
}

void TApplication::HandleEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

TMessagePump& TApplication::StepPump()
{
    return *FStepPump;
}

bool TApplication::MidStep() const
{
    return FStepLoopLevel >= 0 && QThread::currentThread()->loopLevel() == FStepLoopLevel;
}

void TApplication::AddPresenter(TPresenter* Presenter)
{
    FPresenters.push_back(Presenter);
}

void TApplication::RemovePresenter(TPresenter* Presenter)
{
    std::erase(FPresenters, Presenter);
}

void TApplication::Run()
{
    // A loop of our own rather than QApplication::exec: asking that one to quit would also make
    // every question opened afterwards return at once, and a running game still has to ask one.
    QEventLoop Loop;
    FLoop = &Loop;
    if (!FTerminated)
        Loop.exec();
    FLoop = nullptr;
}

void TApplication::Terminate()
{
    FTerminated = true;
    if (FLoop)
        FLoop->exit();
}

int TApplication::MessageBox(const std::string& Text, const std::string& Caption)
{
    const auto Answer = RunMessageBox(QString::fromStdString(Caption), QString::fromStdString(Text),
                                      QMessageBox::Yes | QMessageBox::No);
    return Answer == QMessageBox::Yes ? IDYES : IDNO;
}

void TApplication::SetMainForm(QWidget* Form)
{
    if (!FMainForm)
        FMainForm = Form;
}

QWidget* TApplication::MainForm() const
{
    return FMainForm;
}
