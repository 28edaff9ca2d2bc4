// The settings dialog: speed, initial length and thickness, applied from the next game on.
#pragma once

#include <QDialog>

class TfmConf : public QDialog {
    Q_OBJECT

public:
    explicit TfmConf(QWidget* Parent = nullptr);

    // Shows the dialog modally and returns when it has closed.
    int ShowModal();
};

// The settings dialog, created hidden at program start.
extern TfmConf* fmConf;
