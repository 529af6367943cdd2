#pragma once
#include "platform/ui/Form.h"

class QLabel;

// The splash window: its first activation runs the login; it closes once the main window is up.
class TStartForm : public ui::Form {
public:
    explicit TStartForm(QWidget* owner);
    // The three fields of the command line: user, password, database name.
    QString CmdLietotajs, CmdParole, CmdDatuBaze;
    // Runs the login once (the first activation); then loads the user's rights and flags.
    void FormActivate();
    // Its line in the user's language: it opens before the login, and is shown again as "Par sistēmu".
    void Tulkot();
    QLabel* lblApaksa = nullptr;

protected:
    void activated() override { FormActivate(); }
    // in the middle of the main window, or of its screen while there is none
    void showEvent(QShowEvent* e) override;
};

extern TStartForm* StartForm;

// Closes the splash window, if it is still shown: every menu command, tool button and
// timer job of the main window calls this before it does its work.
void AizvertStartForm();
