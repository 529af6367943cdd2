#pragma once
#include "documents/izrakstisana/druka/IepakosanasForma.h"
#include "platform/report/Columns.h"

#include <vector>

// The invoices whose sender is the firm unless the waybill names a client (ISKLIENTREKVIZ) whose
// details replace the firm's; each sender label reads its value when it prints.
class TSutitajaForma : public TIepakosanasForma {
public:
    using TIepakosanasForma::TIepakosanasForma;

protected:
    // A sender label: the firm's settings column, or the sender client's column.
    rep::Element* SutitajaLauks(rep::Band* b, const char* nosaukums, const char* firmas, const char* klienta,
                                double x, double y, double w);
    // The sender's bank line: the firm's bank, or the sender client's.
    rep::Element* SutitajaBanka(rep::Band* b, const char* nosaukums, double x, double y, double w);
    // The sender client of the current waybill; 0 for none.
    int SutitajaKlients() const;
    // A label that prints the waybill's free comment, growing with its lines.
    void BrivaisKomentars(rep::Band* b, double y);
    // "<caption>" with the distinct countries of origin of the waybill's goods beside it.
    void IzcelsmesValstis(rep::Band* b, const char* nosaukums, double y);
    // The sender's name (bold) and, under it, its address: `firmasAdrese` of the settings or
    // `klientaAdrese` of the sender client.
    void SutitajaNosaukums(rep::Band* b, double x, double y, double w, const char* firmasAdrese,
                           const char* klientaAdrese);
    // The English invoices' "Sender :" block (name and address, the rest is the form's) from `y` and the
    // "Delivery :" block (buyer's name and address) `sutitajaRindas` lines lower.
    void AngluPuses(rep::Band* t, double y, int sutitajaRindas);
    // The English invoices' first columns: buyer's order code, article, description, quantity.
    static std::vector<rep::Column> AngluKolonnas(const QString& daudzumaSumma = {});
};

// "<bank> KODS <code> KONTS <account>".
QString BankasRinda(const QString& banka, const QString& kods, const QString& konts);
// The bank line of a client; a client without a bank row still gets its account.
QString KlientaBankasRinda(db::Connection& c, int klients);
// The distinct non-empty countries of origin of a waybill's goods, joined by ", ".
QString PavadzimesValstis(db::Connection& c, int pavadzime);
