#pragma once
#include "documents/ramis/VisuDokumentaForma.h"
#include <QtGlobal>
#include <vector>

class TMainFormDati;

class QComboBox;
class QPushButton;
class QStatusBar;
class TIzrakstisana;

// "Saņemt visas iezīmētās pavadzīmes": one receiving waybill from a chosen supplier with the summed
// lines of the marked sales waybills.
class TSanemtVisuIzr : public TVisuDokumentaForma {
public:
    TMainFormDati& Sesija;
    explicit TSanemtVisuIzr(QWidget* owner, TMainFormDati& dati);
    // Before each showing: the marked waybills; the supplier list read again, none chosen.
    void Sagatavot(const std::vector<qint64>& pavadzimes);
    // Writes the waybill; false (with the message) when refused, the window staying open.
    bool btSanemtClick();

    QComboBox* cmbKlienti = nullptr;
    QPushButton *btSanemt = nullptr, *btClose = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    std::vector<qint64> Pavadzimes;
    qint64 Izveidota = 0; // the waybill the last receipt wrote

protected:
    bool Izpildit() override { return btSanemtClick(); }
};

TSanemtVisuIzr* GetSanemtVisuIzr(QWidget* owner, TMainFormDati& dati);
extern TSanemtVisuIzr* SanemtVisuIzr;

// The register's command on its marked waybills: none or more than IezimetoMaksimums are refused
// with a message; else the window gets their keys and is shown modally. Null when refused.
TSanemtVisuIzr* IzrSanemtIezimetas(const std::vector<qint64>& iezimetas, QWidget* owner, TMainFormDati& dati);
// Puts the command on the register's menu entry.
void PieslegtSanemtVisuIzr(TIzrakstisana& f);
