#pragma once
#include "documents/pasutijumi/druka/PasutDrukasForma.h"

#include "platform/report/Columns.h"

// The frame of the second family of order invoices: the title by the order's direction, the sender
// block from the firm or the order's department (the firm's name always), the receiver block with the
// client's bank, the totals as stored with the 5 % VAT split out, and the amount in words. These
// invoices only read: printing them locks nothing.
class TPasutRekinaRamis : public TPasutDrukasForma {
public:
    TPasutRekinaRamis(db::Connection& db, const QString& name, const QString& caption);

    rep::Table Tabula;
    double Pvn5Summa = 0;

protected:
    // The title band with both blocks (with their bank-code lines when `kodi`); returns it.
    rep::Band* virsrakstaJosla(double augstums, bool kodi);
    // The column table, the empty summary between rules and its totals child band; returns the latter.
    rep::Band* tabulaUnKopsummas(const std::vector<rep::Column>& kolonnas);
    // Opens the lines, then fills the title, captions, the receiver block and the goods-name charset.
    void sakt(const QString& sql);
    // The sender block: the order's department (the firm's name kept) or the firm's own settings.
    void sutitajs(bool noNodalas);
    // The VAT line: the 5 % part and the rest beside "PVN KOPĀ", or the default rate alone.
    void pvn5();
    // Stored totals and the amount in words.
    void kopsummas();
};

// Today plus two thirds of the shelf life in whole thirds: 10 days give 6, 2 give 0, none 0.
QDate DerigumaTermins(const QDate& sodien, double derDienas);
