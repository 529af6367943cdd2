#pragma once
#include "platform/ui/Form.h"

#include <QStringList>

class QPlainTextEdit;
class QPushButton;
class QGroupBox;

// The inventory act's two comments under the registry key ...\KomentarsApgrInvAkts: the text before
// the list (PirmsAtskaites) and after it (PecAtskaites), each stored as its lines each followed by a
// line feed. Read without creating the key: a missing key or value is an empty text.
struct InvAktaKomentari {
    QStringList pirms, pec; // the stored texts split at line feeds, the rest after the last one included
};
InvAktaKomentari LasitInvAktaKomentarus();
void SaglabatInvAktaKomentarus(const QStringList& pirms, const QStringList& pec);

// The comment dialog: kept by the hub, it reads the comments when created and writes them every
// time it closes.
class TKomentarsApgrInvAkts : public ui::Form {
public:
    explicit TKomentarsApgrInvAkts(QWidget* owner);

    QGroupBox* gbPirms = nullptr;
    QPlainTextEdit* edPirmsAtskaites = nullptr;
    QGroupBox* gbPec = nullptr;
    QPlainTextEdit* edPecAtskaites = nullptr;
    QPushButton* BitBtn1 = nullptr;

protected:
    // however it closes (the button, Escape, the title bar's cross)
    bool closing() override;

private:
    void FormClose();
};

extern TKomentarsApgrInvAkts* KomentarsApgrInvAkts;
TKomentarsApgrInvAkts* GetKomentarsApgrInvAkts(QWidget* owner);
