#pragma once
#include "platform/ui/Form.h"

class TMainFormDati;

class QCheckBox;
class QLabel;
class QPushButton;

// "Datu saņemšana no kases": runs the reader of the department's register kind for the open
// waybill in X or Z mode. The opener sets the properties "KasesAparats" (the kind) and
// "Pavadzime" (the open waybill's key) before showing it modally.
class TNoKases : public ui::Form {
public:
    TMainFormDati& Sesija;
    explicit TNoKases(QWidget* owner, TMainFormDati& dati);
    int KasesAparats = 0;
    QPushButton* bt_X_Rezims = nullptr;
    QPushButton* bt_Z_Rezims = nullptr;
    QPushButton* btClose = nullptr;
    QCheckBox* chkNedalitPaKlientiem = nullptr;
    QLabel* StatusBar1 = nullptr;

protected:
    void created() override;
    // the kind is read each time the window is shown: a kept window serves one opening after another
    void showEvent(QShowEvent* e) override;

private:
    void nolasit(int rezims);
    // the reading commands, by the rights of the signed-in user
    void pogasPecTiesibam();
    QString m_virsraksts; // the design caption, in the user's language
};

// Opener (Window("NoKases")).
QWidget* GetNoKases(QWidget* owner, TMainFormDati& dati);
