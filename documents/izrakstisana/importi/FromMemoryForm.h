#pragma once
#include "documents/izrakstisana/importi/FromMemory.h"
#include "platform/ui/Form.h"

class TMainFormDati;

class QPlainTextEdit;
class QPushButton;
class TIzrakstisana;
namespace ui {
class RadioGroup;
}

// "Izrakstīt no atmiņas faila": sales waybills or orders from a pasted memory-file text. Made on
// first use and kept; the register sets the defaults before showing it.
class TFromMemory : public ui::Form {
public:
    TMainFormDati& Sesija;
    explicit TFromMemory(QWidget* owner, TMainFormDati& dati);

    int NoklAgents = 0, NoklNodala = 0, NoklMasina = 0;

    QPlainTextEdit* MailMemo = nullptr;
    ui::RadioGroup* rdPZVeids = nullptr;
    QPushButton *btVeidot = nullptr, *btClose = nullptr;

    void VeidotDokumentus();
};

TFromMemory* GetFromMemory(QWidget* owner, TMainFormDati& dati);
// The register's "Izrakstīt pavadzīmes no atmiņas".
void PieslegtFromMemory(TIzrakstisana& f);
