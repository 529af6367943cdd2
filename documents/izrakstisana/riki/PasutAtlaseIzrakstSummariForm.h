#pragma once
#include "dialogs/PasutijumuAtlaseSummari.h"
#include <QtGlobal>

class TMainFormDati;

namespace db {
class Connection;
}
class TIzrakstisana;

// "Pasūtījumu atlase (summārā)" of a sales waybill: orders of the timber goods group into it.
class TPasutAtlaseIzrakstSummari : public TPasutijumuAtlaseSummari {
public:
    TMainFormDati& Sesija;
    explicit TPasutAtlaseIzrakstSummari(QWidget* owner, TMainFormDati& dati);
    // Before each showing: the waybill and its client; the list is built again.
    void Sagatavot(db::Connection& c, qint64 pavadzime, int klients);
    bool btSaveClick() override;

    qint64 Pavadzime = 0;
    int Klients = 0;
    int Rindas = 0; // lines written by the last save

private:
    db::Connection* m_c = nullptr;
};

TPasutAtlaseIzrakstSummari* GetPasutAtlaseIzrakstSummari(QWidget* owner, TMainFormDati& dati);
extern TPasutAtlaseIzrakstSummari* PasutAtlaseIzrakstSummari;

// The register's pop-up command on the waybill `pavadzime`: a locked day, PZ_BLOK or export
// lock is refused with its message; else the window gets the waybill and its client and is shown
// modally. Null when refused.
TPasutAtlaseIzrakstSummari* IzrPasutijumiSummari(db::Connection& c, qint64 pavadzime, QWidget* owner,
                                                 TMainFormDati& dati);
// Puts the command on the register's pop-up entry; the lines and totals are reloaded after it.
void PieslegtPasutAtlaseIzrakstSummari(TIzrakstisana& f);
